/*
 * Tests the status child windows inside the game's frame: each opens and closes by number, shows
 * its date, weather, funds and week texts, and keeps its visibility and place in SystemSaves. Each
 * test builds a FrameFixture and calls Open to get the frame. Some tests then close the frame,
 * call Discard and Open again, to check what the next game reads back. Visibility flags are
 * indexed by window number minus 20, and stored positions are pixels times 15. The clock tests
 * drive the date window's Tick directly or let its timer run.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <map>

#include "frame_fixture.h"
#include "ui/date_window.h"
#include "ui/this_week_window.h"

using namespace rm;
using rm::test::FrameFixture;

// Each slot builds its own FrameFixture, so no window state carries over between tests;
// fundsTurnRedBelowZero runs once for each row its _data slot adds.
class StatusWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyChildWindowOpensClosesAndKeepsItsPlace();
    void dateWindowText();
    void fundsTurnRedBelowZero_data();
    void fundsTurnRedBelowZero();
    void weekWindowShowsPracticeAndEvent();
    void closedByUserStaysClosed();
    void leftOpenReopensWithNextGame();
    void damagedPlacesComeBackIntoTheFrame();
    void closingDateWindowStopsClock();
    void hourOfClockRefreshesStatus();
    void firstPlacesOnTheFirstFrame();
};

// Walks every status window the game has so far; later windows join the walk
// with their row in the window table.
void StatusWindowsTest::everyChildWindowOpensClosesAndKeepsItsPlace() {
    FrameFixture f;
    auto* frame = f.Open();
    int walked = 0;
    for (int n = ui::kFirstChildWindow; n <= ui::kLastChildWindow; ++n) {
        // Flags begin at window 20, so the week window's flag is the one the later tests read as
        // FormVisible[6].
        const size_t flag = static_cast<size_t>(n - 20);
        // A number with no row in the window table must not open, and its flag stays false.
        if (!f.windows.HasChild(n)) {
            QVERIFY(!frame->OpenChild(n));
            QCOMPARE(f.game.SystemSaves.FormVisible[flag], kFalse);
            continue;
        }
        ++walked;
        const QString name = QString::number(n);
        ui::ChildWindow* w = frame->OpenChild(n);
        QVERIFY2(w && w->Number() == n, qPrintable(name));
        QCOMPARE(f.game.SystemSaves.FormVisible[flag], kTrue);
        QMdiSubWindow* sub = frame->ChildFrameOf(n);
        QVERIFY2(!sub->windowTitle().isEmpty(), qPrintable(name));
        QVERIFY2(sub->isVisible(), qPrintable(name));
        // The move is in pixels, but the saved place is in units of 15 per pixel: window 25 moved
        // to x 55 is stored as 825.
        sub->move(30 + n, 40 + n);
        sub->close();
        QVERIFY2(!frame->Child(n), qPrintable(name));
        QCOMPARE(f.game.SystemSaves.FormVisible[flag], kFalse);
        QCOMPARE(f.game.SystemSaves.FormPosition[0][static_cast<size_t>(n)], (30 + n) * 15);

        // Reopening reads the stored place back, so the window returns to the pixel spot it was
        // moved to.
        frame->OpenChild(n);
        QCOMPARE(frame->ChildFrameOf(n)->pos(), QPoint(30 + n, 40 + n));
    }
    // Requiring two walked windows keeps an empty window table from passing the loop unchecked.
    QVERIFY(walked >= 2);
}

void StatusWindowsTest::dateWindowText() {
    FrameFixture f;
    f.game.Saves.Wilds.WeatherData = 2;
    f.game.Saves.Wilds.TimesDate = 14;
    QCOMPARE(ui::DateSuchiText(f.game.Saves), std::string("1年目\r\n4月1週\r\n天気 雨天  午後"));

    auto* frame = f.Open();
    ui::HomeWin* home = frame->Home();
    QVERIFY(home);
    QCOMPARE(frame->ChildFrameOf(ui::kHomeWin)->windowTitle(), QStringLiteral("日付/天気/資金"));
    // The function's text breaks lines with \r\n and the label's with \n, so the two strings are
    // not compared with each other.
    QCOMPARE(home->DateSuchi(0)->text(), QStringLiteral("1年目\n4月1週\n天気 雨天  午後"));
    QCOMPARE(home->DateSuchi(0)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Nothing is cut off: every label gets the room its text needs.
    for (int i = 0; i < 2; ++i) {
        const QLabel* label = home->DateSuchi(i);
        QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
}

void StatusWindowsTest::fundsTurnRedBelowZero_data() {
    QTest::addColumn<int>("funds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Funds are counted in 万円: -1 shows as -1万円, 123456 splits into 12億 and 3456万, and zero shows
    // as 0円 with no 万.
    QTest::newRow("debt") << -1 << "資金 -1万円" << QColor(194, 0, 0);
    QTest::newRow("nothing") << 0 << "資金 0円" << QColor(0, 0, 0);
    QTest::newRow("rich") << 123456 << "資金 12億3456万円" << QColor(0, 0, 0);
}

void StatusWindowsTest::fundsTurnRedBelowZero() {
    QFETCH(int, funds);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    FrameFixture f;
    auto* frame = f.Open();
    // The funds change after the frame opens, so the label can only show them through RefreshAll
    // rereading the save.
    f.game.Saves.Shikin = funds;
    frame->RefreshAll();
    const QLabel* label = frame->Home()->DateSuchi(1);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
}

void StatusWindowsTest::weekWindowShowsPracticeAndEvent() {
    FrameFixture f;
    f.game.Saves.Wilds.DateData = 16;  // April week 4: the camp is chosen
    auto* frame = f.Open();
    // The week window is opened through its menu action rather than OpenChild, so that action's
    // wiring is covered as well.
    frame->Menus().WYotei->trigger();
    auto* week = static_cast<ui::ThisWeekWin*>(frame->Child(ui::kThisWeekWin));
    QVERIFY(week);
    QCOMPARE(frame->ChildFrameOf(ui::kThisWeekWin)->windowTitle(), QStringLiteral("今週の予定"));
    QCOMPARE(week->Yotei(0)->text(), QStringLiteral("練習"));
    QCOMPARE(week->Yotei(1)->text(), QStringLiteral("合宿地決定"));

    // Week 13 with diary kind 31 puts the championship in the first row and leaves nothing for the
    // second.
    f.game.Saves.Wilds.DateData = 13;
    f.game.Saves.DiaryCell(13).Kind = 31;
    frame->RefreshAll();
    QCOMPARE(week->Yotei(0)->text(), QStringLiteral("日本選手権"));
    QCOMPARE(week->Yotei(1)->text(), QStringLiteral("なし"));
}

void StatusWindowsTest::closedByUserStaysClosed() {
    FrameFixture f;
    auto* frame = f.Open();
    frame->Menus().WYotei->trigger();
    QMdiSubWindow* sub = frame->ChildFrameOf(ui::kThisWeekWin);
    sub->move(120, 45);
    QVERIFY(f.game.SystemSaves.FormVisible[6]);
    sub->close();
    QVERIFY(!frame->Child(ui::kThisWeekWin));
    QCOMPARE(f.game.SystemSaves.FormVisible[6], kFalse);
    // x is stored in row 0 and y in row 1, each times 15.
    QCOMPARE(f.game.SystemSaves.FormPosition[0][ui::kThisWeekWin], 120 * 15);
    QCOMPARE(f.game.SystemSaves.FormPosition[1][ui::kThisWeekWin], 45 * 15);

    // A refresh must not bring back a window the user closed.
    frame->RefreshAll();
    QVERIFY(!frame->Child(ui::kThisWeekWin));

    QVERIFY(frame->close());
    // The frame is closed and discarded before opening again, so the next game sees only what was
    // saved at closing.
    f.Discard();
    frame = f.Open();
    QVERIFY(!frame->Child(ui::kThisWeekWin));
    QVERIFY(frame->Home());  // the date window is always there
}

void StatusWindowsTest::leftOpenReopensWithNextGame() {
    FrameFixture f;
    auto* frame = f.Open();
    frame->Menus().WYotei->trigger();
    frame->ChildFrameOf(ui::kThisWeekWin)->move(200, 30);
    frame->ChildFrameOf(ui::kHomeWin)->move(10, 20);
    QVERIFY(frame->close());
    f.Discard();
    // Closing the frame itself leaves both flags set, so these windows count as left open.
    QCOMPARE(f.game.SystemSaves.FormVisible[6], kTrue);
    QCOMPARE(f.game.SystemSaves.FormVisible[2], kTrue);

    frame = f.Open();
    QVERIFY(frame->Child(ui::kThisWeekWin));
    QCOMPARE(frame->ChildFrameOf(ui::kThisWeekWin)->pos(), QPoint(200, 30));
    QCOMPARE(frame->ChildFrameOf(ui::kHomeWin)->pos(), QPoint(10, 20));
}

// A settings file of random bytes gives places far outside any screen; every
// status window must still be reachable inside the frame.
void StatusWindowsTest::damagedPlacesComeBackIntoTheFrame() {
    FrameFixture f;
    SystemData& sys = f.game.SystemSaves;
    const int32_t far[][2] = {{119814989, -1557258455}, {-26465726, 613376656}, {2044933053, 1445822214}};
    int k = 0;
    for (int n : {ui::kHomeWin, ui::kThisWeekWin, ui::kPrahoukokuWin}) {
        // Each window is marked visible, so the frame opens it at its damaged place.
        sys.FormVisible[static_cast<size_t>(n - 20)] = kTrue;
        sys.FormPosition[0][n] = far[k][0];
        sys.FormPosition[1][n] = far[k][1];
        ++k;
    }
    auto* frame = f.Open();
    // The viewport rectangle is in the area's own coordinates, the same ones a subwindow's
    // geometry uses.
    const QRect client = frame->ClientArea()->viewport()->rect();
    for (int n : {ui::kHomeWin, ui::kThisWeekWin, ui::kPrahoukokuWin}) {
        const QMdiSubWindow* sub = frame->ChildFrameOf(n);
        QVERIFY(sub);
        QVERIFY2(client.intersects(sub->geometry()), qPrintable(QString("window %1 lies outside").arg(n)));
        // Overlapping is not enough: the top-left corner itself must lie inside the viewport.
        QVERIFY(client.contains(sub->geometry().topLeft()));
    }
}

void StatusWindowsTest::closingDateWindowStopsClock() {
    FrameFixture f;
    auto* frame = f.Open();
    // Toolbar command 0 sets the clock running, and five ticks leave it partway through the hour
    // when the window closes.
    frame->RunToolbarCommand(0);
    for (int i = 0; i < 5; ++i) frame->Home()->Tick();
    frame->ChildFrameOf(ui::kHomeWin)->close();
    QVERIFY(!frame->ClockRunning());
    QCOMPARE(f.game.SystemSaves.FormVisible[2], kFalse);

    // With the clock stopped the game may be left again.
    f.screen.answers = {false};
    // The one scripted answer, false, declines the question asked on closing, so close fails and
    // exactly one question is recorded.
    QVERIFY(!frame->close());
    QCOMPARE(f.screen.questions.size(), size_t{1});

    // Reopening through the WHS action must give a fresh clock: no interval, tick zero and no
    // active timer.
    frame->Menus().WHS->trigger();
    ui::HomeWin* home = frame->Home();
    QVERIFY(home);
    QCOMPARE(home->Clock().intervalMs, 0);
    QCOMPARE(home->Clock().tick, int16_t{0});
    QVERIFY(!home->TimerActive());
}

void StatusWindowsTest::hourOfClockRefreshesStatus() {
    FrameFixture f;
    f.game.Saves.Wilds.TimesDate = 12;
    f.game.Saves.Shikin = 50;
    auto* frame = f.Open();
    ui::HomeWin* home = frame->Home();
    f.game.Saves.Shikin = -5;  // changed behind the windows' back
    // Twenty ticks are not yet an hour, so the hour stays 12 and the funds label still shows the
    // 50 read at opening.
    for (int i = 0; i < 20; ++i) home->Tick();
    QCOMPARE(f.game.Saves.Wilds.TimesDate, int16_t{12});
    QCOMPARE(home->DateSuchi(1)->text(), QStringLiteral("資金 50万円"));
    home->Tick();  // the 21st tick of a new date window ends the hour
    QCOMPARE(f.game.Saves.Wilds.TimesDate, int16_t{13});
    QCOMPARE(home->DateSuchi(1)->text(), QStringLiteral("資金 -5万円"));
    QVERIFY(home->DateSuchi(0)->text().endsWith(QStringLiteral("午後")));
    QVERIFY(frame->windowTitle().endsWith(QStringLiteral("資金 -5万円")));
    // The hour hand points at the whole hour, the minute hand at the top.
    const HandEnds whole = ClockHands(13, 0);
    QCOMPARE(home->Hands().hourX, whole.hourX);
    QCOMPARE(home->Hands().hourY, whole.hourY);
    // Only the minute hand's x is compared with what ClockHands(13, 0) gives.
    QCOMPARE(home->Hands().minuteX, whole.minuteX);

    // On its own timer the clock goes on from 翌週 and stops again at 6.
    f.game.Saves.Wilds.TimesDate = 4;
    frame->RunToolbarCommand(0);
    // QTRY keeps the event loop running while the timer fires, allowing up to 5 seconds to get
    // from hour 4 to hour 6.
    QTRY_COMPARE_WITH_TIMEOUT(f.game.Saves.Wilds.TimesDate, int16_t{6}, 5000);
    QVERIFY(!frame->ClockRunning());
    QVERIFY(!home->TimerActive());
}

QTEST_MAIN(StatusWindowsTest)
#include "status_windows_test.moc"

// Where the status windows first open, at their real sizes, on the frame at
// its first size (1024 x 720; the status area is what the menu bar and the
// toolbar leave of its height). The three every game opens and the three
// after them lie side by side; the results cover none of the three.
void StatusWindowsTest::firstPlacesOnTheFirstFrame() {
    FrameFixture f;
    auto* frame = f.Open();
    QCOMPARE(frame->height(), 720);
    const QRect area(0, 0, 1024, frame->ClientArea()->height());
    QVERIFY(area.height() >= 640);
    std::map<int, QRect> first;
    for (int n = ui::kFirstChildWindow; n <= ui::kLastChildWindow; ++n) {
        frame->OpenChild(n);
        // Each window's first place comes from its row in the window table, combined with the size
        // the window really has once it is open.
        first[n] = QRect(f.windows.FindChild(n)->firstPlace, frame->ChildFrameOf(n)->size());
        // Each window must lie wholly inside the area, not merely overlap it.
        QVERIFY2(area.contains(first[n]), qPrintable(QString::number(n)));
    }
    const int sideBySide[] = {ui::kHomeWin, ui::kTochiInfoWin, ui::kVisualWindow,
                              ui::kPrahoukokuWin, ui::kSensyuShosaiWin, ui::kThisWeekWin};
    // Each pair is checked in both orders; a == b skips a window against itself.
    for (int a : sideBySide)
        for (int b : sideBySide)
            QVERIFY2(a == b || !first[a].intersects(first[b]), qPrintable(QString("%1 and %2").arg(a).arg(b)));
    for (int n : {ui::kHomeWin, ui::kTochiInfoWin, ui::kVisualWindow})
        QVERIFY2(!first[ui::kGameSeisekiWin].intersects(first[n]), qPrintable(QString::number(n)));
}
