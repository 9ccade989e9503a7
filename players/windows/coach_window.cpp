/*
 * Shows every coach but the hired one in a two-column grid and lets the user hire or dismiss. Each
 * cell stacks a hidden highlight box, the name, grade and salary labels, and a ClickLabel over the
 * whole cell that routes clicks to SelectCell. MakeList fills the cells from CoachListCells and
 * remembers which coach each cell holds. SelectCell moves the highlight and records that coach,
 * which ElectCoach reads when it hires. ElectCoach fills the list from the save data and then
 * selects cell 0, so the list must be filled before anything is selected.
 */
#include "players/windows/coach_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/palette.h"
#include "players/windows/player_widgets.h"
#include "ui/click_label.h"
#include "ui/grade_widgets.h"
#include "ui/key_chooser.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

// Columns lie this width plus an 8-pixel gap apart, so the second column starts at x 248 and the
// widget is 488 wide.
constexpr int kCellWidth = 240;
constexpr int kRowHeight = 26;
constexpr int kHeadHeight = 20;
// Fill of the highlight box shown behind the selected cell only.
const QColor kHighlight = ToQColor(palette::kChosenCoachFill);

}  // namespace

CoachList::CoachList(QWidget* parent) : QWidget(parent) {
    setFont(DisplayFaceFont(10));
    // The header row is repeated over each of the two columns, at x 0 and x 248.
    for (int col = 0; col < 2; ++col) {
        const int x = col * (kCellWidth + 8);
        const QString heads[] = {tr("名前"), tr("能力"), tr("年俸")};
        const int headX[] = {4, 120, 150};
        const int headW[] = {116, 30, 86};
        for (int h = 0; h < 3; ++h) {
            auto* head = new QLabel(this);
            head->setGeometry(x + headX[h], 0, headW[h], kHeadHeight);
            head->setAlignment(Qt::AlignCenter);
            ShowFitted(head, heads[h]);
        }
    }
    // Cell c sits in column c % 2 and row c / 2; cell 7, for example, lands at x 248, y 20 + 3 *
    // 26 = 98.
    for (int c = 0; c < kCoachCells; ++c) {
        const int x = (c % 2) * (kCellWidth + 8);
        const int y = kHeadHeight + (c / 2) * kRowHeight;
        // The highlight box is inset one pixel top and bottom and stays hidden until SelectCell
        // shows it.
        CoachNamePre[c] = new QLabel(this);
        CoachNamePre[c]->setGeometry(x, y + 1, kCellWidth, kRowHeight - 2);
        SetBackground(CoachNamePre[c], kHighlight);
        CoachNamePre[c]->setFrameStyle(QFrame::Box | QFrame::Plain);
        CoachNamePre[c]->setLineWidth(2);
        SetForeground(CoachNamePre[c], ToQColor(palette::kChosenCoachFrame));
        CoachNamePre[c]->hide();
        CName[c] = new QLabel(this);
        CName[c]->setGeometry(x + 4, y, 116, kRowHeight);
        CRank[c] = new QLabel(this);
        CRank[c]->setGeometry(x + 120, y, 30, kRowHeight);
        CRank[c]->setAlignment(Qt::AlignCenter);
        CRank[c]->setFont(DisplayFaceFont(11, true));
        CSala[c] = new QLabel(this);
        // Wide enough for the dearest coach, 10億0000万円.
        CSala[c]->setGeometry(x + 150, y, 86, kRowHeight);
        CSala[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Created last in the cell, so it lies above the cell's other labels and receives the
        // clicks.
        El[c] = new ClickLabel(this);
        El[c]->setGeometry(x, y, kCellWidth, kRowHeight);
        El[c]->setCursor(Qt::PointingHandCursor);
        connect(El[c], &ClickLabel::clicked, this, [this, c] { SelectCell(c); });
    }
    // The height covers the header and five rows: 20 + 5 * 26 = 150.
    setFixedSize(2 * kCellWidth + 8, kHeadHeight + 5 * kRowHeight);
    auto* keys = new KeyChooser(
        this, kCoachCells, [this](int c) { return El[c]->geometry(); }, [this](int c) { SelectCell(c); },
        KeyChooser::Arrows::Take, KeyChooser::Enter::Pass);
    // A cell with a blank name is skipped by the keys, the same test SelectCell makes.
    keys->SetUsable([this](int c) { return !CName[c]->text().isEmpty(); });
    keys->SetCurrent([this] { return selected_; });
}

void CoachList::MakeList(const SaveData& s) {
    // coachOfCell_ maps each cell to its coach, so ElectedCoach gives a coach number rather than a
    // cell index.
    const auto cells = CoachListCells(s);
    for (int c = 0; c < kCoachCells; ++c) {
        coachOfCell_[c] = cells[c].coach;
        ShowName(CName[c], ScreenText(cells[c].name));
        ShowGrade(CRank[c], cells[c].grade, kCoachAbility);
        CSala[c]->setText(ScreenText(cells[c].salary));
    }
}

void CoachList::SelectCell(int c) {
    // An out-of-range or blank cell leaves both the highlight and the elected coach as they were.
    if (c < 0 || c >= kCoachCells || CName[c]->text().isEmpty()) return;
    // Hiding before showing keeps the box visible when c is already the selected cell.
    CoachNamePre[selected_]->hide();
    CoachNamePre[c]->show();
    selected_ = c;
    elected_ = coachOfCell_[c];
}

ElectCoach::ElectCoach(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("コーチ選択"));
    setFont(DisplayFaceFont(10));
    CoachLists = new CoachList(this);
    CoachLists->setAccessibleName(tr("コーチの一覧"));
    CoachLists->move(12, 10);
    // The buttons sit 12 pixels below the list.
    const int buttonsY = CoachLists->y() + CoachLists->height() + 12;
    Command1 = new QPushButton(tr("上記のコーチと契約"), this);
    Command2 = new QPushButton(tr("現在のコーチを解約"), this);
    Command3 = new QPushButton(tr("キャンセル"), this);
    Command1->setGeometry(12, buttonsY, 170, 30);
    Command2->setGeometry(192, buttonsY, 170, 30);
    // Command3 is right-aligned with the list's right edge.
    Command3->setGeometry(CoachLists->x() + CoachLists->width() - 110, buttonsY, 110, 30);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &ElectCoach::Hire);
    connect(Command2, &QPushButton::clicked, this, &ElectCoach::Dismiss);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(CoachLists->width() + 24, buttonsY + 42);

    // Must come before SelectCell(0), which ignores cells whose name is still empty.
    CoachLists->MakeList(app_.game.Saves);
    CoachLists->SelectCell(0);
}

void ElectCoach::Hire() {
    // When HireCoach returns false the dialog stays open for another choice.
    if (HireCoach(app_.game, CoachLists->ElectedCoach())) accept();
}

void ElectCoach::Dismiss() {
    // Dismissal always closes the dialog as accepted.
    DismissCoach(app_.game.Saves);
    accept();
}

}  // namespace rm::ui
