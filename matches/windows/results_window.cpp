/*
 * Shows one competition's results at a time, picked by a row of clickable tabs or by the keyboard
 * through a KeyChooser. Clicks and keys both go through ShowCategory, which fills the two Seiseki
 * labels, highlights the chosen tab and records the choice in the frame's ResultsCategory. Refill
 * redraws from that stored choice, so the window reopens on the same tab.
 */
#include "matches/windows/results_window.h"

#include <QLabel>

#include "matches/season_records.h"
#include "ui/click_label.h"
#include "ui/fonts.h"
#include "ui/grade_widgets.h"
#include "ui/key_chooser.h"
#include "ui/language.h"
#include "ui/text_width.h"

namespace rm::ui {

namespace {

constexpr int kTabWidth = 40;  // two kanji and room around them
constexpr int kTabGap = 2;
constexpr int kTabHeight = 26;
const QColor kChosenTab(255, 192, 192);

bool IsCategory(int j) { return j >= 0 && j < kCompetitionCount; }

}  // namespace

GameSeisekiWin::GameSeisekiWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("試合情報"));
    SetBackground(this, QColor(240, 240, 232));
    QStringList captions;
    for (int j = 0; j < kCompetitionCount; ++j) {
        auto* tab = new ClickLabel(Qs(ResultsTabCaption(j)), this);
        captions << tab->text();
        tab->setAlignment(Qt::AlignCenter);
        tab->setFont(DisplayFont(10.5));
        tab->setFrameStyle(QFrame::Panel | QFrame::Raised);
        tab->setCursor(Qt::PointingHandCursor);
        // Each tab gets the pale red palette but paints it only while autoFillBackground is on,
        // which ShowCategory turns on for the chosen tab alone.
        SetBackground(tab, kChosenTab);
        tab->setAutoFillBackground(false);
        connect(tab, &ClickLabel::clicked, this, [this, j] { ShowCategory(j); });
        Junle[static_cast<size_t>(j)] = tab;
    }
    // A caption wider than two kanji widens every tab alike.
    const int tabWidth = WidthFor(kTabWidth - kTabGap, Junle[0], captions) + kTabGap;
    for (int j = 0; j < kCompetitionCount; ++j)
        Junle[static_cast<size_t>(j)]->setGeometry(6 + j * tabWidth, 6, tabWidth - kTabGap, kTabHeight);
    // Six pixels of margin on each side: with 40-pixel tabs the window is kCompetitionCount * 40 +
    // 12 wide.
    const int width = kCompetitionCount * tabWidth + 12;
    setFixedSize(width, 112);
    auto* keys = new KeyChooser(
        this, kCompetitionCount, [this](int j) { return Junle[static_cast<size_t>(j)]->geometry(); },
        [this](int j) { ShowCategory(j); });
    // The chooser starts from the category the frame last stored, not from tab 0.
    keys->SetCurrent([this] { return int{frame_.ResultsCategory}; });
    for (size_t i = 0; i < Seiseki.size(); ++i) {
        auto* l = new QLabel(this);
        // Rows are 32 pixels apart from y 40, so the two labels sit at 40 and 72 and end at 100,
        // inside the fixed height of 112.
        l->setGeometry(10, 40 + static_cast<int>(i) * 32, width - 20, 28);
        l->setFont(DisplayFont(12));
        Seiseki[i] = l;
    }
}

void GameSeisekiWin::ShowCategory(int j) {
    // An index outside the categories changes nothing, not even the stored ResultsCategory.
    if (!IsCategory(j)) return;
    const SaveData& s = app_.game.Saves;
    Seiseki[0]->setText(Qs(ResultsPrizeText(s, j)));
    Seiseki[1]->setText(Qs(ResultsRecordText(s, j)));
    // The chosen tab shows its pale red; the others let the window show through.
    for (int k = 0; k < kCompetitionCount; ++k) Junle[static_cast<size_t>(k)]->setAutoFillBackground(k == j);
    // Stored in the frame so that Refill and the key chooser come back to this tab.
    frame_.ResultsCategory = static_cast<int16_t>(j);
}

void GameSeisekiWin::Refill() {
    const int j = frame_.ResultsCategory;
    // A stored value outside the categories falls back to the opening category.
    ShowCategory(IsCategory(j) ? j : kOpeningResultsCategory);
}

}  // namespace rm::ui
