// One game from the first run of the program to continuing it in a later run,
// played through the program's own windows: the title, the new-game window,
// the introduction, the practice and coach windows, a month of the clock, the
// practice report and the coach points, and leaving the game. The slots are
// run in order and share the game.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/calendar.h"
#include "core/day_names.h"
#include "core/cp932.h"
#include "core/money.h"
#include "core/save_codec.h"
#include "core/save_files.h"
#include "modal_replies.h"
#include "player_input.h"
#include "players/team_queries.h"
#include "season/events.h"
#include "players/windows/coach_window.h"
#include "players/windows/coach_points_window.h"
#include "players/windows/practice_window.h"
#include "players/windows/practice_report_window.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/date_window.h"
#include "ui/main_window.h"
#include "ui/message_windows.h"
#include "ui/toolbar.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;
using rm::test::Click;
using rm::test::Later;
using rm::test::ModalReplies;
using rm::test::PressToolbar;
using rm::test::Type;
namespace fs = std::filesystem;

namespace {

// With this seed a random event promises a player (talent 400) in April and
// the last evening raises a level, so the saved report is not empty.
constexpr uint64_t kSeed = 3;
constexpr int kCoachTen = 10;  // the best coach of the pool, the last grid cell

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Messages of the evening and of random events may come at any hour. A
// window is left by its cancel button, and a question that asks whether to
// leave it so is answered yes.
void CloseWhateverComes(QWidget* w) {
    if (auto* q = dynamic_cast<MesQWin*>(w)) q->Yes->click();
    else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
}

struct HourStep {
    int date, hour, intervalMs;
};

}  // namespace

class GameWalkTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Shell> shell_;
    std::string savedBytes_;

    fs::path DataDir() const { return fs::path(dir_.path().toStdString()) / "Data"; }
    SaveData& S() { return shell_->game().Saves; }
    MainGameWIn* Frame() { return shell_->FrameWindow(); }

    // Drives the date window's clock tick by tick, without waiting on its
    // timer, until `stop` holds or the clock stops by itself; whatever message
    // the hours bring is closed. Returns every hour stepped into with the
    // clock's interval after that step.
    std::vector<HourStep> RunClock(const std::function<bool()>& stop = {}) {
        ModalReplies messages;
        // Later: closing the camp window asks first, and that question must
        // find the poll free to answer it.
        messages.SetFallback(Later(CloseWhateverComes));
        std::vector<HourStep> steps;
        HomeWin* home = Frame()->Home();
        for (int guard = 0; guard < 24 * 21 && home->ClockRunning() && !(stop && stop()); ++guard) {
            const int16_t hour = S().Wilds.TimesDate;
            home->Tick();
            if (S().Wilds.TimesDate != hour)
                steps.push_back({S().Wilds.DateData, S().Wilds.TimesDate, home->Clock().intervalMs});
        }
        return steps;
    }

    // A week from 翌週 to the next morning: every hour once, day speed until
    // the evening, night speed from 22, stopped at 6 in the next week.
    void VerifyWeek(const std::vector<HourStep>& steps, int week) {
        QCOMPARE(int(steps.size()), 24);
        for (int k = 0; k < 24; ++k) {
            const HourStep& h = steps[static_cast<size_t>(k)];
            const int hour = (7 + k) % 24;
            const QString at = QStringLiteral("week %1, step %2").arg(week).arg(k);
            QVERIFY2(h.hour == hour, qPrintable(at));
            QVERIFY2(h.date == (hour >= 7 ? week : week + 1), qPrintable(at));
            const int interval = hour == 6 ? kClockStopped : (hour >= 22 || hour < 6) ? kNightSpeedMs : kDaySpeedMs;
            QVERIFY2(h.intervalMs == interval, qPrintable(at));
        }
        QVERIFY(!Frame()->ClockRunning());
        QVERIFY(!Frame()->Home()->TimerActive());
    }

    void VerifyMorning(int month, int weekOfMonth) {
        const QString date = QStringLiteral("1年目\n%1月%2週\n天気 %3   朝　")
                                 .arg(month)
                                 .arg(weekOfMonth)
                                 .arg(Q(Japanese(WeatherName(S().Wilds.WeatherData))));
        QCOMPARE(Frame()->Home()->DateSuchi(0)->text(), date);
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("チーム名 東京　監督名 山田　1年目 %1月 %2週　資金 %3")
                                             .arg(month)
                                             .arg(weekOfMonth)
                                             .arg(Q(FormatMoney(S().Shikin))));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        shell_ = std::make_unique<Shell>(DataDir(), 60000, kSeed);
    }
    void cleanupTestCase() { shell_.reset(); }

    void firstRunOffersFourFreeSlots() {
        QVERIFY(!fs::exists(DataDir()));
        shell_->ShowTitle();
        BeginForm* title = shell_->TitleWindow();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->Label3->text(), QStringLiteral("Ver.1.14"));
        for (int n = 0; n < 4; ++n) QCOMPARE(title->PrevText(n), QStringLiteral("\r\n新しく始める"));

        QStringList files;
        for (const auto& entry : fs::directory_iterator(DataDir())) {
            files << Q(entry.path().filename().string());
            QCOMPARE(entry.file_size(), std::uintmax_t{0});
        }
        files.sort();
        QCOMPARE(files, QStringList({"Save0.Vexo", "Save1.Vexo", "Save2.Vexo", "Save3.Vexo", "SaveData.Vexo"}));
    }

    void newGameThroughItsWindows() {
        shell_->TitleWindow()->SaveData[0]->click();
        NewGameWin* win = shell_->NewGameWindow();
        QVERIFY(win && win->isVisible());
        Type(win->NameText[0], QStringLiteral("東京"));
        Type(win->NameText[1], QStringLiteral("山田"));
        QCOMPARE(win->NameText[0]->text(), QStringLiteral("東京"));

        bool frameBehindIntroduction = false;
        bool practiceClosable = true;
        QString coachBefore, coachAfter;
        ModalReplies replies({
            [&](QWidget* w) {
                frameBehindIntroduction = Frame() && Frame()->isVisible();
                Click("閉じる")(w);
            },
            Click("閉じる"),
            // The practice window, which can only be left by confirming with a coach.
            Later([&](QWidget* w) {
                auto* practice = qobject_cast<PracMenuWin*>(w);
                QVERIFY(practice);
                practiceClosable = practice->Command4->isEnabled();
                coachBefore = practice->Personal->text();
                practice->Command1[1]->click();  // 全員スタ
                practice->Command3->click();     // 選択: the coach window below
                coachAfter = practice->Personal->text();
                practice->Command2->click();  // OK
            }),
            Later([&](QWidget* w) {
                auto* coaches = qobject_cast<ElectCoach*>(w);
                QVERIFY(coaches);
                QTest::mouseClick(coaches->CoachLists->El[9], Qt::LeftButton);
                coaches->Command1->click();  // 上記のコーチと契約: asks first
            }),
            Click("はい"),
        });
        win->Command1->click();  // はじめる！

        QCOMPARE(replies.seen.size(), 5);
        QVERIFY(frameBehindIntroduction);
        CompareIntroduction(replies.seen);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(replies.seen[2].caption, QStringLiteral("練習設定"));
        QCOMPARE(replies.seen[3].caption, QStringLiteral("コーチ選択"));
        const QString coachName = Q(CoachFullName(S().Coaches[kCoachTen]));
        QCOMPARE(replies.seen[4].text, coachName + QStringLiteral("さんと契約します。\r\nよろしいですか？"));

        QVERIFY(!practiceClosable);
        QCOMPARE(coachBefore, QStringLiteral("なし"));
        QCOMPARE(coachAfter, coachName);
        QCOMPARE(HiredCoach(S()), int16_t{kCoachTen});
        QCOMPARE(CountPlayers(S()), int16_t{6});
        for (int i = 0; i < 6; ++i) QCOMPARE(int(S().Players[i].PracMenu), 1);
        QCOMPARE(S().TeamName, std::string("東京"));
        QCOMPARE(S().YourName, std::string("山田"));

        QTRY_VERIFY(!shell_->NewGameWindow() && !shell_->TitleWindow());
        QVERIFY(Frame() && Frame()->isVisible());
        QCOMPARE(Frame()->windowTitle(), QStringLiteral("チーム名 東京　監督名 山田　1年目 4月 1週　資金 3000万円"));
        // Nothing has been saved yet: the slot is still the empty file.
        QCOMPARE(fs::file_size(shell_->files().SlotPath(0)), std::uintmax_t{0});
    }

    // 翌週 to the first evening: the report shows the coach and his points,
    // which buy a level in the coach-point window; leaving is refused while
    // the clock runs.
    void firstEveningAndTheCoachPoints() {
        MainGameWIn* frame = Frame();
        PressToolbar(frame, 0);  // 翌週
        HomeWin* home = frame->Home();
        QVERIFY(home);
        QCOMPARE(home->Clock().intervalMs, kDaySpeedMs);
        QVERIFY(home->TimerActive());
        QCOMPARE(home->DateSuchi(0)->text(), QStringLiteral("1年目\n4月1週\n天気 晴れ   朝　"));
        QCOMPARE(home->DateSuchi(1)->text(), QStringLiteral("資金 3000万円"));

        std::vector<HourStep> steps = RunClock([this] { return S().Wilds.TimesDate == 7; });
        QCOMPARE(home->DateSuchi(0)->text(), QStringLiteral("1年目\n4月1週\n天気 晴れ  午前"));
        const std::vector<HourStep> toEvening = RunClock([this] { return S().Wilds.TimesDate == 22; });
        steps.insert(steps.end(), toEvening.begin(), toEvening.end());
        QCOMPARE(home->DateSuchi(0)->text(), QStringLiteral("1年目\n4月1週\n天気 晴れ   夜　"));
        QCOMPARE(home->Clock().intervalMs, kNightSpeedMs);

        frame->Menus().WPraHou->trigger();
        auto* report = qobject_cast<PrahoukokuWin*>(frame->Child(kPrahoukokuWin));
        QVERIFY(report);
        QCOMPARE(report->Personal()->text(), Q(CoachFullName(S().Coaches[kCoachTen])));
        QCOMPARE(report->F()->text(), QStringLiteral("S"));
        const int16_t points = S().Wilds.CoachPoint;
        QVERIFY2(points >= 252 && points <= 262, qPrintable(QString::number(points)));
        QCOMPARE(report->CoachPoint()->text(), QStringLiteral("%1P").arg(points));

        const int16_t level = S().Players[0].Point[1];
        QString levelShown, levelAfter, price, pointsAfter;
        bool upEnabled = false;
        {
            ModalReplies replies({[&](QWidget* w) {
                auto* huriwake = qobject_cast<HuriwakeWin*>(w);
                QVERIFY(huriwake);
                QCOMPARE(huriwake->SelectedSlot(), 0);
                levelShown = huriwake->Force[21]->text();
                price = huriwake->UpButtons[1]->text();
                upEnabled = huriwake->UpButtons[1]->isEnabled();
                huriwake->UpButtons[1]->click();
                levelAfter = huriwake->Force[21]->text();
                pointsAfter = huriwake->Force[9]->text();
                huriwake->Command1->click();  // 閉じる
            }});
            report->Command1()->click();  // 振分け
            QCOMPARE(replies.seen.size(), 1);
            QCOMPARE(replies.seen[0].caption, QStringLiteral("コーチポイントの振り分け"));
        }
        const int cost = level / 10 * 10 + 100;
        QCOMPARE(levelShown, QString::number(level));
        QCOMPARE(price, QStringLiteral("↑:%1P").arg(cost));
        QVERIFY(upEnabled);
        QCOMPARE(levelAfter, QString::number(level + 1));
        QCOMPARE(S().Players[0].Point[1], int16_t(level + 1));
        QCOMPARE(S().Wilds.CoachPoint, int16_t(points - cost));
        QCOMPARE(pointsAfter, QStringLiteral("ポイント　%1P").arg(points - cost));
        QCOMPARE(report->CoachPoint()->text(), QStringLiteral("%1P").arg(points - cost));

        {
            ModalReplies replies({Click("閉じる")});
            frame->Menus().FSave->trigger();  // セーブして終了する, with the clock running
            QCOMPARE(replies.seen.size(), 1);
            QCOMPARE(replies.seen[0].text, QStringLiteral("時計が止まってから終了してください。"));
            QCOMPARE(replies.seen[0].caption, QStringLiteral("ゲーム進行中"));
            QCOMPARE(replies.seen[0].font.pointSize(), 12);
        }
        QVERIFY(frame->isVisible());
        QCOMPARE(fs::file_size(shell_->files().SlotPath(0)), std::uintmax_t{0});

        const std::vector<HourStep> rest = RunClock();
        steps.insert(steps.end(), rest.begin(), rest.end());
        VerifyWeek(steps, 13);
        VerifyMorning(4, 2);
    }

    void weeksPassToAMonthEnd() {
        for (int week = 14; week <= 16; ++week) {
            // The morning's events: the frame is in front again after the night's messages.
            QCoreApplication::processEvents();
            PressToolbar(Frame(), 0);
            QVERIFY(Frame()->ClockRunning());
            QVERIFY(Frame()->Home()->TimerActive());
            VerifyWeek(RunClock(), week);
            QCOMPARE(S().Wilds.TimesDate, int16_t{6});
            if (week < 16) VerifyMorning(4, week - 11);
        }
        // April week 4 has ended with its month end: May.
        QCOMPARE(S().Wilds.DateData, int16_t{17});
        VerifyMorning(5, 1);
        // The seed's promise: a new team's talents are 0 to 100, so a talent of
        // 400 can only come from the event that promises a player.
        int promised = 0;
        for (const TennisPlayer& p : S().Players) promised += p.NameNum[0] != 0 && p.Point[kTalent] == kPromisedTalent;
        QCOMPARE(promised, 1);
        // ... and the last evening raised a level: the saved report names who.
        QVERIFY(!S().CommentData[1].empty());
    }

    void leavingSavesTheGame() {
        {
            ModalReplies replies({Click("はい")});
            Frame()->Menus().FSave->trigger();
            QCOMPARE(replies.seen.size(), 1);
            QCOMPARE(replies.seen[0].text, QStringLiteral("保存して終了しますか？"));
            QCOMPARE(replies.seen[0].caption, QString());
            QCOMPARE(replies.seen[0].font.pointSize(), 12);
        }
        // The record: its fixed part and the five texts in CP932.
        uintmax_t size = kEmptySaveSize;
        for (const std::string* text : {&S().TeamName, &S().YourName, &S().CommentData[0], &S().CommentData[1],
                                        &S().CommentData[2]}) {
            const auto bytes = Utf8ToCp932(*text);
            QVERIFY(bytes);
            size += bytes->size();
        }
        QVERIFY(size >= 30686);  // two names of two full-width characters each
        const fs::path slot = shell_->files().SlotPath(0);
        QCOMPARE(fs::file_size(slot), size);
        savedBytes_ = ReadFileBytes(slot);
        QVERIFY(savedBytes_ == EncodeSave(S()));

        QTRY_VERIFY(!shell_->FrameWindow());
        BeginForm* title = shell_->TitleWindow();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->PrevText(0), QStringLiteral("東京\r\n1年目5月1週\r\n資金") + Q(FormatMoney(S().Shikin)));
        QCOMPARE(title->PrevText(1), QStringLiteral("\r\n新しく始める"));
    }

    // A later run of the program reads the settings again and continues the
    // slot: the very record that was saved, with the report window back open.
    void continuingInALaterRun() {
        shell_.reset();
        shell_ = std::make_unique<Shell>(DataDir(), 60000, kSeed + 1);
        shell_->ShowTitle();
        BeginForm* title = shell_->TitleWindow();
        QVERIFY(title->PrevText(0).startsWith(QStringLiteral("東京\r\n1年目5月1週\r\n資金")));
        {
            ModalReplies replies({Click("はい")});
            title->SaveData[0]->click();
            QCOMPARE(replies.seen.size(), 1);
            QCOMPARE(replies.seen[0].text, QStringLiteral("このデータでいいですか？"));
        }
        QVERIFY(Frame() && Frame()->isVisible());
        QVERIFY(EncodeSave(S()) == savedBytes_);
        QCOMPARE(shell_->game().SystemSaves.GameNumber, uint8_t{0});
        QVERIFY(Frame()->Child(kPrahoukokuWin));
        QVERIFY(Frame()->windowTitle().startsWith(QStringLiteral("チーム名 東京　監督名 山田　1年目 5月 1週")));
        QTRY_VERIFY(!shell_->TitleWindow());
    }
};

QTEST_MAIN(GameWalkTest)
#include "game_walk_test.moc"
