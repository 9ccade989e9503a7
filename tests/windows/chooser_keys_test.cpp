// The choosers made of clickable cells, walked by the keyboard: which cell a
// key leads to, what Space and Enter do, the player grid's plain arrows, the
// line-up's and the match's buttons in the Tab chain, the title's Enter, and
// the ring that shows where the keyboard is.
#include <QAccessible>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "frame_fixture.h"
#include "game/new_game.h"
#include "grounds/windows/land_overview_window.h"
#include "grounds/windows/land_selection.h"
#include "grounds/windows/map_window.h"
#include "matches/line_up.h"
#include "matches/windows/line_up_window.h"
#include "matches/windows/match_window.h"
#include "matches/match_state.h"
#include "matches/windows/results_window.h"
#include "players/team_queries.h"
#include "players/windows/camp_abroad_windows.h"
#include "players/windows/coach_points_window.h"
#include "players/windows/coach_window.h"
#include "players/windows/player_grid_window.h"
#include "players/windows/player_list_window.h"
#include "ui/focus_ring.h"
#include "ui/key_chooser.h"

using namespace rm;
using namespace rm::ui;
using rm::test::FrameFixture;

namespace {

// Keys pressed one after another on the widget that has the focus.
void Press(const std::vector<Qt::Key>& keys, QWidget* fallback) {
    for (Qt::Key k : keys) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : fallback, k);
    }
}

// Tab until the window's chooser has the focus, as a player would.
void TabToChooser(QWidget* window) {
    const KeyChooser* keys = window->findChild<KeyChooser*>();
    QVERIFY(keys);
    for (int i = 0; i < 40 && QApplication::focusWidget() != keys->Host(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), keys->Host());
}

// WCAG's relative luminance and contrast.
double Luminance(const QColor& c) {
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Walk {
    const char* name;
    std::vector<Qt::Key> keys;
    int expected;
};

// A new team: six players, the coach pool, no coach hired.
void NewTeam(FrameFixture& f) {
    NewGame(f.game);
    f.game.Saves.TeamName = "東京";
    f.game.Saves.YourName = "山田";
}

template <class W>
W* Shown(std::unique_ptr<QDialog>& holder, FrameFixture& f, WindowId id) {
    holder = f.windows.FindModal(id)->makeModal(f.app, nullptr);
    holder->show();
    holder->activateWindow();
    if (!QTest::qWaitForWindowActive(holder.get())) qWarning("window never active");
    return qobject_cast<W*>(holder.get());
}

}  // namespace

class ChooserKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetKeyboardInput(false); }

    // Ten cells in two columns of five, numbered along the rows, as the coach
    // list lays them out: the nearest cell that way, nothing past an edge.
    void neighbourInAGrid_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right along the row") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("down the column") << 0 << int(Qt::Key_Down) << 2;
        QTest::newRow("left back") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("up the right column") << 9 << int(Qt::Key_Up) << 7;
        QTest::newRow("past the top") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("past the right edge") << 5 << int(Qt::Key_Right) << 5;
        QTest::newRow("past the bottom") << 8 << int(Qt::Key_Down) << 8;
        QTest::newRow("a blank cell is stepped over") << 2 << int(Qt::Key_Down) << 6;
        QTest::newRow("not an arrow") << 4 << int(Qt::Key_Space) << 4;
    }
    void neighbourInAGrid() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        const auto cell = [](int i) { return QRect((i % 2) * 248, (i / 2) * 26, 240, 26); };
        const auto usable = [](int i) { return i != 4; };
        QCOMPARE(KeyChooser::Neighbour(from, key, 10, cell, usable), to);
    }

    // The coach list takes the focus when the window opens; the arrows pick,
    // Enter hires the coach picked (after the question).
    void coachListByKeys() {
        const std::vector<Walk> walks = {
            {"right", {Qt::Key_Right}, 1},
            {"down", {Qt::Key_Down}, 2},
            {"right and down", {Qt::Key_Right, Qt::Key_Down}, 3},
            {"end", {Qt::Key_End}, 9},
            {"end and home", {Qt::Key_End, Qt::Key_Home}, 0},
            {"up past the top", {Qt::Key_Up}, 0},
        };
        for (const Walk& w : walks) {
            FrameFixture f;
            NewTeam(f);
            std::unique_ptr<QDialog> holder;
            auto* win = Shown<ElectCoach>(holder, f, WindowId::ElectCoach);
            QCOMPARE(QApplication::focusWidget(), win->CoachLists);
            Press(w.keys, win);
            QVERIFY2(win->CoachLists->SelectedCell() == w.expected, w.name);
        }
        FrameFixture f;
        NewTeam(f);
        std::unique_ptr<QDialog> holder;
        auto* win = Shown<ElectCoach>(holder, f, WindowId::ElectCoach);
        Press({Qt::Key_Down, Qt::Key_Right}, win);
        const int16_t coach = win->CoachLists->ElectedCoach();
        f.screen.answers = {true};
        Press({Qt::Key_Return}, win);
        QCOMPARE(f.screen.questions.size(), size_t{1});
        QCOMPARE(HiredCoach(f.game.Saves), coach);
        QVERIFY(!win->isVisible());
    }

    // The coach points' and study abroad's name cells (four and five to a
    // column): the arrows pick a player, End the last one, empty cells are
    // passed over.
    void playerCellsByKeys() {
        const std::vector<Walk> walks = {
            {"down", {Qt::Key_Down}, 1},
            {"end", {Qt::Key_End}, 5},
            {"end and home", {Qt::Key_End, Qt::Key_Home}, 0},
            {"left past the edge", {Qt::Key_Left}, 0},
        };
        for (const Walk& w : walks) {
            FrameFixture f;
            NewTeam(f);
            std::unique_ptr<QDialog> holder;
            auto* points = Shown<HuriwakeWin>(holder, f, WindowId::HuriwakeWin);
            TabToChooser(points);
            Press(w.keys, points);
            QVERIFY2(points->SelectedSlot() == w.expected, w.name);
            holder.reset();
            auto* abroad = Shown<ChRyugaku>(holder, f, WindowId::ChRyugaku);
            TabToChooser(abroad);
            Press(w.keys, abroad);
            QVERIFY2(abroad->Choice().player == w.expected, w.name);
        }
        // Four to a column: Right goes to the fifth player, five to a column
        // it goes to the sixth.
        FrameFixture f;
        NewTeam(f);
        std::unique_ptr<QDialog> holder;
        auto* points = Shown<HuriwakeWin>(holder, f, WindowId::HuriwakeWin);
        TabToChooser(points);
        Press({Qt::Key_Right}, points);
        QCOMPARE(points->SelectedSlot(), 4);
        holder.reset();
        auto* abroad = Shown<ChRyugaku>(holder, f, WindowId::ChRyugaku);
        TabToChooser(abroad);
        Press({Qt::Key_Right}, abroad);
        QCOMPARE(abroad->Choice().player, 5);
    }

    // The player list: the arrows pick a row, End the last player's.
    void playerListByKeys() {
        FrameFixture f;
        NewTeam(f);
        std::unique_ptr<QDialog> holder;
        auto* win = Shown<PlayerListWindow>(holder, f, WindowId::PlayerSetWin);
        win->Rows->setFocus();
        Press({Qt::Key_Down, Qt::Key_Down}, win);
        QCOMPARE(win->Rows->State().row, 2);
        Press({Qt::Key_End}, win);
        QCOMPARE(win->Rows->State().row, CountPlayers(f.game.Saves) - 1);
        Press({Qt::Key_Home, Qt::Key_Up}, win);
        QCOMPARE(win->Rows->State().row, 0);
    }

    // The grid moves with the plain arrows while it has the focus (five
    // players a column), Enter and Space rest the player and wake him; on a
    // button the arrows are the button's. The keypad still moves it.
    void playerGridByKeys() {
        FrameFixture f;
        NewTeam(f);
        auto* frame = f.Open();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto* grid = qobject_cast<SensyuShosaiWin*>(frame->OpenChild(kSensyuShosaiWin));
        QVERIFY(grid);
        grid->setFocus();
        // Six players: slots 0 to 5, the sixth at the top of the second column.
        Press({Qt::Key_Down}, grid);
        QCOMPARE(grid->SelectedPlayer(), 1);
        Press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, grid);
        QCOMPARE(grid->SelectedPlayer(), 5);  // the grid runs down the columns
        Press({Qt::Key_Left}, grid);
        QCOMPARE(grid->SelectedPlayer(), 0);
        Press({Qt::Key_Up}, grid);
        QCOMPARE(grid->SelectedPlayer(), 0);
        Press({Qt::Key_Right}, grid);
        QCOMPARE(grid->SelectedPlayer(), 5);
        Press({Qt::Key_Right}, grid);  // slot 10 is empty
        QCOMPARE(grid->SelectedPlayer(), 5);

        const uint8_t rested = f.game.Saves.Players[5].Breaking;
        Press({Qt::Key_Return}, grid);
        QVERIFY(f.game.Saves.Players[5].Breaking != rested);
        Press({Qt::Key_Space}, grid);
        QCOMPARE(f.game.Saves.Players[5].Breaking, rested);

        QTest::keyClick(grid, Qt::Key_8, Qt::KeypadModifier);
        QCOMPARE(grid->SelectedPlayer(), 4);
        QPushButton* button = grid->findChildren<QPushButton*>().value(0);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Up);
        QCOMPARE(grid->SelectedPlayer(), 4);
    }

    // The results' tabs: a row the arrows walk, Home and End its ends.
    void resultsTabsByKeys() {
        FrameFixture f;
        NewTeam(f);
        auto* frame = f.Open();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto* results = qobject_cast<GameSeisekiWin*>(frame->OpenChild(kGameSeisekiWin));
        QVERIFY(results);
        results->ShowCategory(0);
        results->setFocus();
        const std::vector<std::pair<Qt::Key, int>> steps = {
            {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_End, 5},
            {Qt::Key_Right, 5}, {Qt::Key_Home, 0},  {Qt::Key_Down, 0},
        };
        for (auto [key, category] : steps) {
            QTest::keyClick(results, key);
            QCOMPARE(int(frame->ResultsCategory), category);
        }
    }

    // The land overview's plots: the arrows move without marking, Space
    // marks and unmarks, Enter is still the window's 閉じる.
    void landOverviewByKeys() {
        FrameFixture f;
        NewTeam(f);
        std::unique_ptr<QDialog> holder;
        auto* win = Shown<WholeTochiWin>(holder, f, WindowId::WholeTochiWin);
        win->Picture->setFocus();
        Press({Qt::Key_Right, Qt::Key_Down}, win);
        for (bool mark : Land(f.app).marks) QVERIFY(!mark);
        Press({Qt::Key_Space}, win);
        QVERIFY(Land(f.app).marks[4]);
        Press({Qt::Key_End, Qt::Key_Space, Qt::Key_Home, Qt::Key_Space, Qt::Key_Space}, win);
        QCOMPARE(Land(f.app).marks, (PlotMarks{false, false, false, false, true, false, false, false, true}));
        Press({Qt::Key_Return}, win);
        QVERIFY(!win->isVisible());
    }

    // The map: the arrows pick plots as a press does (three to a row), Enter
    // opens the land management window as two clicks do.
    void mapPlotsByKeys() {
        FrameFixture f;
        NewTeam(f);
        f.screen.existing = {WindowId::TochiWin};
        auto* frame = f.Open();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto* map = qobject_cast<VisualWindow*>(frame->OpenChild(kVisualWindow));
        QVERIFY(map);
        SelectPlot(Land(f.app), 0);
        map->setFocus();
        const std::vector<std::pair<Qt::Key, int>> steps = {
            {Qt::Key_Right, 1}, {Qt::Key_Down, 4}, {Qt::Key_Down, 7}, {Qt::Key_Down, 7}, {Qt::Key_Left, 6},
            {Qt::Key_Home, 0},  {Qt::Key_End, 8},
        };
        for (auto [key, plot] : steps) {
            QTest::keyClick(map, key);
            QCOMPARE(int(Land(f.app).SelectedPlot), plot);
        }
        QTest::keyClick(map, Qt::Key_Return);
        QCOMPARE(f.screen.opened, (std::vector<WindowId>{WindowId::TochiWin}));

        // A map made small scrolls to the plot the keys reach.
        frame->ChildFrameOf(kVisualWindow)->resize(300, 250);
        QCoreApplication::processEvents();
        QTest::keyClick(map, Qt::Key_Home);
        QCOMPARE(map->Yoko->value(), 0);
        QCOMPARE(map->Tate->value(), 0);
        QTest::keyClick(map, Qt::Key_End);
        QCOMPARE(int(Land(f.app).SelectedPlot), 8);
        QVERIFY(map->Yoko->value() > 0 && map->Tate->value() > 0);
        QTest::keyClick(map, Qt::Key_Home);
        QCOMPARE(map->Yoko->value(), 0);
        QCOMPARE(map->Tate->value(), 0);
    }

    // The line-up keeps its keys (the arrows walk the bench, Enter is 決定)
    // and its buttons join the Tab chain: on one of them the arrows still
    // walk the bench and Space presses it.
    void lineUpButtonsTakeTheFocus() {
        FrameFixture f;
        NewTeam(f);
        std::unique_ptr<QDialog> holder;
        auto* win = Shown<RegurarSetWin>(holder, f, WindowId::RegurarSetWin);
        QCOMPARE(QApplication::focusWidget(), win);
        QVERIFY(win->ChangeKey[1]->focusPolicy() & Qt::TabFocus);
        QVERIFY(win->Up->focusPolicy() & Qt::TabFocus);
        QVERIFY(win->Down->focusPolicy() & Qt::TabFocus);
        QVERIFY(win->Command1->focusPolicy() & Qt::TabFocus);

        const QString regularBefore = win->RNameSection[1]->text();
        win->ChangeKey[1]->setFocus();
        QTest::keyClick(win->ChangeKey[1], Qt::Key_Down);  // the bench's first player, picked
        QCOMPARE(QApplication::focusWidget(), win->ChangeKey[1]);
        const QString benchPlayer = win->NameSection[0]->text();
        QVERIFY(!benchPlayer.isEmpty());
        QTest::keyClick(win->ChangeKey[1], Qt::Key_Space);  // ←→
        QCOMPARE(win->RNameSection[1]->text(), benchPlayer);
        QVERIFY(win->RNameSection[1]->text() != regularBefore);
        QTest::keyClick(win->ChangeKey[1], Qt::Key_Return);  // 決定
        QVERIFY(!win->isVisible());
    }

    // The match's speeds and its quick result are in the Tab chain; Escape
    // and Enter still do nothing there.
    void matchButtonsTakeTheFocus() {
        FrameFixture f;
        NewTeam(f);
        MatchState m;
        GameWindows match(f.app, m);
        for (QPushButton* b : match.findChildren<QPushButton*>())
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->text()));
    }

    // Ink and halo 9:1 apart or more: on a ground between them one of the
    // two is at least 3:1 from it (3 x 3 = 9), whatever the ground.
    void focusRingStandsOutFromAnyGround() {
        QVERIFY(Contrast(kFocusRingInk, kFocusHalo) >= 9.0);
        // Worked by hand: ink luminance 0.0357, white 1.0, so 1.05 / 0.0857.
        QVERIFY(std::abs(Contrast(kFocusRingInk, kFocusHalo) - 12.25) < 0.05);
        QVERIFY(kFocusRingWidth >= 2 && kFocusHaloWidth >= 2);
    }

    // After a key the ring stands around the control with the focus, two
    // pixels of halo outside two of ink; a mouse press takes it away.
    void focusRingFollowsTheKeyboard() {
        FrameFixture f;
        NewTeam(f);
        std::unique_ptr<QDialog> holder;
        auto* win = Shown<ElectCoach>(holder, f, WindowId::ElectCoach);
        QVERIFY(!FocusRingShown());
        QTest::keyClick(win->CoachLists, Qt::Key_Tab);
        QTRY_VERIFY(FocusRingShown());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(qobject_cast<QPushButton*>(focus));
        const QRect control(focus->mapTo(win, QPoint(0, 0)), focus->size());
        const QRect ring = FocusRingInWindow();
        QCOMPARE(ring, control.adjusted(-4, -4, 4, 4));
        // A screen reader hears the control with the focus, not a nameless box around it.
        QAccessibleInterface* around = QAccessible::queryAccessibleInterface(focus->parentWidget());
        QVERIFY(around);
        const QRect ringOnScreen(win->mapToGlobal(ring.topLeft()), ring.size());
        for (int i = 0; i < around->childCount(); ++i) QVERIFY(around->child(i)->rect() != ringOnScreen);
        // Two pixels of white outside two of ink, on every side.
        const QImage shot = win->grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        const auto at = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * scale).rgb(); };
        for (int d : {0, 1}) {
            QCOMPARE(at(ring.left() + d, ring.center().y()), kFocusHalo.rgb());
            QCOMPARE(at(ring.right() - d, ring.center().y()), kFocusHalo.rgb());
            QCOMPARE(at(ring.center().x(), ring.top() + d), kFocusHalo.rgb());
            QCOMPARE(at(ring.center().x(), ring.bottom() - d), kFocusHalo.rgb());
        }
        for (int d : {2, 3}) {
            QCOMPARE(at(ring.left() + d, ring.center().y()), kFocusRingInk.rgb());
            QCOMPARE(at(ring.right() - d, ring.center().y()), kFocusRingInk.rgb());
            QCOMPARE(at(ring.center().x(), ring.top() + d), kFocusRingInk.rgb());
            QCOMPARE(at(ring.center().x(), ring.bottom() - d), kFocusRingInk.rgb());
        }

        // On the list, the ring is on the cell the keys are at.
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), win->CoachLists);
        QTest::keyClick(win->CoachLists, Qt::Key_Down);
        QTRY_COMPARE(FocusRingInWindow(), QRect(win->CoachLists->El[2]->mapTo(win, QPoint(0, 0)),
                                                win->CoachLists->El[2]->size()));

        QTest::mouseClick(win->CoachLists->El[3], Qt::LeftButton);
        QVERIFY(!FocusRingShown());
        QCOMPARE(win->CoachLists->SelectedCell(), 3);
    }
};

QTEST_MAIN(ChooserKeysTest)
#include "chooser_keys_test.moc"
