/*
 * Lays out the entry dialog and keeps its controls in step with the save data. The constructor
 * first measures every caption and date, because their widths decide the whole window's width,
 * then builds the practice frame and one row per competition. Each enabled state, caption and
 * condition comes from the entry rules' queries, and ShowState rereads them all. A click runs the
 * booking or the entry and closes the dialog only when that succeeds.
 */
#include "matches/windows/entry_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "matches/match_codes.h"
#include "ui/fonts.h"
#include "ui/grade_widgets.h"
#include "ui/text_width.h"

namespace rm::ui {

namespace {

constexpr int kRowStep = 60;  // a competition's row: three lines of dates fit

// A competition's row across: its button, the condition, the dates, as wide
// as their Japanese needs. A longer caption or date widens the row.
constexpr int kWidth = 560, kButtonWidth = 206, kConditionX = 228, kDatesX = 446, kDatesWidth = 90;

}  // namespace

GameSetWin::GameSetWin(AppContext& app, QWidget* parent)
    : PlacedDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), app_(app) {
    setWindowTitle(tr("試合申込み"));
    // What the competitions' buttons and dates need, measured in their faces
    // before the row is laid out; what they need beyond their Japanese room
    // widens the window.
    QStringList captions, dates;
    // Every caption EntryButtonCaptions gives for a competition is measured, not only the current
    // one, so a later caption fits the same button.
    for (int k = kDistrictCup; k <= kWorldTennis; ++k) {
        for (const Text& caption : EntryButtonCaptions(k)) captions << Qs(caption);
        dates << ScreenText(EntryDatesText(k));
    }
    QGroupBox box;  // a button and a date of a row, in a box like theirs
    box.setFont(DisplayFont(11));
    QPushButton buttonProbe(&box);
    buttonProbe.setFont(DisplayFont(11));
    const int buttonWidth = WidthFor(kButtonWidth, &buttonProbe, captions);
    QLabel datesProbe(&box);
    datesProbe.setFont(DisplayFaceFont(9));
    const int datesWidth = WidthFor(kDatesWidth, &datesProbe, dates);
    // The room the buttons need beyond their own width shifts the condition and date columns. If
    // the widest caption needs 230 pixels and the dates keep 90, wider is 24 and the window is 584
    // wide.
    const int wider = buttonWidth - kButtonWidth;
    const int width = kWidth + wider + datesWidth - kDatesWidth;

    PraFre = new QGroupBox(this);
    PraFre->setFont(DisplayFont(11));
    // The frame spans the window less an 8-pixel margin on each side.
    PraFre->setGeometry(8, 8, width - 16, 150);
    levels_ = new QButtonGroup(this);
    levels_->setExclusive(true);
    // Level buttons stand at 86-pixel steps, 80 wide.
    for (int i = 0; i < kPracticeLevels; ++i) {
        auto* b = new QPushButton(Qs(PracticeLevelCaption(i)), PraFre);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFont(DisplayFont(11));
        b->setGeometry(12 + i * 86, 30, 80, 34);
        levels_->addButton(b, i);
        PGCom[static_cast<size_t>(i)] = b;
    }
    // ChooseLevel checks the level against the rules again before taking it.
    connect(levels_, &QButtonGroup::idClicked, this, &GameSetWin::ChooseLevel);
    CanGame = new QLabel(PraFre);
    CanGame->setGeometry(14, 74, 330, 64);
    CanGame->setFont(DisplayFaceFont(11));
    Command1 = new QPushButton(tr("試合申込み", "the button that books the practice match"), PraFre);
    Command1->setAutoDefault(false);
    Command1->setFont(DisplayFont(12));
    Command1->setGeometry(PraFre->width() - 172, 84, 160, 44);
    // On a failed booking the dialog stays open as it was.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (BookPracticeMatch(app_.game, selectedLevel_)) accept();
    });

    auto* official = new QGroupBox(tr("公式戦"), this);
    official->setFont(DisplayFont(11));
    // Tall enough for four rows of kRowStep below the 24-pixel title.
    official->setGeometry(8, 166, width - 16, 24 + 4 * kRowStep);
    for (int k = kDistrictCup; k <= kWorldTennis; ++k) {
        // With the competitions numbered 1..4, the rows start at y = 24, 84, 144 and 204.
        const int y = 24 + (k - 1) * kRowStep;
        auto* b = new QPushButton(official);
        b->setAutoDefault(false);
        b->setFont(DisplayFont(11));
        b->setGeometry(12, y + 8, buttonWidth, 42);
        connect(b, &QPushButton::clicked, this, [this, k] {
            if (EnterCompetition(app_.game, k)) accept();
        });
        // GameKind and Zyokenn are indexed by competition code, so element 0 stays null.
        GameKind[static_cast<size_t>(k)] = b;
        auto* condition = new QLabel(official);
        condition->setGeometry(kConditionX + wider, y + 8, 210, 42);
        condition->setFont(DisplayFaceFont(10));
        condition->setWordWrap(true);
        Zyokenn[static_cast<size_t>(k)] = condition;
        // The dates are set once here; ShowState refreshes only the captions, conditions and
        // enabled states.
        auto* dates = new QLabel(ScreenText(EntryDatesText(k)), official);
        dates->setGeometry(kDatesX + wider, y, datesWidth, kRowStep - 2);
        dates->setFont(DisplayFaceFont(9));
    }

    Command2 = new QPushButton(tr("閉じる"), this);
    Command2->setFont(DisplayFont(11));
    Command2->setDefault(true);
    // Placed 10 pixels below the competition box; the fixed size adds 10 more below the button.
    Command2->setGeometry(width - 128, official->geometry().bottom() + 10, 120, 34);
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(width, Command2->geometry().bottom() + 10);

    // Level 0 starts checked to agree with selectedLevel_'s initial 0.
    PGCom[0]->setChecked(true);
    ShowState();
}

void GameSetWin::ChooseLevel(int level) {
    // A level the rules do not offer leaves the selection and the display unchanged.
    if (!Offered(CanChoosePracticeLevel(app_.game.Saves, level))) return;
    selectedLevel_ = level;
    ShowState();
}

void GameSetWin::ShowState() {
    const SaveData& s = app_.game.Saves;
    PraFre->setTitle(Qs(PracticeFrameCaption(s)));
    for (int i = 0; i < kPracticeLevels; ++i)
        PGCom[static_cast<size_t>(i)]->setEnabled(Offered(CanChoosePracticeLevel(s, i)));
    CanGame->setText(ScreenText(PracticeAvailabilityText(s)));
    // The booking button follows the selected level, so it is rechecked whenever the level
    // changes.
    Command1->setEnabled(Offered(CanBookPracticeMatch(s, selectedLevel_)));
    for (int k = kDistrictCup; k <= kWorldTennis; ++k) {
        const EntryButton entry = OfficialEntryButton(s, k);
        QPushButton* b = GameKind[static_cast<size_t>(k)];
        b->setText(Qs(entry.caption));
        // A button is enabled only when both the row's own flag and the entry rule allow it.
        b->setEnabled(entry.enabled && Offered(CanEnterCompetition(s, k)));
        Zyokenn[static_cast<size_t>(k)]->setText(Qs(entry.condition));
    }
}

}  // namespace rm::ui
