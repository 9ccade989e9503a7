/*
 * Shows one player's card over a 20-cell name grid, with his ability levels as bars, his grades,
 * and a button per ability that buys a level with coach points. SelectSlot fills every text from
 * PlayerCard and remembers the slot in selected_. BuyLevel spends through Up and then calls
 * SelectSlot again, so the card, prices and remaining points are rebuilt from SaveData rather than
 * patched. The green Elected frame marks the selected cell.
 */
#include "players/windows/coach_points_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "players/coach_points.h"
#include "players/player_info.h"
#include "players/team_queries.h"
#include "players/windows/player_widgets.h"
#include "ui/click_label.h"
#include "ui/grade_widgets.h"
#include "ui/key_chooser.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

// Upper part: the player; lower part: the 20 name cells.
constexpr int kAbilityTop = 52;  // top of the bars widget (letters band first)
// Ability rows start below the band of grade letters, so each caption and level lines up with its
// bar.
constexpr int kRowsTop = kAbilityTop + AbilityBars::kLetterBand;
constexpr int kBarsX = 104;
constexpr int kGridTop = 250;
constexpr int kCellW = 112, kCellH = 22, kCellStepY = 24;

QLabel* Caption(const QString& text, int x, int y, int w, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 22);
    return l;
}

// Turns an ability number into a 0-based row, so kFirstAbility is row 0.
int RowOf(int ability) { return ability - kFirstAbility; }

}  // namespace

AbilityBars::AbilityBars(QWidget* parent) : QWidget(parent) {
    setFixedSize(kFieldWidth + 8, kLetterBand + kAbilityCount * kRowStep);
}

void AbilityBars::SetLevels(const AbilityLevels& levels) {
    levels_ = levels;
    // update() schedules a repaint so the new levels appear.
    update();
}

void AbilityBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(DisplayFaceFont(8));
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        // Each bar is centred vertically in its row step.
        const int y = kLetterBand + RowOf(j) * kRowStep + (kRowStep - kBarHeight) / 2;
        p.fillRect(0, y, kFieldWidth, kBarHeight, kBarFieldColour);
        // A bar is as many pixels wide as the level; a negative level draws nothing.
        const int w = std::max<int>(0, levels_[static_cast<size_t>(RowOf(j))]);
        p.fillRect(0, y, w, kBarHeight, kBarColour);
    }
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Dotted lines at the grade marks run through all rows, with their letter in the top band.
    for (size_t m = 0; m < kGradeMarks.size(); ++m) {
        p.drawLine(kGradeMarks[m], kLetterBand - 2, kGradeMarks[m], height());
        p.drawText(QRect(kGradeMarks[m] - 8, 0, 16, kLetterBand - 2), Qt::AlignCenter,
                   QString::fromUtf8(kGradeMarkLetters[m]));
    }
}

HuriwakeWin::HuriwakeWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("コーチポイントの振り分け"));
    setFont(DisplayFaceFont(10));

    // Creates the label at index n of Force, so card indices such as card::kHeading address it
    // later.
    auto label = [this](int n, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        Force[static_cast<size_t>(n)] = new QLabel(this);
        Force[static_cast<size_t>(n)]->setGeometry(x, y, w, 22);
        Force[static_cast<size_t>(n)]->setAlignment(a);
        return Force[static_cast<size_t>(n)];
    };
    label(card::kHeading, 10, 6, 200)->setFont(DisplayFaceFont(11, true));
    label(card::kPosition, 216, 6, 48);
    label(card::kState, 268, 6, 100);
    label(card::kAge, 372, 6, 90);

    Caption(tr("基本能力"), 10, 32, 90, this);
    Bars = new AbilityBars(this);
    Bars->move(kBarsX, kAbilityTop);
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        const int y = kRowsTop + RowOf(j) * AbilityBars::kRowStep;
        Caption(Shown(kAbilityCaptions[static_cast<size_t>(RowOf(j))]), 14, y, 64, this);
        label(card::Grade(j), 78, y, 22, Qt::AlignCenter)->setFont(DisplayFaceFont(11, true));
        label(card::Level(j), kBarsX + AbilityBars::kFieldWidth + 8, y, 32, Qt::AlignRight | Qt::AlignVCenter);
        UpButtons[static_cast<size_t>(j)] = new QPushButton(this);
        UpButtons[static_cast<size_t>(j)]->setGeometry(kBarsX + AbilityBars::kFieldWidth + 46, y, 84, 22);
        // Each button buys a level of its own ability for whichever player is selected when it is
        // clicked.
        connect(UpButtons[static_cast<size_t>(j)], &QPushButton::clicked, this, [this, j] { BuyLevel(j); });
    }

    const int rx = kBarsX + AbilityBars::kFieldWidth + 150;
    Caption(tr("試合能力"), rx, 32, 90, this);
    for (int m = kRatingServe; m <= kRatingTenacity; ++m) {
        const int y = kRowsTop + (m - kRatingServe) * AbilityBars::kRowStep;
        Caption(Shown(kRatingCaptions[static_cast<size_t>(m - kRatingServe)]), rx + 4, y, 80, this);
        label(card::MatchGrade(m), rx + 86, y, 24, Qt::AlignCenter)->setFont(DisplayFaceFont(11, true));
    }
    label(card::kCoachPoints, rx, kRowsTop + 4 * AbilityBars::kRowStep, 150)->setFont(DisplayFaceFont(11, true));

    Caption(tr("選手選択"), 10, kGridTop - 26, 90, this);
    auto* legend = Caption(tr("紫はレギュラー"), 110, kGridTop - 26, 140, this);
    SetForeground(legend, QColor(96, 64, 192));
    const SaveData& s = app_.game.Saves;
    Elected = new QLabel(this);
    Elected->setStyleSheet("border: 2px solid rgb(0, 255, 0); background: transparent;");
    for (int i = 0; i < kMaxPlayers; ++i) {
        const TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        ClickLabel* cell = new ClickLabel(this);
        // Four cells per column across five columns: cell 6 is column 1, row 2.
        cell->setGeometry(12 + (i / 4) * (kCellW + 4), kGridTop + (i % 4) * kCellStepY, kCellW, kCellH);
        cell->setAlignment(Qt::AlignCenter);
        // Regulars are marked, as the legend above explains.
        MarkNameCell(cell, p.Regular != 0);
        ShowName(cell, p.NameNum[0] != 0 ? ScreenText(Text::Value(PlayerName(s, i))) : QString());
        connect(cell, &ClickLabel::clicked, this, [this, i] { SelectSlot(i); });
        NameSection[static_cast<size_t>(i)] = cell;
    }
    // The frame was created before the cells, so it is raised above them, and it ignores the mouse
    // so that clicks reach the cell below.
    Elected->raise();
    Elected->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* keys = KeyChooser::OverCells(this, tr("選手選択"), {NameSection.begin(), NameSection.end()},
                                       [this](int i) { SelectSlot(i); }, KeyChooser::Arrows::Take,
                                       KeyChooser::Enter::Pass);
    // Keys reach only the cells that GridSelectionOf marks selectable, the same test SelectSlot
    // applies.
    keys->SetUsable([this](int i) { return GridSelectionOf(app_.game.Saves, i) == GridSelection::Select; });
    keys->SetCurrent([this] { return selected_; });

    const int width = rx + 170;
    const int bottom = kGridTop + 4 * kCellStepY + 10;
    Command1 = new QPushButton(tr("閉じる"), this);
    Command1->setGeometry(width - 100, bottom, 88, 28);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    setFixedSize(width, bottom + 40);

    // Shows player 0 at opening; if slot 0 cannot be selected, nothing is filled and selected_
    // stays as it was.
    SelectSlot(0);
}

void HuriwakeWin::SelectSlot(int i) {
    const SaveData& s = app_.game.Saves;
    // An empty cell holds nobody to show or to raise: the click is ignored.
    if (GridSelectionOf(s, i) != GridSelection::Select) return;
    const PlayerCardTexts c = PlayerCard(s, i);
    ShowFitted(Force[card::kHeading], ScreenText(c.heading));
    Force[card::kPosition]->setText(ScreenText(c.position));
    Force[card::kState]->setText(ScreenText(c.state));
    Force[card::kAge]->setText(ScreenText(c.age));
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        const size_t k = static_cast<size_t>(RowOf(j));
        ShowGrade(Force[static_cast<size_t>(card::Grade(j))], c.grades[k], kAbilityCaptions[k]);
        Force[static_cast<size_t>(card::Level(j))]->setText(QString::number(c.levels[k]));
        // The price is kept in UpPrice per ability and is derived from the level shown.
        UpPrice[static_cast<size_t>(j)] = LevelPrice(c.levels[k]);
        QPushButton* up = UpButtons[static_cast<size_t>(j)];
        up->setText(Qs(UpCaption(UpPrice[static_cast<size_t>(j)])));
        // A non-empty Verdict from CanBuyLevel refuses the buy, so the button is enabled only when
        // nothing refuses it.
        up->setEnabled(!CanBuyLevel(s, i, j));
    }
    Bars->SetLevels(c.levels);
    for (int m = kRatingServe; m <= kRatingTenacity; ++m)
        ShowGrade(Force[static_cast<size_t>(card::MatchGrade(m))], c.matchGrades[static_cast<size_t>(m - kRatingServe)],
                  kRatingCaptions[static_cast<size_t>(m - kRatingServe)]);
    Force[card::kCoachPoints]->setText(ScreenText(CoachPointText(s)));
    const QRect cell = NameSection[static_cast<size_t>(i)]->geometry();
    // The frame is two pixels larger than the cell on each side.
    Elected->setGeometry(cell.adjusted(-2, -2, 2, 2));
    // Stored last, after the card is filled, so BuyLevel and the key chooser use the slot that is
    // shown.
    selected_ = i;
}

void HuriwakeWin::BuyLevel(int ability) {
    // Up's result is not checked. The card is rebuilt either way, which also refreshes the points
    // left and the button states.
    Up(app_.game, selected_, ability);
    SelectSlot(selected_);
}

}  // namespace rm::ui
