/*
 * Shows a grid of kGridSlots player cells, five to a column. Each cell has a clickable name strip,
 * a grey bar for maximum strength, a coloured bar for strength, a blue rest mark and a hidden
 * green selection frame. A legend, a hexagon chart with details and grades on the right, and four
 * buttons complete the window. MakePlayerWin repaints every cell from MakePlayerCells, while
 * ShowSelection fills the right side for one player and moves the frame. SelectPlayer also tells
 * an open SensyuWin to show that player. Clicks select, double-clicks toggle rest, and an event
 * filter on the window and its children looks at each key once.
 */
#include "players/windows/sensyu_shosai_win.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "players/windows/sensyu_win.h"
#include "ui/fonts.h"
#include "ui/main_game_win.h"

namespace rm::ui {

namespace {

// Pixels (1/1440 inch ÷ 15). Columns of the grid lie 1440 apart, rows 360.
constexpr int kWidth = 552, kHeight = 204;
constexpr int kGridLeft = 6, kGridTop = 6;
constexpr int kColumnStep = 96, kRowStep = 24;
constexpr int kCellWidth = 94, kCellHeight = 22;
constexpr int kBarLeft = 4, kBarTop = 16, kBarHeight = 4;
constexpr int kMarkSize = 7;
constexpr int kRightLeft = 398;  // the chart and the grades
constexpr int kChartSize = 132;

const QColor kMaxStrengthGrey(128, 128, 128);
const QColor kRestBlue(0, 0, 255);
const QColor kSelectionGreen(0, 255, 0);

// Slots run down each column first: i = 7 gives column 1, row 2, so the origin is (6 + 96, 6 + 48)
// = (102, 54).
QPoint CellOrigin(int i) { return {kGridLeft + (i / 5) * kColumnStep, kGridTop + (i % 5) * kRowStep}; }

// Twips to whole pixels, never wider than the cell's bar field.
int BarPixels(int32_t twips) {
    // At 15 twips a pixel, 300 twips gives 20 pixels. The result is kept from 0 to 89 (94 − 4 −
    // 1), so a bar never passes the cell.
    return std::clamp(static_cast<int>(Nearest(twips / double(kTwipsPerPixel))), 0, kCellWidth - kBarLeft - 1);
}

std::optional<GridMove> KeypadMove(const QKeyEvent* e) {
    // Only keypad keys count; both the digit and the arrow codes are accepted, since the keypad
    // can send either.
    if (!(e->modifiers() & Qt::KeypadModifier)) return std::nullopt;
    switch (e->key()) {
        case Qt::Key_8: case Qt::Key_Up: return GridMove::Up;
        case Qt::Key_2: case Qt::Key_Down: return GridMove::Down;
        case Qt::Key_4: case Qt::Key_Left: return GridMove::Left;
        case Qt::Key_6: case Qt::Key_Right: return GridMove::Right;
        default: return std::nullopt;
    }
}

}  // namespace

SensyuShosaiWin::SensyuShosaiWin(AppContext& app, MainGameWIn& frame) : ChildWindow(app, frame, kSensyuShosaiWin) {
    setWindowTitle(QStringLiteral("選手情報"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::ClickFocus);
    BuildGrid();
    BuildLegend();
    BuildDetails();
    BuildButtons();
    // The filter goes on the window and on every child that exists at this point; a widget made
    // later would not get it.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Selects slot 0, if it holds a player, before the first paint of the grid.
    SelectPlayer(0);
    MakePlayerWin();
}

void SensyuShosaiWin::BuildGrid() {
    for (int i = 0; i < kGridSlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const QPoint o = CellOrigin(i);
        auto* name = new ClickLabel(this);
        name->setGeometry(o.x(), o.y(), kCellWidth, kCellHeight);
        name->setFont(DisplayFaceFont(9));
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The left margin starts the name at x = 3, one pixel before the bars, which start at
        // kBarLeft = 4.
        name->setContentsMargins(kBarLeft - 1, 0, 0, 0);
        connect(name, &ClickLabel::clicked, this, [this, i] { SelectPlayer(i); });
        connect(name, &ClickLabel::doubleClicked, this, [this, i] { ToggleRestOf(i); });
        NameSection_[k] = name;

        Tairyuku_[k] = MakeBlock(this, kMaxStrengthGrey);
        ForceT_[k] = MakeBlock(this, ToQColor(kStrengthColour));
        PraOr_[k] = MakeBlock(this, kRestBlue);
        // Only the rest mark is placed now, in the cell's top-right corner at o.x + 94 − 7 − 3 =
        // o.x + 84; the bars get their size in MakePlayerWin.
        PraOr_[k]->setGeometry(o.x() + kCellWidth - kMarkSize - 3, o.y() + 3, kMarkSize, kMarkSize);

        auto* sel = new QFrame(this);
        sel->setGeometry(o.x() - 1, o.y() - 1, kCellWidth + 2, kCellHeight + 2);
        sel->setStyleSheet(
            QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(kSelectionGreen.name()));
        // The frame lies 1 pixel outside the cell and lets mouse events through, so clicks still
        // reach the name strip under it.
        sel->setAttribute(Qt::WA_TransparentForMouseEvents);
        sel->hide();
        Elected_[k] = sel;
    }
}

void SensyuShosaiWin::BuildLegend() {
    // The blue mark stands in the full-width space before "は練習休み".
    const QString lead = QStringLiteral("紫がレギュラー、");
    auto* legend = new QLabel(QStringLiteral("紫がレギュラー、　は練習休み。　選手名ダブルクリックで練習休み"), this);
    legend->setFont(DisplayFaceFont(9));
    legend->adjustSize();
    // The legend sits just below the fifth row: 6 + 5 × 24 + 2 = 128.
    const int top = kGridTop + 5 * kRowStep + 2;
    legend->move(kGridLeft, top);
    const QFontMetrics fm(legend->font());
    const int gapLeft = kGridLeft + fm.horizontalAdvance(lead);
    const int gapWidth = fm.horizontalAdvance(QStringLiteral("　"));
    auto* mark = MakeBlock(this, kRestBlue);
    // The mark is centred in the width of the full-width space and in the height of the legend.
    mark->setGeometry(gapLeft + (gapWidth - kMarkSize) / 2, top + (legend->height() - kMarkSize) / 2, kMarkSize,
                      kMarkSize);
    // The legend mark takes the extra last slot of PraOr_; MakePlayerWin loops only up to
    // kGridSlots, so it is never hidden there.
    PraOr_[kGridSlots] = mark;
}

void SensyuShosaiWin::BuildDetails() {
    Graphs_ = new HexaGraph(this);
    // The chart is centred in the right part: 398 + (552 − 398 − 132) / 2 = 409.
    Graphs_->setGeometry(kRightLeft + (kWidth - kRightLeft - kChartSize) / 2, 4, kChartSize, kChartSize);

    // Force(1) position, Force(3) age, Force(2) salary, Force(0) state along
    // the bottom of the grid side.
    const int rowTop = kHeight - 24;
    // Pairs of Info_ index and x offset along the row at 204 − 24 = 180; the salary (index 2) gets
    // 150 pixels, the others 100.
    const std::array<std::pair<int, int>, 4> places{{{1, 0}, {3, 40}, {2, 96}, {0, 250}}};
    for (auto [index, x] : places) {
        const QRect place(kGridLeft + x, rowTop, index == 2 ? 150 : 100, 20);
        Info_[static_cast<size_t>(index)] = PlacedLabel(this, {}, place, 10);
    }

    for (size_t j = 0; j < 3; ++j) {
        // The three grade lines sit under the chart at tops of 138, 158 and 178.
        const int top = 4 + kChartSize + 2 + static_cast<int>(j) * 20;
        PlacedLabel(this, QString::fromUtf8(kRatingCaptions[j]), {kRightLeft, top, 86, 20}, 9)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grades_[j] = PlacedLabel(this, {}, {kRightLeft + 94, top, 30, 20}, 12, true);
        Grades_[j]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void SensyuShosaiWin::BuildButtons() {
    // The buttons share the grid's columns in a row at 6 + 120 + 24 = 150.
    const int top = kGridTop + 5 * kRowStep + 24;
    auto make = [&](const char* text, int column) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setFont(DisplayFaceFont(9));
        b->setGeometry(kGridLeft + column * kColumnStep, top, kCellWidth, 26);
        return b;
    };
    Command1_ = make("選手詳細", 0);
    Command2_ = make("レギュラー設定", 1);
    Command3_ = make("全員休み", 2);
    Command4_ = make("選手一覧", 3);
    connect(Command1_, &QPushButton::clicked, this, &SensyuShosaiWin::OpenDetails);
    connect(Command2_, &QPushButton::clicked, this, [this] { OpenModal(WindowId::RegurarSetWin); });
    // Everyone is set to rest in the save, then the grid is repainted to show it.
    connect(Command3_, &QPushButton::clicked, this, [this] {
        RestEveryone(app_.game.Saves);
        MakePlayerWin();
    });
    connect(Command4_, &QPushButton::clicked, this, [this] { OpenModal(WindowId::PlayerSetWin); });
}

// Indexes 0..3 give the detail labels and 11..13 the three grades; any other index gives nullptr.
QLabel* SensyuShosaiWin::Force(int i) const {
    if (i >= 0 && i <= 3) return Info_[static_cast<size_t>(i)];
    if (i >= 11 && i <= 13) return Grades_[static_cast<size_t>(i - 11)];
    return nullptr;
}

void SensyuShosaiWin::Refill() {
    // Windows of later parts of the game may not exist yet.
    Command2_->setEnabled(app_.game.screen().HasWindow(WindowId::RegurarSetWin));
    Command4_->setEnabled(app_.game.screen().HasWindow(WindowId::PlayerSetWin));
    MakePlayerWin();
    // The selection is shown again, but an open details window keeps the
    // player it was stepped to: it refills itself in the same refresh, and
    // following the grid here would undo its arrows and its rest button.
    ShowSelection(SelectedPlayer_);
}

// An empty cell still gets its name text and background, but its bars and rest mark are hidden;
// the rest mark shows only for an occupied, resting player.
void SensyuShosaiWin::MakePlayerWin() {
    const auto cells = MakePlayerCells(app_.game.Saves);
    for (int i = 0; i < kGridSlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const PlayerCell& c = cells[k];
        const QPoint o = CellOrigin(i);
        NameSection_[k]->setText(Qs(c.name));
        SetBackground(NameSection_[k], ToQColor(c.background));
        Tairyuku_[k]->setVisible(c.occupied);
        ForceT_[k]->setVisible(c.occupied);
        PraOr_[k]->setVisible(c.occupied && c.resting);
        if (!c.occupied) continue;
        Tairyuku_[k]->setGeometry(o.x() + kBarLeft, o.y() + kBarTop, BarPixels(c.maxStrengthWidth), kBarHeight);
        ForceT_[k]->setGeometry(o.x() + kBarLeft, o.y() + kBarTop, BarPixels(c.strengthWidth), kBarHeight);
        SetBackground(ForceT_[k], ToQColor(c.strengthColour));
    }
    // Marks and frames lie over the name strips.
    for (size_t k = 0; k < static_cast<size_t>(kGridSlots); ++k) {
        // Each cell's bars, then its rest mark, then its frame are raised in turn, so the frame
        // ends on top.
        Tairyuku_[k]->raise();
        ForceT_[k]->raise();
        PraOr_[k]->raise();
        Elected_[k]->raise();
    }
}

// For a result other than Nothing or Select, ShowSelection changes nothing and the details window
// is sent the player already selected.
void SensyuShosaiWin::SelectPlayer(int i) {
    if (GridSelectionOf(app_.game.Saves, i) == GridSelection::Nothing) return;
    ShowSelection(i);
    RefreshDetailsWindow();
}

void SensyuShosaiWin::ShowSelection(int i) {
    if (GridSelectionOf(app_.game.Saves, i) == GridSelection::Select) {
        const PlayerSummary sum = SummaryOf(app_.game.Saves, i);
        Graphs_->MakeGraph(sum.levels);
        Info_[1]->setText(Qs(sum.position));
        Info_[2]->setText(Qs(sum.salary));
        Info_[3]->setText(Qs(sum.age));
        Info_[0]->setText(Qs(sum.state));
        // The old frame is hidden before the new one is shown; reselecting the same slot hides and
        // shows the same frame.
        Elected_[static_cast<size_t>(SelectedPlayer_)]->hide();
        Elected_[static_cast<size_t>(i)]->show();
        SelectedPlayer_ = static_cast<int16_t>(i);
        for (size_t j = 0; j < 3; ++j) ShowGrade(Grades_[j], sum.matchGrades[j]);
    }
}

void SensyuShosaiWin::RefreshDetailsWindow() {
    // Does nothing unless a SensyuWin child is open.
    if (auto* details = qobject_cast<SensyuWin*>(frame_.Child(kSensyuWin))) details->SetPlayerIndNum(SelectedPlayer_);
}

void SensyuShosaiWin::ToggleRestOf(int i) {
    // Indexes outside the grid, and slots whose first NameNum is 0, are ignored.
    if (i < 0 || i >= kGridSlots || app_.game.Saves.Players[static_cast<size_t>(i)].NameNum[0] == 0) return;
    ToggleRest(app_.game.Saves, i);
    MakePlayerWin();
}

void SensyuShosaiWin::OpenDetails() {
    auto* details = qobject_cast<SensyuWin*>(frame_.OpenChild(kSensyuWin));
    if (!details) return;
    details->SetPlayerIndNum(SelectedPlayer_);
    // The details window is brought to the front as the active subwindow.
    if (QMdiSubWindow* sub = frame_.ChildFrameOf(kSensyuWin)) frame_.ClientArea()->setActiveSubWindow(sub);
}

void SensyuShosaiWin::OpenModal(WindowId id) {
    // After the window closes, RefreshAll repaints every child, since the window may have changed
    // the team.
    if (!app_.game.screen().HasWindow(id)) return;
    app_.game.OpenWindow(id);
    frame_.RefreshAll();
}

bool SensyuShosaiWin::eventFilter(QObject* watched, QEvent* e) {
    // Events other than key presses are never stopped.
    if (e->type() != QEvent::KeyPress) return false;
    // A key goes to the focus widget and then up through its parents; the
    // window looks at it once, where it was first delivered.
    QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus && (focus == this || isAncestorOf(focus));
    // With focus inside the window, the key is previewed only at the focus widget; otherwise only
    // at the window itself.
    const bool first = focusInside ? watched == focus : watched == this;
    return first && PreviewKey(static_cast<QKeyEvent*>(e));
}

bool SensyuShosaiWin::PreviewKey(QKeyEvent* e) {
    if (const auto move = KeypadMove(e)) {
        // A keypad move is recorded in hidden_ as kKeypadMove and consumed, so the key goes no
        // further.
        hidden_.Press(app_.game, HiddenCommands::kKeypadMove);
        SelectPlayer(GridMoveTarget(SelectedPlayer_, *move));
        return true;
    }
    const int key = e->key();
    // Other keys are recorded as their code when they are A–Z and as 0 otherwise, and they still
    // go on to their widget.
    hidden_.Press(app_.game, key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0);
    return false;
}

}  // namespace rm::ui
