/*
 * Builds the line-up dialog: the bench of name cells with a chart and details, the numbered
 * positions with swap and move buttons, and the advice and confirm buttons. All decisions live in
 * the line-up functions that work on board_ and the save data; each handler calls one of them and
 * redraws through ShowBoard when it reports a change. Keys go to the dialog itself: the arrows
 * walk the bench, also while a button holds the focus through the event filter, and the focus ring
 * follows board_.BenchCell. Closing waits on CloseLineUp.
 */
#include "matches/windows/line_up_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "players/name_catalogue.h"
#include "players/team_queries.h"
#include "ui/click_label.h"
#include "ui/focus_ring.h"
#include "ui/fonts.h"
#include "ui/key_chooser.h"
#include "ui/grade_widgets.h"
#include "ui/radar_chart_widget.h"
#include "ui/screen_text.h"
#include "ui/text_width.h"
#include "ui/language.h"
#include "game/careful_manager.h"
#include "matches/match_codes.h"
#include "matches/match_day.h"

namespace rm::ui {

namespace {

constexpr int kCellWidth = 126;  // a name cell, as wide as the longest written name needs
constexpr int kCellHeight = 28;
constexpr int kRowStep = 32;
constexpr int kRowsTop = 28;
constexpr int kChartSize = 128;
// Details start below the last position row: with five positions, 28 + 5 * 32 + 14 = 202 pixels
// from the frame's top.
constexpr int kDetailsTop = kRowsTop + kLineUpPositions * kRowStep + 14;
// Background of the marker behind a picked cell.
const QColor kMarkColour(255, 176, 176);

// Only these six indices get labels in a Details; its other slots stay null, which Force and RF
// pass on as null.
bool IsDetail(int i) {
    using W = RegurarSetWin;
    return i == W::kAge || i == W::kType || i == W::kCondition || i == W::kServe || i == W::kStroke ||
           i == W::kTenacity;
}

// The widest name of the catalogue as the screen shows it, in the cells'
// face: a cell holds any name a player can have, so the window keeps one
// size in a language. A full name is a family and a given name side by
// side, so the widest of each makes the widest whole.
QString WidestName(const QFontMetrics& metrics) {
    // Renders the name of a player with only those name numbers set, as the screen would show it.
    auto shown = [](int16_t family, int16_t given) {
        TennisPlayer p;
        p.NameNum = {family, given};
        return ScreenText(Text::Value(PlayerName(p)));
    };
    // Two searches run in turn: the widest family name is found beside given name 1, then the
    // widest given name beside that family. A number replaces the best only when strictly wider,
    // so ties keep the lower number; numbers with an empty catalogue entry are skipped.
    int16_t family = 1, given = 1;
    for (int16_t n = 1; n < 150; ++n) {
        if (!FamNames(n).empty() && WidestText(metrics, {shown(n, given)}) > WidestText(metrics, {shown(family, given)}))
            family = n;
    }
    for (int16_t n = 1; n < 150; ++n) {
        if (!FirNames(n).empty() && WidestText(metrics, {shown(family, n)}) > WidestText(metrics, {shown(family, given)}))
            given = n;
    }
    return shown(family, given);
}

QPushButton* SmallButton(const QString& caption, QWidget* parent, QRect place) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(place);
    // Tab reaches it and Space presses it; a click leaves the focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    b->setFont(DisplayFont(11));
    return b;
}

}  // namespace

RegurarSetWin::RegurarSetWin(AppContext& app, QWidget* parent)
    : PlacedDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), app_(app) {
    setWindowTitle(tr("レギュラーを決めてください"));
    setFont(DisplayFaceFont(10));

    auto* bench = new QGroupBox(tr("控え選手"), this);
    bench->setFont(DisplayFont(11));
    // A name cell is a sunken panel set in by 4 pixels; a romanised name may
    // need more than the written one.
    QGroupBox box;  // a cell in a box like the bench
    box.setFont(bench->font());
    QLabel probe(&box);
    probe.setFont(DisplayFaceFont(11));
    probe.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // WidthFor measures the widest catalogue name in a sunken panel like the cells; adding back
    // the 4-pixel inset gives the cell width that both frames size from.
    const int cellWidth = WidthFor(kCellWidth - 4, &probe, {WidestName(probe.fontMetrics())}) + 4;
    // Three columns of cells with 10-pixel gaps plus 14 for the frame: at a cell of 126 that is
    // 422 pixels.
    bench->setGeometry(8, 8, 3 * (cellWidth + 10) + 14, kDetailsTop + kChartSize + 12);
    for (int j = 0; j < kBenchCells; ++j) {
        // Cells fill a column first: j / kBenchColumn picks the column, j % kBenchColumn the row,
        // so with five per column cell 7 sits in column 1, row 2.
        const QRect cell(10 + (j / kBenchColumn) * (cellWidth + 10), kRowsTop + (j % kBenchColumn) * kRowStep, cellWidth,
                         kCellHeight);
        // The marker is made first and the name label is inset 4 pixels over it, so a picked cell
        // shows a coloured strip at its left.
        Elected[j] = new QLabel(bench);
        Elected[j]->setGeometry(cell);
        SetBackground(Elected[j], kMarkColour);
        Elected[j]->hide();
        NameSection[j] = new ClickLabel(bench);
        NameSection[j]->setGeometry(cell.adjusted(4, 0, 0, 0));
        NameSection[j]->setFont(DisplayFaceFont(11));
        NameSection[j]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        NameSection[j]->setCursor(Qt::PointingHandCursor);
        connect(NameSection[j], &ClickLabel::clicked, this, [this, j] { ClickBench(j); });
    }
    // Bench details keep their labels in place with no heading labels of their own.
    bench_ = MakeDetails(bench, 10, kDetailsTop, true);
    // The scroll arrows sit at the frame's right, 10 pixels in, their bottom level with the
    // chart's.
    const int scrollX = bench->width() - 2 * 40 - 10;
    BenchBack = SmallButton(QStringLiteral("◀"), bench, {scrollX, kDetailsTop + kChartSize - 28, 40, 28});
    BenchOn = SmallButton(QStringLiteral("▶"), bench, {scrollX + 40, kDetailsTop + kChartSize - 28, 40, 28});
    BenchBack->setToolTip(tr("控え選手の前の列"));
    BenchOn->setToolTip(tr("控え選手の次の列"));
    connect(BenchBack, &QPushButton::clicked, this, [this] { ScrollBench(-1); });
    connect(BenchOn, &QPushButton::clicked, this, [this] { ScrollBench(1); });

    auto* regulars = new QGroupBox(tr("レギュラー"), this);
    regulars->setFont(DisplayFont(11));
    // The arrows stand right of the name cells.
    const int arrowsX = 116 + cellWidth + 34;
    // The regulars frame matches the bench's height and takes the width up to the arrows plus 64.
    regulars->setGeometry(bench->geometry().right() + 10, 8, arrowsX + 64, bench->height());
    for (int n = 1; n <= kLineUpPositions; ++n) {
        const int y = kRowsTop + (n - 1) * kRowStep;
        auto* caption = new QLabel(tr("%1番手").arg(n), regulars);
        caption->setGeometry(10, y, 54, kCellHeight);
        caption->setFont(DisplayFont(11));
        // ChangeKey, RNameSection and RElected are indexed by position 1..5; element 0 stays null.
        ChangeKey[n] = SmallButton(QStringLiteral("←→"), regulars, {66, y, 44, kCellHeight});
        connect(ChangeKey[n], &QPushButton::clicked, this, [this, n] { Swap(n); });
        const QRect cell(116, y, cellWidth + 16, kCellHeight);
        RElected[n] = new QLabel(regulars);
        RElected[n]->setGeometry(cell);
        SetBackground(RElected[n], kMarkColour);
        RElected[n]->hide();
        RNameSection[n] = new ClickLabel(regulars);
        RNameSection[n]->setGeometry(cell.adjusted(4, 0, 0, 0));
        RNameSection[n]->setFont(DisplayFaceFont(11));
        RNameSection[n]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        RNameSection[n]->setCursor(Qt::PointingHandCursor);
        connect(RNameSection[n], &ClickLabel::clicked, this, [this, n] { ClickPosition(n); });
    }
    // ↑ and ↓ stand beside the second and fourth rows.
    Up = SmallButton(QStringLiteral("↑"), regulars, {arrowsX, kRowsTop + kRowStep, 48, 40});
    Down = SmallButton(QStringLiteral("↓"), regulars, {arrowsX, kRowsTop + 3 * kRowStep - 8, 48, 40});
    connect(Up, &QPushButton::clicked, this, &RegurarSetWin::MoveUp);
    connect(Down, &QPushButton::clicked, this, &RegurarSetWin::MoveDown);
    // The regulars' details get heading labels beside their values.
    regulars_ = MakeDetails(regulars, 10, kDetailsTop, false);

    Command1 = new QPushButton(tr("決定"), this);
    Command1->setFont(DisplayFont(12));
    // Tab focus only, so clicking 決定 leaves the keyboard focus on the dialog.
    Command1->setFocusPolicy(Qt::TabFocus);
    Command1->setAutoDefault(false);
    Command1->setGeometry(regulars->geometry().right() - 110, bench->geometry().bottom() + 10, 110, 36);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    Advice = new QPushButton(tr("おすすめ(&A)"), this);
    Advice->setFont(DisplayFont(11));
    Advice->setAutoDefault(false);
    Advice->setGeometry(Command1->geometry().left() - 130, Command1->geometry().top(), 120, 36);
    Advice->setAccessibleName(tr("おすすめのオーダー"));
    Advice->setToolTip(tr("試合の見込みから、一番勝てる5人とその順番にします"));
    connect(Advice, &QPushButton::clicked, this, &RegurarSetWin::AdviseLineUp);

    setFixedSize(regulars->geometry().right() + 9, Command1->geometry().bottom() + 10);
    setFocusPolicy(Qt::StrongFocus);
    // The window keeps the focus it opens with, where the arrows walk the
    // bench; the ring stands on the bench cell they are at.
    setFocus();
    // Maps a bench name cell into dialog coordinates, for both the focus ring and the key cells.
    const auto benchCell = [this](int j) {
        const QLabel* cell = NameSection[static_cast<size_t>(j)];
        return QRect(cell->mapTo(this, QPoint(0, 0)), cell->size());
    };
    // The ring rect is computed from board_.BenchCell on each use, so it follows the board, not
    // the widget focus.
    RingAroundCell(this, [this, benchCell] {
        const int out = kFocusRingOutset;
        return benchCell(board_.BenchCell).adjusted(-out, -out, out, out);
    });
    // The bench cells are the ones those arrows reach.
    new KeyCells(this, kBenchCells, benchCell);
    // The positions are a list of their own that Tab reaches: the arrows
    // there pick the regular that ↑ and ↓ move.
    auto* positions = KeyChooser::OverCells(regulars, regulars->title(),
                                            {RNameSection.begin() + 1, RNameSection.end()},
                                            [this](int i) { ClickPosition(i + 1); }, KeyChooser::Arrows::Take,
                                            KeyChooser::Enter::Pass);
    // The chooser counts from 0 and the positions from 1, hence the -1 here and the +1 in its
    // click.
    positions->SetCurrent([this] { return board_.RegularCell - 1; });
    // On the buttons the arrows still walk the bench, as everywhere else in the window.
    for (QPushButton* b : findChildren<QPushButton*>()) b->installEventFilter(this);

    // The board is opened after every control exists, because ShowBoard writes into all of them.
    board_ = OpenLineUp(app_.game.Saves);
    ShowBoard();
}

// Labels narrower than 100 pixels hold the grade values and are pushed 84 pixels right to follow
// their captions; age, type and condition start beside the chart.
RegurarSetWin::Details RegurarSetWin::MakeDetails(QWidget* frame, int x, int y, bool captioned) {
    Details d;
    d.graph = new HexaGraph(frame);
    d.graph->setGeometry(x, y, kChartSize, kChartSize);
    const int lx = x + kChartSize + 8;
    auto add = [&](int i, int ly, int lw) {
        auto* l = new QLabel(frame);
        l->setGeometry(lx + (lw < 100 ? 84 : 0), ly, lw, 20);
        d.labels[static_cast<size_t>(i)] = l;
    };
    add(kAge, y, 160);
    add(kType, y + 22, 160);
    add(kCondition, y + 44, 160);
    const QString captions[] = {tr("サーブ"), tr("ストローク"), tr("　粘り")};
    const int grades[] = {kServe, kStroke, kTenacity};
    for (int k = 0; k < 3; ++k) {
        auto* caption = new QLabel(captions[k], frame);
        caption->setGeometry(lx, y + 70 + 20 * k, 84, 20);
        add(grades[k], y + 70 + 20 * k, 30);
        d.labels[static_cast<size_t>(grades[k])]->setFont(DisplayFaceFont(11, true));
    }
    if (!captioned) {
        // The regulars' values stand beside captions of their own.
        const QString heads[] = {tr("年齢"), tr("タイプ"), tr("状態")};
        for (int k = 0; k < 3; ++k) {
            auto* head = new QLabel(heads[k], frame);
            head->setGeometry(lx, y + 22 * k, 56, 20);
            // Moves each value 58 pixels right, beside its heading.
            d.labels[static_cast<size_t>(k == 0 ? kAge : k == 1 ? kType : kCondition)]->move(lx + 58, y + 22 * k);
        }
    }
    return d;
}

// Force reads the bench panel and RF the regulars' panel.
QLabel* RegurarSetWin::Force(int i) const { return IsDetail(i) ? bench_.labels[static_cast<size_t>(i)] : nullptr; }
QLabel* RegurarSetWin::RF(int i) const { return IsDetail(i) ? regulars_.labels[static_cast<size_t>(i)] : nullptr; }

// All six labels are cleared first, so a null shown leaves them empty with the chart hidden.
void RegurarSetWin::ShowDetails(Details& d, const LineUpDetails* shown) {
    d.graph->setVisible(shown != nullptr);
    for (int i : {kAge, kType, kCondition, kServe, kStroke, kTenacity}) d.labels[static_cast<size_t>(i)]->clear();
    if (!shown) return;
    d.graph->MakeGraph(shown->levels);
    d.labels[kAge]->setText(Qs(shown->age));
    d.labels[kType]->setText(Qs(shown->type));
    d.labels[kCondition]->setText(Qs(shown->condition));
    const int grades[] = {kServe, kStroke, kTenacity};
    // The three grades go in the order serve, stroke, tenacity, paired with kRatingCaptions by
    // that order.
    for (size_t k = 0; k < 3; ++k) ShowGrade(d.labels[static_cast<size_t>(grades[k])], shown->grades[k], kRatingCaptions[k]);
}

void RegurarSetWin::ShowBoard() {
    const SaveData& s = app_.game.Saves;
    for (int j = 0; j < kBenchCells; ++j) {
        NameSection[j]->setText(Qs(BenchCellName(s, board_, j)));
        // A marker shows only when a bench cell has been picked and it is this one.
        Elected[j]->setVisible(board_.BenchChosen && j == board_.BenchCell);
    }
    for (int n = 1; n <= kLineUpPositions; ++n) {
        RNameSection[n]->setText(Qs(RegularCellName(s, n)));
        // A vacant position shows no marker even when it is the current one.
        RElected[n]->setVisible(n == board_.RegularCell && !PositionVacant(s, n));
        ChangeKey[n]->setEnabled(Offered(CanSwapIntoPosition(s, board_, n)));
    }
    Up->setEnabled(Offered(CanMoveUp(board_)));
    Down->setEnabled(Offered(CanMoveDown(board_)));
    // Only a bench longer than its cells scrolls.
    const bool scrolls = CanScrollBench(s, board_, -1) || CanScrollBench(s, board_, 1);
    BenchBack->setVisible(scrolls);
    BenchOn->setVisible(scrolls);
    BenchBack->setEnabled(CanScrollBench(s, board_, -1));
    BenchOn->setEnabled(CanScrollBench(s, board_, 1));

    // BenchMap turns the visible cell into a slot; a cell mapped to kSpareSlot shows no details.
    const int16_t benchSlot = board_.BenchMap[static_cast<size_t>(board_.BenchCell)];
    LineUpDetails details;
    if (board_.BenchChosen && benchSlot != kSpareSlot) details = BenchDetails(s, benchSlot);
    ShowDetails(bench_, board_.BenchChosen && benchSlot != kSpareSlot ? &details : nullptr);
    LineUpDetails regular;
    // The regulars' details are filled only for an occupied position; a vacant one clears the
    // panel.
    if (!PositionVacant(s, board_.RegularCell)) regular = RegularDetails(s, RegularSlot(s, board_.RegularCell));
    ShowDetails(regulars_, PositionVacant(s, board_.RegularCell) ? nullptr : &regular);
}

// Each handler below follows one pattern: the line-up function changes board_ and the save data
// and returns whether anything changed, and only then is every control redrawn.
void RegurarSetWin::ClickBench(int cell) {
    if (SelectBenchCell(app_.game.Saves, board_, cell)) ShowBoard();
}

void RegurarSetWin::ClickPosition(int position) {
    if (SelectPosition(app_.game.Saves, board_, position)) ShowBoard();
}

void RegurarSetWin::Swap(int position) {
    if (SwapIntoPosition(app_.game.Saves, board_, position)) ShowBoard();
}

// On a match day the advice is for today's match code, otherwise for the code careful::TargetCode
// picks; ArrangeLineUp writes it into the board and the save, so the redraw runs unconditionally.
void RegurarSetWin::AdviseLineUp() {
    SaveData& s = app_.game.Saves;
    const int code = IsMatchDay(s) ? TodaysMatchCode(s) : careful::TargetCode(s);
    careful::ArrangeLineUp(s, board_, careful::BestLineUp(s, code));
    ShowBoard();
}

void RegurarSetWin::MoveUp() {
    if (rm::MoveUp(app_.game.Saves, board_)) ShowBoard();
}

void RegurarSetWin::MoveDown() {
    if (rm::MoveDown(app_.game.Saves, board_)) ShowBoard();
}

void RegurarSetWin::ScrollBench(int direction) {
    if (rm::ScrollBench(app_.game.Saves, board_, direction)) ShowBoard();
}

// The dialog's close waits on CloseLineUp's answer.
bool RegurarSetWin::MayClose() { return CloseLineUp(app_.game); }

// Arrow keys pressed on any push button go to keyPressEvent and are consumed, so a button does not
// move the focus with them; other keys and events pass on.
bool RegurarSetWin::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down: keyPressEvent(k); return true;
            default: break;
        }
    }
    return PlacedDialog::eventFilter(watched, e);
}

// The window sees every key: the arrows move over the bench, Enter and Escape
// are 決定. With no bench player picked yet, the first arrow (or Space) picks
// the cell the keyboard stands on, as a click there would: the arrows alone
// only move a choice already made.
void RegurarSetWin::keyPressEvent(QKeyEvent* e) {
    // Every key is accepted here, so none propagates to the parent.
    e->accept();
    const bool arrow = e->key() == Qt::Key_Left || e->key() == Qt::Key_Up || e->key() == Qt::Key_Right ||
                       e->key() == Qt::Key_Down;
    // Space, or an arrow before any bench pick, selects the cell under the ring as a click would,
    // and the key does nothing more.
    if ((arrow && !board_.BenchChosen) || e->key() == Qt::Key_Space) {
        ClickBench(board_.BenchCell);
        MoveFocusRing();
        return;
    }
    switch (e->key()) {
        case Qt::Key_Left: BenchArrowKey(app_.game.Saves, board_, ArrowKey::Left); break;
        case Qt::Key_Up: BenchArrowKey(app_.game.Saves, board_, ArrowKey::Up); break;
        case Qt::Key_Right: BenchArrowKey(app_.game.Saves, board_, ArrowKey::Right); break;
        case Qt::Key_Down: BenchArrowKey(app_.game.Saves, board_, ArrowKey::Down); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // Escape accepts like Enter instead of rejecting the dialog.
        case Qt::Key_Escape: accept(); return;
        default: return;
    }
    // Redrawn after every arrow, whether or not the board moved, and the ring is moved to the
    // current cell.
    ShowBoard();
    MoveFocusRing();
}

}  // namespace rm::ui
