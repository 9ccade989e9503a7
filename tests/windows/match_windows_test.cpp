// The match windows: the line-up, the match window, the entry window and the
// results window, as the player meets them, and a match day through all of
// them in turn.
#include <QButtonGroup>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "../support/team.h"
#include "frame_fixture.h"
#include "japanese_shown.h"
#include "letter_ground.h"
#include "game/careful_manager.h"
#include "matches/match_day.h"
#include "matches/match_engine.h"
#include "matches/match_entry.h"
#include "matches/match_scoring.h"
#include "matches/match_state.h"
#include "matches/windows/pre_match_window.h"
#include "matches/windows/match_artwork.h"
#include "matches/windows/results_window.h"
#include "matches/windows/entry_window.h"
#include "matches/windows/match_window.h"
#include "matches/windows/line_up_window.h"
#include "players/name_catalogue.h"
#include "players/team_queries.h"
#include "ui/click_label.h"
#include "ui/language.h"
#include "ui/message_windows.h"
#include "ui/qt_screen.h"
#include "ui/screen_text.h"

using namespace rm;
using rm::test::HasJapanese;
using namespace rm::ui;
using rm::test::FrameFixture;

namespace {

constexpr int kToday = 13;  // 1年目 4月1週

// A fixture whose match-day windows are the game's own, opened through the
// window table; every message is only recorded.
struct MatchFixture : FrameFixture {
    explicit MatchFixture(int players = 6, int level = 150) {
        test::BuildTeam(game.Saves, {.players = players, .level = level});
        game.Saves.Wilds.DateData = kToday;
        game.Saves.Wilds.TimesDate = 9;
        screen.existing = {WindowId::MatchDay, WindowId::RegurarSetWin, WindowId::GameSetWin};
        screen.onOpen = [this](WindowId id) { windows.Open(id, app, nullptr); };
    }
    void Today(int code) { game.Saves.DiaryCell(kToday).Kind = static_cast<uint8_t>(code); }
};

QString LabelText(const QLabel* l) { return l->text(); }

// Answers each match-day window as a player in a hurry does: the pre-match
// screen by a click, the line-up by 決定, the match by the quick result.
class HurriedPlayer : public QObject {
public:
    HurriedPlayer() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &HurriedPlayer::Poll);
        timer_.start();
    }
    QStringList rounds;  // what each pre-match screen named
    QStringList shown;   // every label and button of the match windows as they opened
    QStringList captions;  // each match window's caption
    int lineUps = 0;
    int matches = 0;

private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == last_ || !w->isVisible()) return;
        last_ = w;
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] {
            if (!p) return;
            if (auto* before = qobject_cast<BeforeGame*>(p)) {
                rounds << before->GameKind->text() + " " + before->Pro->text();
                QTest::mouseClick(before, Qt::LeftButton);
            } else if (auto* lineUp = qobject_cast<RegurarSetWin*>(p)) {
                ++lineUps;
                lineUp->Command1->click();
            } else if (auto* match = qobject_cast<GameWindows*>(p)) {
                ++matches;
                captions << match->windowTitle();
                for (const QLabel* l : match->findChildren<QLabel*>()) shown << l->text();
                for (const QPushButton* b : match->findChildren<QPushButton*>()) shown << b->text();
                match->Command1->click();
            }
        });
    }
    QTimer timer_;
    QPointer<QWidget> last_;
};

// A match window that holds a call open as a message does: while it is open
// the timer goes on firing, and the test counts what reaches the engine.
class CallHeldOpen : public GameWindows {
public:
    using GameWindows::GameWindows;
    bool held = false;
    int drawnWhileHeld = 0;
    bool closedWhileHeld = false;

    void ShowCall(const Text& text) override {
        GameWindows::ShowCall(text);
        if (held) return;
        held = true;
        holding_ = true;
        QEventLoop loop;
        // What could come meanwhile: further ticks and the quick result.
        QTimer::singleShot(20, &loop, [this] {
            Tick();
            Tick();
            Command1->click();
            closedWhileHeld = !isVisible();
        });
        QTimer::singleShot(120, &loop, &QEventLoop::quit);
        loop.exec();
        holding_ = false;
    }
    void DrawCourt() override {
        if (holding_) ++drawnWhileHeld;
        GameWindows::DrawCourt();
    }

private:
    bool holding_ = false;
};

// Gathers what the widget it watches has repainted.
class PaintWatch : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

class MatchWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
    }
    void cleanup() { UseLanguage(Language::kJapanese); }

    // ---- line-up ----

    void lineUpOfFiveHasNoBenchButReorders() {
        MatchFixture f(5);
        RegurarSetWin w(f.app);
        QCOMPARE(w.windowTitle(), QStringLiteral("レギュラーを決めてください"));
        for (int j = 0; j < kBenchCells; ++j) QVERIFY(w.NameSection[j]->text().isEmpty());
        for (int n = 1; n <= 5; ++n) QVERIFY2(!w.ChangeKey[n]->isEnabled(), "nobody on the bench to swap in");
        QVERIFY(!w.Up->isEnabled());
        QVERIFY(w.Down->isEnabled());
        QVERIFY(!w.BenchBack->isVisibleTo(&w) && !w.BenchOn->isVisibleTo(&w));

        const QString first = w.RNameSection[1]->text();
        const QString second = w.RNameSection[2]->text();
        w.Down->click();
        QCOMPARE(w.RNameSection[1]->text(), second);
        QCOMPARE(w.RNameSection[2]->text(), first);
        QCOMPARE(f.game.Saves.Players[0].Regular, 2);
        QVERIFY(w.RElected[2]->isVisibleTo(&w) && !w.RElected[1]->isVisibleTo(&w));
        QVERIFY(w.Up->isEnabled());
        w.ClickPosition(5);
        QVERIFY(!w.Down->isEnabled());
    }

    // おすすめ puts up the careful manager's five for today's match in its
    // order; it is a named button the keyboard reaches (Alt+A), and the player
    // may change the line-up after it.
    void lineUpAdvice() {
        MatchFixture f(7);
        SaveData& s = f.game.Saves;
        s.Players[0] = test::AllLevels(60);
        s.Players[0].NameNum = {1, 1};
        s.Players[0].Regular = 1;
        s.Players[6] = test::AllLevels(200);
        s.Players[6].NameNum = {7, 7};
        f.Today(13);
        RegurarSetWin w(f.app);
        w.show();
        QVERIFY(!w.Advice->accessibleName().isEmpty());
        QVERIFY(w.Advice->focusPolicy() & Qt::TabFocus);
        const std::array<int, 5> wanted = careful::BestLineUp(s, 13);
        QCOMPARE(w.Advice->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
        w.Advice->click();
        for (int pos = 1; pos <= 5; ++pos)
            QCOMPARE(int(RegularSlot(s, pos)), wanted[static_cast<size_t>(pos - 1)]);
        QCOMPARE(s.Players[0].Regular, int16_t(0));  // the weakest sits out
        QVERIFY(s.Players[6].Regular != 0);
        QCOMPARE(w.RNameSection[1]->text(), QString::fromStdString(PlayerFullName(s, wanted[0])));
        w.ClickPosition(1);
        w.Down->click();  // and the player's own changes still work
        QCOMPARE(int(RegularSlot(s, 2)), wanted[0]);
    }

    void detailsOfTheSelectedPlayers() {
        MatchFixture f(7);
        f.game.Saves.Players[5].Trouble = 3;  // the first on the bench, injured
        f.game.Saves.Players[0].Point[kPosition] = 1;
        RegurarSetWin w(f.app);
        QCOMPARE(w.Force(RegurarSetWin::kCondition)->text(), QStringLiteral("状態　ケガ"));
        QVERIFY(w.Force(RegurarSetWin::kAge)->text().startsWith(QStringLiteral("年齢 ")));
        QVERIFY(w.Force(RegurarSetWin::kType)->text().startsWith(QStringLiteral("タイプ　")));
        QCOMPARE(w.RF(RegurarSetWin::kType)->text(), QStringLiteral("前衛"));
        QCOMPARE(w.RF(RegurarSetWin::kCondition)->text(), QStringLiteral("普通"));
        QVERIFY(w.RF(RegurarSetWin::kAge)->text().endsWith(QStringLiteral("歳")));
        QVERIFY(!w.Force(RegurarSetWin::kServe)->text().isEmpty());
    }

    void vacancyRefusesToCloseUntilFilled() {
        MatchFixture f(7);
        f.game.Saves.Players[2].Regular = 0;  // position 3 left vacant
        RegurarSetWin w(f.app);
        w.show();
        QCOMPARE(w.RNameSection[3]->text(), QStringLiteral(" "));
        for (auto close : {+[](RegurarSetWin& x) { x.Command1->click(); },
                           +[](RegurarSetWin& x) { QTest::keyClick(&x, Qt::Key_Escape); },
                           +[](RegurarSetWin& x) { x.close(); }}) {
            f.screen.messages.clear();
            close(w);
            QVERIFY(w.isVisible());
            QCOMPARE(f.screen.messages.size(), size_t{1});
            QCOMPARE(f.screen.messages[0].text, std::string("レギュラーを\r\n５人決めてください。"));
            QCOMPARE(f.screen.messages[0].fontSize, 14);
        }
        // The bench now shows slots 2, 5, 6; cell 1 holds slot 5.
        w.ClickBench(1);
        const QString chosen = w.NameSection[1]->text();
        w.ChangeKey[3]->click();
        QCOMPARE(w.RNameSection[3]->text(), chosen);
        QCOMPARE(f.game.Saves.Players[5].Regular, 3);
        f.screen.messages.clear();
        w.Command1->click();
        QVERIFY(!w.isVisible());
        QVERIFY(f.screen.messages.empty());
    }

    // The refusal as the player sees it, in the game's own message window:
    // told once, and the window goes on taking clicks afterwards.
    void refusalMessageIsToldOnce() {
        MatchFixture f(20);
        f.game.Saves.Players[4].Regular = 0;
        QtScreen real(60000);
        real.SetApp(&f.app);
        f.game.SetScreen(real);
        RegurarSetWin w(f.app);
        w.show();
        int messages = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* m = dynamic_cast<MeSForm*>(QApplication::activeModalWidget()); m && m->isVisible()) {
                ++messages;
                m->Command1->click();
            }
        });
        poll.start(10);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(messages, 1);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.BenchOn, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(messages, 1);
        QCOMPARE(w.Board().BenchTop, 5);
        f.game.SetScreen(f.screen);
    }

    void arrowKeysMoveOverTheBench() {
        MatchFixture f(20);
        RegurarSetWin w(f.app);
        w.show();
        QCOMPARE(w.Board().BenchCell, 0);
        for (int i = 0; i < 4; ++i) QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(w.Board().BenchCell, 4);
        QTest::keyClick(&w, Qt::Key_Down);  // the top of the second column
        QCOMPARE(w.Board().BenchCell, 5);
        QVERIFY(w.Elected[5]->isVisibleTo(&w) && !w.Elected[4]->isVisibleTo(&w));
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(w.Board().BenchCell, 10);
        QTest::keyClick(&w, Qt::Key_Right);  // nothing further: fifteen fit
        QCOMPARE(w.Board().BenchCell, 10);
        QTest::keyClick(&w, Qt::Key_Up);
        QCOMPARE(w.Board().BenchCell, 9);
    }

    // Twenty players and a vacancy leave sixteen on the bench: the bench
    // scrolls by a column to show the sixteenth.
    void sixteenthBenchPlayerIsReached() {
        MatchFixture f(20);
        f.game.Saves.Players[4].Regular = 0;
        RegurarSetWin w(f.app);
        w.show();
        QVERIFY(w.BenchOn->isVisible() && w.BenchOn->isEnabled());
        QVERIFY(!w.BenchBack->isEnabled());
        const QString sixteenth = QString::fromStdString(PlayerFullName(f.game.Saves, 19));
        for (int j = 0; j < kBenchCells; ++j) QVERIFY(w.NameSection[j]->text() != sixteenth);
        w.BenchOn->click();
        QCOMPARE(w.NameSection[10]->text(), sixteenth);
        QVERIFY(w.BenchBack->isEnabled() && !w.BenchOn->isEnabled());
        w.ClickBench(10);
        w.ChangeKey[5]->click();
        QCOMPARE(f.game.Saves.Players[19].Regular, 5);
        // The same by keys: Right from the third column scrolls the bench.
        f.game.Saves.Players[19].Regular = 0;
        RegurarSetWin keys(f.app);
        keys.show();
        QTest::keyClick(&keys, Qt::Key_Right);
        QTest::keyClick(&keys, Qt::Key_Right);
        QCOMPARE(keys.Board().BenchTop, 0);
        QTest::keyClick(&keys, Qt::Key_Right);
        QCOMPARE(keys.Board().BenchTop, 5);
        QCOMPARE(keys.NameSection[10]->text(), sixteenth);
    }

    // ---- match window ----

    void matchWindowOpensWithItsLabels() {
        MatchFixture f;
        f.Today(10);
        f.game.SystemSaves.GameSpeed = 0;  // a fresh installation
        f.game.Saves.TeamName = "湖畔クラブ";
        MatchState m;
        GameWindows w(f.app, m);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(f.game.SystemSaves.GameSpeed, 50);
        QCOMPARE(w.MatchSpeed(), 50);
        QVERIFY(w.Option1(50)->isChecked());
        // The keyboard starts on the speed in use, not on the first button.
        QCOMPARE(w.focusWidget(), w.Option1(50));
        QCOMPARE(w.Option1(3)->text(), QStringLiteral("高速"));
        QCOMPARE(w.Option1(20)->text(), QStringLiteral("速い"));
        QCOMPARE(w.Option1(50)->text(), QStringLiteral("普通"));
        QCOMPARE(w.GameTimer.interval(), 50);
        QCOMPARE(w.GameTimer.timerType(), Qt::PreciseTimer);

        using W = GameWindows;
        QCOMPARE(LabelText(w.Suchi(W::kCompetition)), QStringLiteral("春季大会"));
        QCOMPARE(LabelText(w.Suchi(W::kRound)), QStringLiteral("一回戦"));
        QCOMPARE(LabelText(w.Suchi(W::kBoutNumber)), QStringLiteral("1人目"));
        QCOMPARE(LabelText(w.Suchi(W::kVs)), QStringLiteral("VS"));
        // Our side carries our own name.
        QCOMPARE(LabelText(w.Suchi(W::kOurTeam)), QStringLiteral("湖畔クラブ"));
        QCOMPARE(LabelText(w.Suchi(W::kTheirTeam)), QStringLiteral("相手チーム"));
        QCOMPARE(LabelText(w.Suchi(W::kServeCaption)), QStringLiteral("サーブ"));
        QCOMPARE(LabelText(w.Suchi(W::kOurGamesCaption)), QStringLiteral("Games"));
        QCOMPARE(LabelText(w.Suchi(W::kTheirGamesCaption)), QStringLiteral("Games"));
        QCOMPARE(LabelText(w.Suchi(W::kOurName)), QString::fromStdString(PlayerFullName(f.game.Saves, 0)));
        QVERIFY(!LabelText(w.Suchi(W::kTheirName)).isEmpty());
        for (int i : {W::kOurBouts, W::kTheirBouts, W::kOurGames, W::kTheirGames, W::kOurPoints, W::kTheirPoints})
            QCOMPARE(LabelText(w.Suchi(i)), QStringLiteral("0"));
        QCOMPARE(LabelText(w.Suchi(W::kOurPosition)), QStringLiteral("後衛"));
        QCOMPARE(LabelText(w.Suchi(W::kOurServe)).left(4), QStringLiteral("サーブ　"));
        QCOMPARE(LabelText(w.Suchi(W::kOurStroke)).left(6), QStringLiteral("ストローク　"));
        QCOMPARE(LabelText(w.Suchi(W::kTheirTenacity)).left(3), QStringLiteral("粘り　"));
        // The user's player serves first: "←" shown, "→" hidden.
        QVERIFY(m.UsServing);
        QVERIFY(w.Suchi(W::kWeServe)->isVisibleTo(&w));
        QVERIFY(!w.Suchi(W::kTheyServe)->isVisibleTo(&w));
        QVERIFY(!w.HanteiLab->isVisibleTo(&w));
        // The caption names the match, as a taskbar shows it.
        QCOMPARE(w.windowTitle(), QStringLiteral("春季大会　一回戦"));
        // Nothing is cut off.
        for (const QLabel* l : w.findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
            QVERIFY2(w.rect().contains(l->geometry()), qPrintable(l->text()));
        }
        w.Command1->click();
    }

    // The longest names a team can have take a smaller type on our side, in
    // both languages, and none is cut.
    void longTeamNamesFitOurSide() {
        for (Language language : {Language::kJapanese, Language::kEnglish}) {
            QVERIFY(UseLanguage(language));
            const std::string endless(200, 'W');  // a name has no limit but its file's
            for (const std::string& name : {std::string("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ"), std::string("Lakeside Tennis Club North"), endless}) {
                MatchFixture f;
                f.Today(10);
                f.game.Saves.TeamName = name;
                MatchState m;
                GameWindows w(f.app, m);
                const QLabel* ours = w.Suchi(GameWindows::kOurTeam);
                const QString whole = QString::fromStdString(name);
                QVERIFY2(ours->fontMetrics().horizontalAdvance(ours->text()) <= ours->width(), name.c_str());
                QVERIFY(ours->font().pointSizeF() >= 8);
                QCOMPARE(ours->accessibleName(), whole);
                if (name == endless) {
                    // Past the smallest type, its end gives way and the whole is a tooltip away.
                    QVERIFY(ours->text().endsWith(QChar(0x2026)));
                    QCOMPARE(ours->toolTip(), whole);
                } else {
                    QCOMPARE(ours->text(), whole);
                    QVERIFY(ours->font().pointSizeF() < 13);
                }
                w.Command1->click();
            }
        }
        // A short name keeps the heading's size.
        QVERIFY(UseLanguage(Language::kJapanese));
        MatchFixture f;
        f.Today(10);
        f.game.Saves.TeamName = "湖";
        MatchState m;
        GameWindows w(f.app, m);
        QCOMPARE(w.Suchi(GameWindows::kOurTeam)->font().pointSizeF(),
                 w.Suchi(GameWindows::kTheirTeam)->font().pointSizeF());
        w.Command1->click();
    }

    // The point labels show the winning point through the result message.
    void decidedMatchKeepsItsLastPoint() {
        MatchFixture f;
        f.Today(1);
        MatchState m;
        GameWindows w(f.app, m);
        using W = GameWindows;
        // Two bouts and two games won; then 40–15 and the deciding point.
        for (int b = 1; b <= 2; ++b) m.Sides[0].BoutGames[b] = 3;
        m.CurrentBout = 3;
        m.Sides[0].BoutGames[3] = 2;
        m.Sides[0].Points = 3;
        m.Sides[1].Points = 1;
        m.HitterIsUs = true;
        m.ShotKind = kRallyShot;
        {
            MatchStepGuard step(m);
            AwardPoint(f.game, m);
        }
        QVERIFY(m.closed);
        QVERIFY(!f.screen.messages.empty());
        QCOMPARE(f.screen.messages[0].caption, std::string("おめでとう！"));
        QCOMPARE(w.Suchi(W::kOurPoints)->text(), QStringLiteral("Game"));
        QCOMPARE(w.Suchi(W::kTheirPoints)->text(), QStringLiteral("15"));
        QCOMPARE(w.Suchi(W::kOurGames)->text(), QStringLiteral("3"));
    }

    // Players of level 210 are graded A (cyan) in all three ratings: the
    // grades read on the window's pale ground.
    void gradesReadOnTheMatchGround() {
        MatchFixture f(6, 210);
        f.Today(1);
        MatchState m;
        GameWindows w(f.app, m);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.GameTimer.stop();
        using W = GameWindows;
        for (int i : {W::kOurServe, W::kOurStroke, W::kOurTenacity}) {
            const QLabel* l = w.Suchi(i);
            QVERIFY2(l->text().endsWith(QStringLiteral("A")), qPrintable(l->text()));
            const QColor letter = l->palette().color(QPalette::WindowText);
            QVERIFY2(test::Contrast(letter, test::GroundBehind(&w, l)) >= 3, qPrintable(l->text()));
        }
        w.Command1->click();
    }

    // The first match of a new installation runs at 普通; 高速 chosen in it is
    // where the next match starts.
    void speedChosenIsKeptForTheNextMatch() {
        MatchFixture f;
        f.Today(1);
        {
            MatchState m;
            GameWindows w(f.app, m);
            w.show();
            w.Option1(3)->click();
            QCOMPARE(w.GameTimer.interval(), 3);
            QCOMPARE(f.game.SystemSaves.GameSpeed, 50);  // kept only as the window closes
            w.Command1->click();
            QVERIFY(m.closed);
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(f.game.SystemSaves.GameSpeed, 3);
        QCOMPARE(f.game.Saves.Wilds.TimesDate, 16);
        f.Today(1);
        MatchState m;
        GameWindows next(f.app, m);
        QCOMPARE(next.MatchSpeed(), 3);
        QVERIFY(next.Option1(3)->isChecked());
        next.Command1->click();
    }

    void closeBoxIsRefusedButTheDayMovesOn() {
        MatchFixture f;
        f.Today(1);
        f.game.SystemSaves.GameSpeed = 50;
        MatchState m;
        GameWindows w(f.app, m);
        w.show();
        w.Option1(20)->click();
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(f.game.Saves.Wilds.TimesDate, 16);
        QCOMPARE(f.game.SystemSaves.GameSpeed, 20);
        QVERIFY(!m.closed);
        // Keys neither close it nor take the quick result.
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.isVisible() && !m.closed);
        // The match goes on under the timer.
        const int16_t bout = m.CurrentBout;
        QTRY_VERIFY_WITH_TIMEOUT(m.RallyOn || m.PauseTicks > 0, 2000);
        QCOMPARE(m.CurrentBout, bout);
        w.Command1->click();
        QVERIFY(!w.isVisible());
    }

    void quickResultEndsTheMatchAndTellsIt() {
        MatchFixture f(6, 255);
        f.Today(1);
        MatchState m;
        GameWindows w(f.app, m);
        w.show();
        w.Command1->click();
        QVERIFY(m.closed);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.GameTimer.isActive());
        QCOMPARE(f.game.Saves.Games[0].Wins, 1);
        QVERIFY(!f.screen.messages.empty());
        QCOMPARE(f.screen.messages[0].caption, std::string("おめでとう！"));
        // The scoreboard under the message is the final one: a line-up of
        // 255 against Lv.1 takes every bout, so the third decided it 3–0.
        using W = GameWindows;
        QCOMPARE(LabelText(w.Suchi(W::kOurBouts)), QStringLiteral("3"));
        QCOMPARE(LabelText(w.Suchi(W::kTheirBouts)), QStringLiteral("0"));
        QCOMPARE(LabelText(w.Suchi(W::kBoutNumber)), QStringLiteral("3人目"));
        QCOMPARE(LabelText(w.Suchi(W::kOurGames)), QStringLiteral("3"));
        QCOMPARE(LabelText(w.Suchi(W::kTheirGames)), QStringLiteral("0"));
    }

    // A new bout stands its two figures on a fresh court during the pause,
    // and the window shows them at once, not only when the ball next moves.
    void newBoutIsShownOnAFreshCourt() {
        MatchFixture f;
        f.Today(1);
        f.game.SystemSaves.GameSpeed = 3;
        MatchState m;
        GameWindows w(f.app, m);
        const QRect court(kMatchCourtAt, kMatchCourtPicture.size());
        const QImage atStart = w.Surface().copy(court);  // bout 1: both at their serve lanes
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY_WITH_TIMEOUT(m.RallyOn && m.ShotFrame > 3, 3000);
        w.GameTimer.stop();
        QCoreApplication::processEvents();
        QVERIFY(w.Surface().copy(court) != atStart);

        PaintWatch watch;
        w.installEventFilter(&watch);
        while (m.CurrentBout == 1) AddBoutGame(f.game, m, 0);
        // All of the court but the call over it, which paints itself.
        QVERIFY(w.HanteiLab->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT((QRegion(court) - watch.painted - w.HanteiLab->geometry()).isEmpty(), 500);
        // Bout 2 starts as bout 1 did: the user's player serves from lane -1.
        QCOMPARE(w.Surface().copy(court), atStart);
        w.Command1->click();
    }

    // The figures stand on the court from the start; the rally moves them.
    void rallyIsDrawnOnTheCourt() {
        MatchFixture f;
        f.Today(1);
        f.game.SystemSaves.GameSpeed = 3;
        MatchState m;
        GameWindows w(f.app, m);
        const QRect court(120, 175, 360, 270);
        const QImage plain = MatchSheet().copy(kMatchCourtPicture).convertToFormat(QImage::Format_RGB32);
        const QImage atStart = w.Surface().copy(court);
        QVERIFY(atStart != plain);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(m.RallyOn && m.ShotFrame > 3, 3000);
        QVERIFY(w.Surface().copy(court) != atStart);
        // Outside the court the surface keeps its plain ground.
        QCOMPARE(w.Surface().pixel(5, 460), w.Surface().pixel(590, 170));
        w.Command1->click();
    }

    // While a step of the match waits on the screen, the timer keeps firing
    // but no tick starts another step.
    void noTickWhileAStepWaits() {
        MatchFixture f;
        f.Today(1);
        f.game.SystemSaves.GameSpeed = 3;
        MatchState m;
        CallHeldOpen w(f.app, m);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.held, 5000);
        QCOMPARE(w.drawnWhileHeld, 0);
        QVERIFY(!w.closedWhileHeld);
        QVERIFY(!m.closed);
        // Once the step is over, both work again.
        const int16_t frame = m.ShotFrame;
        const int16_t pause = m.PauseTicks;
        w.Tick();
        QVERIFY(m.ShotFrame != frame || m.PauseTicks != pause);
        w.Command1->click();
        QVERIFY(m.closed);
    }

    // ---- a whole match day ----

    void preMatchScreenClosesByItself() {
        MatchFixture f;
        f.Today(20);
        BeforeGame w(f.app);
        QCOMPARE(w.GameKind->text(), QStringLiteral("関東選抜"));
        QCOMPARE(w.Pro->text(), QStringLiteral("一回戦"));
        QVERIFY(w.windowTitle().isEmpty());
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(5000, &w, [&w] { w.done(QDialog::Rejected); });
        QCOMPARE(w.exec(), int(QDialog::Accepted));
        QVERIFY(t.elapsed() >= 1900);
    }

    // A strong team wins the spring first round and plays the second round
    // the same day in windows shown again; the semi-final waits a week.
    void sameDayRoundsAreShownAgain() {
        MatchFixture f(6, 255);
        f.Today(10);
        HurriedPlayer player;
        MatchDayCheck(f.game);
        QCOMPARE(player.rounds, (QStringList{QStringLiteral("春季大会 一回戦"), QStringLiteral("春季大会 二回戦")}));
        QCOMPARE(player.lineUps, 2);
        QCOMPARE(player.matches, 2);
        QCOMPARE(f.game.Saves.Wilds.TimesDate, 16);
        QCOMPARE(f.game.Saves.DiaryCell(kToday + 1).Kind, 12);
        QCOMPARE(f.game.Saves.Games[1].Wins, 2);
    }

    // ---- entry ----

    void entryWindowOnANewGame() {
        MatchFixture f;
        SaveData& s = f.game.Saves;
        s.Games[kDistrictCup].Matchble = s.Games[kDistrictCup].Always = kTrue;
        GameSetWin w(f.app);
        QCOMPARE(w.windowTitle(), QStringLiteral("試合申込み"));
        QCOMPARE(w.PraFre->title(), QStringLiteral("練習試合　　0(回)/10(回中)"));
        QCOMPARE(w.CanGame->text(), QStringLiteral("来週は練習試合が可能です｡"));
        QVERIFY(w.PGCom[0]->isChecked());
        QCOMPARE(w.SelectedLevel(), 0);
        for (int i = 0; i < 5; ++i) QVERIFY(w.PGCom[static_cast<size_t>(i)]->isEnabled());
        QCOMPARE(w.PGCom[5]->text(), QStringLiteral("Lv.Max"));
        QVERIFY(!w.PGCom[5]->isEnabled());
        QVERIFY(w.Command1->isEnabled());
        QCOMPARE(w.GameKind[1]->text(), QStringLiteral("地区大会を辞退する"));
        QCOMPARE(w.Zyokenn[1]->text(), QStringLiteral("常時出場中"));
        QVERIFY(w.GameKind[1]->isEnabled());
        const char* captions[] = {"", "", "関東選抜に申込む", "日本選手権に申込む", "ワールドテニスに申込む"};
        for (int k = 2; k <= 4; ++k) {
            QCOMPARE(w.GameKind[static_cast<size_t>(k)]->text(), QString::fromUtf8(captions[k]));
            QVERIFY(!w.GameKind[static_cast<size_t>(k)]->isEnabled());
        }
        QCOMPARE(w.Zyokenn[2]->text(), QStringLiteral("条件　春・秋季大会でベスト4"));
    }

    void bookingAPracticeMatch() {
        MatchFixture f;
        SaveData& s = f.game.Saves;
        GameSetWin w(f.app);
        w.show();
        w.PGCom[2]->click();
        QCOMPARE(w.SelectedLevel(), 2);
        f.screen.answers = {false};
        w.Command1->click();
        QVERIFY(w.isVisible());
        QCOMPARE(s.DiaryCell(kToday + 1).Kind, 0);
        w.Command1->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(s.DiaryCell(kToday + 1).Kind, 3);
        QCOMPARE(f.screen.questions.back().text, std::string("来週練習試合を\r\n行いますか？"));

        // Next week is taken now: the window says so and offers no booking.
        GameSetWin again(f.app);
        QCOMPARE(again.CanGame->text(), QStringLiteral("来週はすでに予定が入って\nいるので試合はできません。"));
        QVERIFY(!again.Command1->isEnabled());
    }

    void enteringAndWithdrawing() {
        MatchFixture f;
        SaveData& s = f.game.Saves;
        s.Games[kKantoCup].Matchble = kTrue;
        s.Games[kDistrictCup].Matchble = s.Games[kDistrictCup].Always = kTrue;
        GameSetWin w(f.app);
        w.show();
        QVERIFY(w.GameKind[2]->isEnabled());
        w.GameKind[2]->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.screen.questions.back().text, std::string("6月3週に関東選抜を\r\n行います。よろしいですか？"));
        QCOMPARE(s.DiaryCell(23).Kind, 20);  // week 23 of the year, this season

        GameSetWin withdraw(f.app);
        withdraw.show();
        f.screen.answers = {false};
        withdraw.GameKind[1]->click();
        QVERIFY(withdraw.isVisible());
        QCOMPARE(s.Games[kDistrictCup].Always, kTrue);
        withdraw.GameKind[1]->click();
        QVERIFY(!withdraw.isVisible());
        QCOMPARE(s.Games[kDistrictCup].Always, kFalse);
    }

    // ---- results ----

    void resultsWindowShowsOneCategoryAtATime() {
        MatchFixture f;
        SaveData& s = f.game.Saves;
        s.Games[0] = {3, 1, 430, kTrue, kFalse};
        s.Games[1].Wins = 2;
        s.Games[5] = {5, 1, 430, kFalse, kFalse};
        auto* frame = f.Open();
        QVERIFY(frame->Menus().WSS->isEnabled());
        frame->Menus().WSS->trigger();
        auto* w = qobject_cast<GameSeisekiWin*>(frame->Child(kGameSeisekiWin));
        QVERIFY(w);
        QCOMPARE(frame->ChildFrameOf(kGameSeisekiWin)->windowTitle(), QStringLiteral("試合情報"));
        const char* tabs[] = {"練習", "地区", "関東", "全国", "海外", "総合"};
        for (int j = 0; j < 6; ++j) QCOMPARE(w->Junle[static_cast<size_t>(j)]->text(), QString::fromUtf8(tabs[j]));
        // 総合 first, marked by its pale red.
        QCOMPARE(w->Seiseki[1]->text(), QStringLiteral("成績 5勝 1敗"));
        QVERIFY(w->Junle[5]->autoFillBackground() && !w->Junle[0]->autoFillBackground());
        QTest::mouseClick(w->Junle[0], Qt::LeftButton);
        QCOMPARE(w->Seiseki[0]->text(), QStringLiteral("賞金　430万円"));
        QCOMPARE(w->Seiseki[1]->text(), QStringLiteral("成績 3勝 1敗"));
        QCOMPARE(frame->ResultsCategory, 0);
        QVERIFY(w->Junle[0]->autoFillBackground() && !w->Junle[5]->autoFillBackground());
        // The refresh shows the same category again, as the record now stands.
        s.Games[0].Lose = 2;
        frame->RefreshAll();
        QCOMPARE(w->Seiseki[1]->text(), QStringLiteral("成績 3勝 2敗"));
        QTest::mouseClick(w->Junle[1], Qt::LeftButton);
        QCOMPARE(w->Seiseki[0]->text(), QStringLiteral("賞金　0円"));
        QCOMPARE(w->Seiseki[1]->text(), QStringLiteral("成績 2勝 0敗"));
    }

    // ---- in English ----

    // A match day in English: the pre-match screens, the match window and
    // the messages speak English, both sides' names romanised, and each
    // sentence takes its places in the English order.
    void aMatchDayInEnglish() {
        QVERIFY(UseLanguage(Language::kEnglish));
        MatchFixture f(6, 255);
        f.Today(10);
        f.game.Saves.TeamName = "Harbour Aces";
        HurriedPlayer player;
        MatchDayCheck(f.game);
        QCOMPARE(player.rounds, (QStringList{QStringLiteral("District Cup (spring) Round 1"), QStringLiteral("District Cup (spring) Round 2")}));
        QCOMPARE(player.matches, 2);
        QCOMPARE(player.captions,
                 (QStringList{QStringLiteral("District Cup (spring), Round 1"), QStringLiteral("District Cup (spring), Round 2")}));
        QVERIFY(player.shown.contains(QStringLiteral("Harbour Aces")));
        QVERIFY(!player.shown.contains(QStringLiteral("Zelcanore")));
        QVERIFY(player.shown.contains(QStringLiteral("Opponents")));
        QVERIFY(player.shown.contains(QStringLiteral("Bout 1")));
        for (const QString& t : player.shown) QVERIFY2(!HasJapanese(t), qPrintable(t));
        QStringList said;
        for (const Text& t : f.screen.texts) said << ScreenText(t);
        // Then the office's word on the sponsors.
        QCOMPARE(said.mid(0, 6), (QStringList{QStringLiteral("District Cup (spring)\nRound 1\nWon!"), QStringLiteral("Congratulations!"),
                                    QStringLiteral("District Cup (spring)\nRound 2\nWon!"), QStringLiteral("Congratulations!"),
                                    QStringLiteral("You can now enter the Kanto Select!"),
                                    QStringLiteral("Congratulations!")}));

        // The entry question puts the date after the competition.
        SaveData& s = f.game.Saves;
        s.Games[kKantoCup].Matchble = kTrue;
        f.screen.texts.clear();
        f.screen.answers = {false};
        QVERIFY(!EnterCompetition(f.game, kKantoCup));
        QCOMPARE(Shown(f.screen.texts.at(0)), QStringLiteral("Play the Kanto Select in June week 3?"));
        QCOMPARE(Japanese(f.screen.texts.at(0)), std::string("6月3週に関東選抜を\r\n行います。よろしいですか？"));
    }

    // The line-up shows the catalogue's names as they read, in cells wide
    // enough for them; back in Japanese it is the window it always was.
    void lineUpInEnglish() {
        MatchFixture f;
        const int japaneseWidth = RegurarSetWin(f.app).width();
        QVERIFY(UseLanguage(Language::kEnglish));
        RegurarSetWin w(f.app);
        QVERIFY(w.width() > japaneseWidth);
        const TennisPlayer& first = f.game.Saves.Players[static_cast<size_t>(RegularSlot(f.game.Saves, 1))];
        QCOMPARE(w.RNameSection[1]->text(), QString::fromStdString(RomanisedName(first.NameNum[0], first.NameNum[1])));
        for (const QLabel* l : w.findChildren<QLabel*>()) QVERIFY2(!HasJapanese(l->text()), qPrintable(l->text()));
        QCOMPARE(w.windowTitle(), QStringLiteral("Choose your regulars"));
    }

    // The longest English headings and calls stand in their labels, in the
    // match window and on the pre-match screen.
    void matchHeadingsFitInEnglish() {
        QVERIFY(UseLanguage(Language::kEnglish));
        using W = GameWindows;
        auto fits = [](const QLabel* l) {
            QVERIFY2(!HasJapanese(l->text()), qPrintable(l->text()));
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        };
        for (int code : {16, 33, 43, 44}) {
            MatchFixture f;
            f.Today(code);
            BeforeGame before(f.app);
            fits(before.GameKind);
            fits(before.Pro);
            MatchState m;
            GameWindows w(f.app, m);
            for (int i : {W::kCompetition, W::kRound, W::kBoutNumber}) fits(w.Suchi(i));
            w.ShowCall(ShotCallText(kDoubleFault));
            fits(w.HanteiLab);
            // The longest point call, in every language: it was cut to "euc".
            m.Sides[0].Points = m.Sides[1].Points = kDeuce;
            w.ShowPoints(m);
            QCOMPARE(w.Suchi(W::kOurPoints)->text(), QStringLiteral("Deuce"));
            fits(w.Suchi(W::kOurPoints));
            fits(w.Suchi(W::kTheirPoints));
            // An advantage with its arrow, on either side.
            for (int side : {0, 1}) {
                m.Sides[0].Points = side == 0 ? kAdvantage : kDeuce;
                m.Sides[1].Points = side == 0 ? kDeuce : kAdvantage;
                w.ShowPoints(m);
                QVERIFY(w.Suchi(side == 0 ? W::kOurPoints : W::kTheirPoints)->text().contains(QStringLiteral("Adv.")));
                fits(w.Suchi(W::kOurPoints));
                fits(w.Suchi(W::kTheirPoints));
            }
        }
    }
};

QTEST_MAIN(MatchWindowsTest)
#include "match_windows_test.moc"
