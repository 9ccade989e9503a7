/*
 * PlayerRows draws a header, a fixed set of rows of nine cells, a clickable strip over each row, a
 * highlight bar and a vertical scroll bar, and it copies into them whatever PlayerListRows
 * computes from the save data and the PlayerListState. The state changes only through
 * SelectPlayerListRow and ScrollPlayerList. The labels are then refilled from it. MadeForm must
 * run before the rows show anything, and the constructor calls it last. PlayerListWindow puts
 * dismiss and close buttons under the rows, and Rebuild refreshes the caption, the rows and the
 * buttons together. PlayerSetWin adds a position change, and kaikoWin only rebuilds.
 */
#include "players/windows/player_list_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/palette.h"
#include "players/windows/player_widgets.h"
#include "ui/click_label.h"
#include "ui/grade_widgets.h"
#include "ui/key_chooser.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

constexpr int kHeadHeight = 22;
constexpr int kRowStep = 24;  // 360 of 1/1440 inch
// Rows are 22 pixels tall on a 24-pixel step, which leaves a 2-pixel gap. Row r starts at 22 +
// 24r, so row 3 starts at 94.
constexpr int kRowHeight = 22;
// The selection: a pale cyan bar with a frame, pale enough that every grade
// letter on it reads as well as on the white rows.
const QColor kHighlight = ToQColor(palette::kChosenRowFill);
const QColor kHighlightFrame(0, 150, 190);

// The pixel x and width of a column inside PlayerRows, shared by the header and every row.
struct Column {
    int x, w;
};
// 名前, 年齢, 年俸, タイプ, the four abilities, then the position's own stroke.
constexpr std::array<Column, 9> kColumns{{{4, 108},
                                          {114, 34},
                                          {150, 84},
                                          {236, 40},
                                          {278, 50},
                                          {330, 42},
                                          {374, 38},
                                          {414, 38},
                                          {454, 96}}};
// Narrow enough for an 800-pixel screen with room to move the window.
constexpr int kListWidth = 552;
// The scroll bar sits 2 pixels right of the list, at x 554, so the widget is 552 + 18 + 2 = 572
// wide.
constexpr int kScrollWidth = 18;

}  // namespace

// s_ is held by reference, so the save data must outlive these rows.
PlayerRows::PlayerRows(const SaveData& s, QWidget* parent) : QWidget(parent), s_(s) {
    setFont(DisplayFaceFont(10));
    const QString heads[] = {tr("名前"),
                             tr("年齢"),
                             tr("年俸"),
                             tr("タイプ"),
                             tr("スタミナ"),
                             tr("パワー"),
                             tr("技術"),
                             tr("敏捷"),
                             tr("ショット/ボレー")};
    for (size_t h = 0; h < kColumns.size(); ++h) {
        const Column& c = kColumns[h];
        auto* head = new QLabel(heads[h], this);
        head->setFont(HeadingFont(DisplayFaceFont(9), 6, heads[h], c.w));
        head->setGeometry(c.x, 0, c.w, kHeadHeight);
        head->setAlignment(Qt::AlignCenter);
    }
    // The highlight is made before the cells and strips, and PlaceHighlight lowers it again after
    // each move, so the row's text always draws over it.
    PNamePre = new QLabel(this);
    SetBackground(PNamePre, kHighlight);
    PNamePre->setFrameStyle(QFrame::Box | QFrame::Plain);
    PNamePre->setLineWidth(2);
    SetForeground(PNamePre, kHighlightFrame);
    // Pointers to the nine column arrays, in kColumns order, so one loop can fill every column by
    // index.
    std::array<std::array<QLabel*, kPlayerListRows>*, 9> cells{&PName, &PAge, &PSala, &PTyp, &PSuta,
                                                               &PPow,  &PTec, &PRap,  &PSB};
    for (int r = 0; r < kPlayerListRows; ++r) {
        const int y = kHeadHeight + r * kRowStep;
        for (size_t c = 0; c < cells.size(); ++c) {
            auto* l = new QLabel(this);
            l->setGeometry(kColumns[c].x, y, kColumns[c].w, kRowHeight);
            // Names are left-aligned, salaries (column 2) are right-aligned, and every other
            // column is centred.
            l->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                   : c == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
            // Columns 4 to 8 hold grade letters and use the larger bold face.
            if (c >= 4) l->setFont(DisplayFaceFont(11, true));
            (*cells[c])[static_cast<size_t>(r)] = l;
        }
        // The strip spans the whole row and is made after its cells, so it lies on top and takes
        // the click. It passes the visible row index, not a player index.
        auto* strip = new ClickLabel(this);
        strip->setGeometry(0, y, kListWidth, kRowHeight);
        strip->setCursor(Qt::PointingHandCursor);
        connect(strip, &ClickLabel::clicked, this, [this, r] { SelectRow(r); });
        PEl[static_cast<size_t>(r)] = strip;
    }
    Scr = new QScrollBar(Qt::Vertical, this);
    NameFor(Scr, tr("選手の一覧のスクロール"));
    Scr->setGeometry(kListWidth + 2, kHeadHeight, kScrollWidth, kPlayerListRows * kRowStep);
    // A page step of 1 makes a click in the trough move the list by one step.
    Scr->setPageStep(1);
    connect(Scr, &QScrollBar::valueChanged, this, &PlayerRows::Scrolled);
    setFixedSize(kListWidth + kScrollWidth + 2, kHeadHeight + kPlayerListRows * kRowStep);
    // Arrow keys move between rows through the strips' rectangles, while Enter is passed on to the
    // dialog.
    auto* keys = new KeyChooser(
        this, kPlayerListRows, [this](int r) { return PEl[static_cast<size_t>(r)]->geometry(); },
        [this](int r) { SelectRow(r); }, KeyChooser::Arrows::Take, KeyChooser::Enter::Pass);
    // A row with an empty name holds no player, so the keys skip it.
    keys->SetUsable([this](int r) { return !PName[static_cast<size_t>(r)]->text().isEmpty(); });
    keys->SetCurrent([this] { return state_.row; });
    // The callback reports whether the value really moved, and a disabled bar never moves.
    // setValue emits valueChanged, which runs Scrolled and refills the rows before this returns.
    keys->SetScroll([this](int step) {
        const int before = Scr->value();
        if (Scr->isEnabled()) Scr->setValue(before + step);
        return Scr->value() != before;
    });
    MadeForm();
}

// The blocker keeps setRange and setValue from emitting valueChanged into Scrolled while the state
// has just been reset. The single Scroll at the end then fills the rows once, from the top.
void PlayerRows::MadeForm() {
    state_ = PlayerListState{};
    const QSignalBlocker quiet(Scr);
    Scr->setRange(0, PlayerListScrollMax(s_));
    Scr->setValue(0);
    Scr->setEnabled(PlayerListScrollEnabled(s_));
    Scroll();
}

void PlayerRows::Scroll() {
    const auto rows = PlayerListRows(s_, state_);
    for (size_t r = 0; r < rows.size(); ++r) {
        const PlayerListRow& row = rows[r];
        ShowName(PName[r], ScreenText(row.name));
        PAge[r]->setText(ScreenText(row.age));
        PSala[r]->setText(ScreenText(row.salary));
        PTyp[r]->setText(ScreenText(row.type));
        SetForeground(PTyp[r], ToQColor(row.typeColour));
        const std::array<QLabel*, 5> grades{PSuta[r], PPow[r], PTec[r], PRap[r], PSB[r]};
        for (size_t k = 0; k < grades.size(); ++k)
            ShowGrade(grades[k], row.grades[k], k < 4 ? kAbilityCaptions[k] : kSpecialityCaption);
    }
    PlaceHighlight();
}

void PlayerRows::SelectRow(int r) {
    // The highlight moves only when the state accepts the row. A row without a player leaves the
    // current selection as it is.
    if (SelectPlayerListRow(s_, state_, r)) PlaceHighlight();
}

void PlayerRows::Scrolled(int value) {
    // The state must take the new value before Scroll reads it.
    ScrollPlayerList(s_, state_, value);
    Scroll();
}

void PlayerRows::PlaceHighlight() {
    // The highlight follows state_.row, so row 2 puts it at y = 22 + 48 = 70.
    PNamePre->setGeometry(0, kHeadHeight + state_.row * kRowStep, kListWidth, kRowHeight);
    PNamePre->lower();
}

PlayerListWindow::PlayerListWindow(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setFont(DisplayFaceFont(10));
    Rows = new PlayerRows(app_.game.Saves, this);
    Rows->setAccessibleName(tr("選手の一覧"));
    Rows->move(10, 10);
    Command1 = new QPushButton(tr("選手解雇"), this);
    Command4 = new QPushButton(tr("閉じる"), this);
    Command1->setGeometry(10, ButtonsTop(), 110, 30);
    // The close button is right-aligned with the rows, at x = 10 + 572 − 100 = 482.
    Command4->setGeometry(Rows->x() + Rows->width() - 100, ButtonsTop(), 100, 30);
    Command4->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &PlayerListWindow::Dismiss);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    // The extra 42 pixels are the 30-pixel buttons plus a 12-pixel margin below them.
    setFixedSize(Rows->width() + 20, ButtonsTop() + 42);
}

int PlayerListWindow::ButtonsTop() const { return Rows->y() + Rows->height() + 12; }

void PlayerListWindow::Rebuild() {
    const SaveData& s = app_.game.Saves;
    setWindowTitle(ScreenText(PlayerListCaption(s)));
    Rows->MadeForm();
    // MadeForm has just reset the selection, so the dismissal check is made against the fresh
    // state.
    Command1->setEnabled(Offered(CanDismissPlayer(s, SelectedPlayerSlot(Rows->State()))));
}

void PlayerListWindow::Dismiss() {
    // The list is rebuilt only when the dismissal succeeds.
    if (DismissPlayer(app_.game, Rows->State())) Rebuild();
}

PlayerSetWin::PlayerSetWin(AppContext& app, QWidget* parent) : PlayerListWindow(app, parent) {
    setWindowTitle(tr("選手情報"));
    Command3 = new QPushButton(tr("ポジション変更"), this);
    Command2 = new QPushButton(tr("選手出力"), this);
    Command3->setGeometry(130, ButtonsTop(), 130, 30);
    Command2->setGeometry(270, ButtonsTop(), 110, 30);
    // 選手出力 is disabled and has no connection.
    Command2->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, &PlayerSetWin::ChangePositionOfSelected);
    // Rebuild is called here rather than in the base constructor because Command3 must exist
    // first, and a virtual call from PlayerListWindow's constructor would not reach this override.
    Rebuild();
}

void PlayerSetWin::Rebuild() {
    PlayerListWindow::Rebuild();
    Command3->setEnabled(Offered(CanChangePosition(app_.game.Saves, SelectedPlayerSlot(Rows->State()))));
}

void PlayerSetWin::ChangePositionOfSelected() {
    // Only Scroll runs after a change, not MadeForm, so the scroll position and the selection stay
    // where they were.
    if (ChangePosition(app_.game, Rows->State())) Rows->Scroll();
}

kaikoWin::kaikoWin(AppContext& app, QWidget* parent) : PlayerListWindow(app, parent) { Rebuild(); }

}  // namespace rm::ui
