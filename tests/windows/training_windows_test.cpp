// The practice settings, the coach window and the coach-point window: what
// they show, what they enable and what they refuse.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../rules/scripted_screen.h"
#include "opening_screen.h"
#include "core/save_files.h"
#include "players/coaches.h"
#include "players/team_queries.h"
#include "ui/click_label.h"
#include "players/windows/coach_window.h"
#include "players/windows/coach_points_window.h"
#include "players/windows/practice_window.h"
#include "shell/window_catalogue.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;

namespace {

using test::OpeningScreen;

// Fore and Back read a widget's palette, so text and background colours are checked as set, not as
// painted.
QColor Fore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor Back(const QWidget* w) { return w->palette().color(QPalette::Window); }
// Of turns the game's Rgb into a QColor so GradeColor results compare directly with palette
// colours.
QColor Of(Rgb c) { return QColor(c.r, c.g, c.b); }

// Runs `answer` on the next modal window that opens.
void OnNextModal(std::function<void(QWidget*)> answer) {
    // A zero-delay timer fires only once the click that opens a modal window has entered that
    // window's event loop, so activeModalWidget then returns the new window; if none is open,
    // QVERIFY fails inside the lambda and answer is skipped.
    QTimer::singleShot(0, [answer] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        answer(w);
    });
}

}  // namespace

// init gives each test slot a fresh OpenedGame, so hires, menus and points changed by one test
// never reach the next.
class TrainingWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::OpenedGame> opened;
    // These three point into `opened` and become stale whenever init replaces it.
    OpeningScreen* screen = nullptr;
    Game* game = nullptr;
    AppContext* app = nullptr;

    SaveData& S() { return game->Saves; }

private slots:
    // The team has six players, and only the first five get a Regular rank, so row 5 shows "-".
    // PracMenu cycles 0 to 5, so row 3's menu index is 3. Coaches 1 to 10 take ability and salary
    // from CoachAbility and CoachSalary, and none is hired.
    void init() {
        opened = std::make_unique<test::OpenedGame>(5, "rm_training_windows");
        screen = &opened->screen;
        game = &opened->game;
        app = &opened->app;
        SaveData& s = S();
        s.Level = 3;
        s.Wilds.DateData = 13;  // April
        // The stored Age of -21 is expected to read as 22歳; players with an odd index hold 1 in
        // the eighth Point entry, and row 1 reads 前衛.
        for (int i = 0; i < 6; ++i) {
            TennisPlayer& p = s.Players[i];
            p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 1)};
            p.Age = -21;
            p.Point = {200, 30, 60, 90, 130, 160, 250, static_cast<int16_t>(i % 2), 0};
            p.Skill[0] = 200;
            p.PracMenu = static_cast<uint8_t>(i % 6);
            if (i < 5) p.Regular = static_cast<uint8_t>(i + 1);
        }
        for (int k = 1; k <= 10; ++k) {
            s.Coaches[k].NameNum = {static_cast<uint8_t>(k), static_cast<uint8_t>(k)};
            s.Coaches[k].Point[1] = CoachAbility(k);
            s.Coaches[k].PaySlary = CoachSalary(k);
        }
    }

    // Twenty rows exist and only as many as the team has players are visible. The height grows 24
    // per row: 91 + 6 × 24 + 12 = 247.
    void practiceRowsFollowTheTeam() {
        PracMenuWin w(*app);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(w.MenuSelect[i]->isVisibleTo(&w), i < 6);
            QCOMPARE(w.PlayerDataLab[PlayerDataIndex(i, kNameColumn)]->isVisibleTo(&w), i < 6);
        }
        QCOMPARE(w.height(), 91 + 6 * 24 + 12);
        QCOMPARE(w.PlayerDataLab[PlayerDataIndex(0, kNameColumn)]->text(), QString::fromStdString(PlayerFullName(S(), 0)));
        QCOMPARE(w.PlayerDataLab[PlayerDataIndex(0, kVolley)]->text(), QStringLiteral("S"));  // volley 250
        QCOMPARE(Fore(w.PlayerDataLab[PlayerDataIndex(0, kVolley)]), Of(GradeColor("S")));
        QCOMPARE(w.PlayerDataLab[PlayerDataIndex(0, kStamina)]->text(), QStringLiteral("F"));
        // A grade of F is drawn in grey rather than in its GradeColor.
        QCOMPARE(Fore(w.PlayerDataLab[PlayerDataIndex(0, kStamina)]), QColor(128, 128, 128));
        QCOMPARE(w.PlayerDataLab[PlayerDataIndex(1, kPositionColumn)]->text(), QString::fromUtf8("前衛"));
        QCOMPARE(w.PlayerDataLab[PlayerDataIndex(4, kRegularColumn)]->text(), QString::fromUtf8("5番手"));
        QCOMPARE(w.PlayerDataLab[PlayerDataIndex(5, kRegularColumn)]->text(), QStringLiteral("-"));
        QCOMPARE(w.PlayerDataAge[0]->text(), QString::fromUtf8("22歳"));
        QCOMPARE(w.MenuSelect[3]->currentIndex(), 3);

        // Level 3: six menus, 全員発展 disabled; the others always offered.
        QCOMPARE(w.MenuSelect[0]->count(), 6);
        const char* captions[] = {"全員基本", "全員スタ", "全員パワ", "全員技術", "全員敏捷", "全員シ・ボ", "全員発展"};
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(w.Command1[k]->text(), QString::fromUtf8(captions[k]));
            QCOMPARE(w.Command1[k]->isEnabled(), k != 6);
        }
        QCOMPARE(w.Command3->text(), QString::fromUtf8("選択"));
        // Command3 is enabled with date 13, April, and disabled with date 17, May.
        QVERIFY(w.Command3->isEnabled());  // April
        QVERIFY(w.Command4->isEnabled());
        QCOMPARE(w.Personal->text(), QString::fromUtf8("なし"));
        QCOMPARE(w.F->text(), QStringLiteral("-"));

        S().Level = 4;
        S().Wilds.DateData = 17;  // May
        PracMenuWin later(*app);
        QCOMPARE(later.MenuSelect[0]->count(), 7);
        QCOMPARE(later.MenuSelect[0]->itemText(6), QString::fromUtf8("発展練習"));
        QVERIFY(later.Command1[6]->isEnabled());
        QVERIFY(!later.Command3->isEnabled());
    }

    // A whole-team button changes only the combos. Command4 closes without writing them, while
    // Command2 copies the combo indices into PracMenu. Hiring coach 4 shows that coach's name and
    // a grade of D.
    void wholeTeamButtonIsPendingUntilOk() {
        S().Coaches[4].Elects = kTrue;
        {
            PracMenuWin w(*app);
            w.show();
            QCOMPARE(w.Personal->text(), QString::fromStdString(CoachFullName(S().Coaches[4])));
            QCOMPARE(w.F->text(), QStringLiteral("D"));
            w.Command1[2]->click();
            for (int i = 0; i < 6; ++i) QCOMPARE(w.MenuSelect[i]->currentIndex(), 2);
            w.Command4->click();
            QVERIFY(!w.isVisible());
            for (int i = 0; i < 6; ++i) QCOMPARE(int(S().Players[i].PracMenu), i % 6);
        }
        PracMenuWin w(*app);
        w.show();
        w.Command1[2]->click();
        w.Command2->click();
        QVERIFY(!w.isVisible());
        for (int i = 0; i < 6; ++i) QCOMPARE(int(S().Players[i].PracMenu), 2);
    }

    // With no coach hired, Command2, Command4, close() and Escape all leave the window open.
    // Command2 also raises the 12-point コーチ不在 message. Once a coach is elected, close() succeeds.
    void cannotLeaveWithoutACoach() {
        PracMenuWin w(*app);
        w.show();
        w.Command2->click();
        QVERIFY(w.isVisible());
        QCOMPARE(screen->messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(screen->messages[0].text), QString::fromUtf8("コーチを決めてください"));
        QCOMPARE(QString::fromStdString(screen->messages[0].caption), QString::fromUtf8("コーチ不在"));
        QCOMPARE(screen->messages[0].fontSize, 12);
        w.Command4->click();
        QVERIFY(w.isVisible());
        w.close();
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        for (int i = 0; i < 6; ++i) QCOMPARE(int(S().Players[i].PracMenu), i % 6);

        S().Coaches[2].Elects = kTrue;
        w.close();
        QVERIFY(!w.isVisible());
    }

    // MustConfirm disables Command4 and ignores Escape even when a coach is hired, so only
    // Command2 closes it.
    void newGameVariantIsLeftOnlyByOk() {
        PracMenuWin w(*app, nullptr, PracMenuWin::MustConfirm);
        w.show();
        QVERIFY(!w.Command4->isEnabled());
        S().Coaches[1].Elects = kTrue;
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.Command2->click();
        QVERIFY(!w.isVisible());
    }

    // screen->answers queues the reply to the contract question that ElectCoach asks before
    // hiring.
    void choosingACoachFromThePracticeSettings() {
        PracMenuWin w(*app);
        w.show();
        screen->answers = {true};
        OnNextModal([](QWidget* m) {
            auto* coach = qobject_cast<ElectCoach*>(m);
            QVERIFY(coach);
            // The grid opens with cell 0 selected, which holds coach 1 when nobody is hired.
            QCOMPARE(coach->CoachLists->ElectedCoach(), int16_t(1));  // cell 0 selected on opening
            coach->Command1->click();
        });
        w.Command3->click();
        QCOMPARE(HiredCoach(S()), int16_t(1));
        QCOMPARE(w.Personal->text(), QString::fromStdString(CoachFullName(S().Coaches[1])));
        // Coach 1's grade reads F, compared with D for coach 4 earlier.
        QCOMPARE(w.F->text(), QStringLiteral("F"));
        QCOMPARE(QString::fromStdString(screen->questions.at(0).text),
                 QString::fromStdString(CoachFullName(S().Coaches[1])) + QString::fromUtf8("さんと契約します。\r\nよろしいですか？"));
    }

    // The hired coach 4 is left out, so coaches 1 to 3 and 5 to 10 fill cells 0 to 8, and cell 9
    // stays blank. Cell 3 is therefore coach 5, whose salary reads 5000万円.
    void coachGridLeavesTheHiredCoachOut() {
        S().Coaches[4].Elects = kTrue;
        ElectCoach w(*app);
        CoachList& grid = *w.CoachLists;
        const int listed[9] = {1, 2, 3, 5, 6, 7, 8, 9, 10};
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(grid.CName[c]->text(), QString::fromStdString(Japanese(CoachGridName(S().Coaches[listed[c]]))));
        }
        QCOMPARE(grid.CName[0]->text(), QString::fromUtf8("田中拓也"));  // no space between the names
        QCOMPARE(grid.CName[9]->text(), QString());
        QCOMPARE(grid.CRank[9]->text(), QString());
        QCOMPARE(grid.CRank[8]->text(), QStringLiteral("S"));
        QCOMPARE(Fore(grid.CRank[8]), Of(GradeColor("S")));
        QCOMPARE(grid.CSala[3]->text(), QString::fromUtf8("5000万円"));
        QCOMPARE(grid.ElectedCoach(), int16_t(1));
        QVERIFY(grid.CoachNamePre[0]->isVisibleTo(&w));

        // Clicking the blank cell keeps the current selection rather than selecting nobody.
        QTest::mouseClick(grid.El[9], Qt::LeftButton);  // the blank cell
        QCOMPARE(grid.SelectedCell(), 0);
        QTest::mouseClick(grid.El[3], Qt::LeftButton);
        QCOMPARE(grid.ElectedCoach(), int16_t(5));
        QVERIFY(grid.CoachNamePre[3]->isVisibleTo(&w));
        QVERIFY(!grid.CoachNamePre[0]->isVisibleTo(&w));
        // Only the selected cell's name highlight is visible, and it uses a pink background.
        QCOMPARE(Back(grid.CoachNamePre[3]), QColor(255, 224, 224));

        w.show();
        screen->answers = {false};
        // A false answer to the contract question keeps coach 4 hired and leaves the window open.
        w.Command1->click();  // declined: nothing changes, the window stays
        QVERIFY(w.isVisible());
        QCOMPARE(HiredCoach(S()), int16_t(4));
        // The second confirm is expected to hire coach 5 and clear coach 4's Elects, leaving
        // exactly one hired coach.
        w.Command1->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(HiredCoach(S()), int16_t(5));
        QCOMPARE(int(S().Coaches[4].Elects), 0);
    }

    // Opened through game->OpenWindow, the window takes and stores its position in the table.
    // Command2 dismisses the current coach without asking, so screen->questions stays empty.
    void dismissingAndPlaces() {
        S().Coaches[7].Elects = kTrue;
        // Opened as the game opens it: its place comes from its row of the table.
        bool seen = false;
        OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<ElectCoach*>(m);
            QVERIFY(w);
            seen = true;
            QCOMPARE(w->Command2->text(), QString::fromUtf8("現在のコーチを解約"));
            QVERIFY(w->Command1->isDefault());
            w->move(30, 40);
            w->Command2->click();
        });
        game->OpenWindow(WindowId::ElectCoach);
        QVERIFY(seen);
        QCOMPARE(HiredCoach(S()), int16_t(0));
        QVERIFY(screen->questions.empty());
        // Positions are stored as pixels × 15, so (30, 40) becomes 450 and 600.
        QCOMPARE(game->SystemSaves.FormPosition[0][kElectCoach], 30 * 15);
        QCOMPARE(game->SystemSaves.FormPosition[1][kElectCoach], 40 * 15);
    }

    // A level of 250 costs 350 points to raise, so 349 points cannot buy it. The cost text stays
    // visible while the button is disabled.
    void coachPointsBuyLevels() {
        S().Players[1].Point[2] = 250;
        S().Wilds.CoachPoint = 349;
        HuriwakeWin w(*app);
        w.show();
        QCOMPARE(w.SelectedSlot(), 0);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(w.NameSection[i]->text(), i < 6 ? QString::fromStdString(PlayerFullName(S(), i)) : QString());
        // The two background colours tell regulars from the one player without a Regular rank.
        QCOMPARE(Back(w.NameSection[0]), QColor(203, 192, 255));  // a regular
        QCOMPARE(Back(w.NameSection[5]), QColor(255, 192, 192));
        QCOMPARE(w.UpButtons[1]->text(), QString::fromUtf8("↑:130P"));
        QVERIFY(w.UpButtons[1]->isEnabled());
        QVERIFY(!w.UpButtons[6]->isEnabled());  // 350 for a level of 250

        QTest::mouseClick(w.NameSection[1], Qt::LeftButton);
        // Clicking a name cell makes that player's card current: heading, levels, bars and cost
        // buttons.
        QCOMPARE(w.Force[card::kHeading]->text(), QString::fromUtf8("No.2　") + QString::fromStdString(PlayerFullName(S(), 1)));
        QCOMPARE(w.Force[card::Level(kPower)]->text(), QStringLiteral("250"));
        QCOMPARE(w.Bars->Levels()[1], int16_t(250));
        QCOMPARE(w.UpButtons[2]->text(), QString::fromUtf8("↑:350P"));
        QVERIFY(!w.UpButtons[2]->isEnabled());
        QCOMPARE(w.Force[card::kCoachPoints]->text(), QString::fromUtf8("ポイント　349P"));

        // Changing CoachPoint does not refresh the buttons by itself; SelectSlot(1) redraws them
        // for the new total.
        S().Wilds.CoachPoint = 350;
        w.SelectSlot(1);
        QVERIFY(w.UpButtons[2]->isEnabled());
        w.UpButtons[2]->click();
        // Buying costs exactly 350, leaving 0 points, and raises power from 250 to 251. The next
        // step still costs 350, so the button is disabled again.
        QCOMPARE(S().Players[1].Point[2], int16_t(251));
        QCOMPARE(S().Wilds.CoachPoint, int16_t(0));
        QCOMPARE(w.Force[card::Level(kPower)]->text(), QStringLiteral("251"));
        QCOMPARE(w.UpButtons[2]->text(), QString::fromUtf8("↑:350P"));
        QVERIFY(!w.UpButtons[2]->isEnabled());
        QCOMPARE(w.Force[card::kCoachPoints]->text(), QString::fromUtf8("ポイント　0P"));

        // An empty cell holds nobody: the click leaves the player shown.
        const QString heading = w.Force[card::kHeading]->text();
        // Cells 6, 12 and 19 are past the six players. Clicking them keeps slot 1, its card and
        // the Elected marker centred on cell 1.
        for (int empty : {6, 12, 19}) {
            QTest::mouseClick(w.NameSection[empty], Qt::LeftButton);
            QCOMPARE(w.SelectedSlot(), 1);
            QCOMPARE(w.Force[card::kHeading]->text(), heading);
            QCOMPARE(w.Force[card::Level(kPower)]->text(), QStringLiteral("251"));
            QCOMPARE(w.Elected->geometry().center(), w.NameSection[1]->geometry().center());
        }

        w.Command1->click();
        QVERIFY(!w.isVisible());
    }

    // At 255 the button stays enabled, but a click neither raises the level nor spends points.
    void levelAtTheCeilingCostsNothing() {
        S().Players[0].Point[6] = 255;
        S().Wilds.CoachPoint = 1000;
        HuriwakeWin w(*app);
        QVERIFY(w.UpButtons[6]->isEnabled());
        w.UpButtons[6]->click();
        QCOMPARE(S().Players[0].Point[6], int16_t(255));
        QCOMPARE(S().Wilds.CoachPoint, int16_t(1000));
    }
};

QTEST_MAIN(TrainingWindowsTest)
#include "training_windows_test.moc"
