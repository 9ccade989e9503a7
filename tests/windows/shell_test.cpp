// The title window, the new-game window and the speed window, driven through
// the shell with a data folder of their own.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "core/save_codec.h"
#include "core/slot_writer.h"
#include "ui/settings_window.h"
#include "game/new_game.h"
#include "modal_replies.h"
#include "players/team_queries.h"
#include "season/week_save.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/date_window.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;
using rm::test::Click;
using rm::test::ModalReplies;
namespace fs = std::filesystem;

namespace {

// A new game as the new-game window leaves it.
rm::SaveData UsedSlot(const std::string& team) {
    // The game is local and only a copy of its Saves is returned, so each call gives a fresh
    // record built by NewGame with the two names set afterwards.
    SilentScreen quiet;
    Game g(quiet, 3);
    NewGame(g);
    g.Saves.TeamName = team;
    g.Saves.YourName = "監督";
    return g.Saves;
}

}  // namespace

// Each test gets its own temporary folder and Shell from init, and cleanup destroys the Shell
// first, so no slot or settings file carries over from one test to the next.
class ShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Shell> shell_;
    int practiceOpened_ = 0;

    // Every slot and settings file the Shell touches lives under a Data folder inside this test's
    // temporary directory.
    fs::path DataDir() const { return fs::path(dir_->path().toStdString()) / "Data"; }
    Shell& MakeShell() {
        shell_ = std::make_unique<Shell>(DataDir(), 3000, 7);
        // The practice settings that end a new game are counted, not shown.
        WindowDescription standIn;
        // Describing PracMenuWinNoClose here replaces how that window is made, so a test can see
        // whether the end of a new game asks for it without a real dialog appearing.
        standIn.id = WindowId::PracMenuWinNoClose;
        standIn.makeModal = [this](AppContext&, QWidget*) -> std::unique_ptr<QDialog> {
            ++practiceOpened_;
            // Returning null means nothing is shown; the counter is the only trace of the request.
            return nullptr;
        };
        shell_->windows().Describe(standIn);
        return *shell_;
    }
    BeginForm* OpenTitle() {
        // TitleWindow() is read after ShowTitle, and tests later compare it against null to see
        // whether the title has gone.
        shell_->ShowTitle();
        return shell_->TitleWindow();
    }

    // A saved team in slot 1, continued from the title (the caller's replies
    // answer its question), with the date window open; null when it fails.
    HomeWin* ContinueSavedTeam() {
        // The files are made before a slot is written, as in the other tests that prepare a slot
        // before the title opens.
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(1, UsedSlot("テニス部"));
        // The click asks a question that the caller's ModalReplies answers; only a yes opens the
        // frame, otherwise FrameWindow stays null and the helper returns null.
        OpenTitle()->SaveData[1]->click();
        if (!shell_->FrameWindow()) return nullptr;
        // qobject_cast also gives null if the child opened under kHomeWin is not a HomeWin.
        return qobject_cast<HomeWin*>(shell_->FrameWindow()->OpenChild(kHomeWin));
    }

private slots:
    void initTestCase() {
        // Windows are closed and deleted many times in one run; without this, closing the last
        // visible one could quit the application between tests.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        practiceOpened_ = 0;
        MakeShell();
    }
    // The Shell goes before the next init replaces the folder, so its windows are torn down while
    // their data folder still exists.
    void cleanup() { shell_.reset(); }

    void firstRunCreatesFilesAndOffersFreeSlots() {
        BeginForm* title = OpenTitle();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->windowTitle(), QStringLiteral("Rallymoor！！"));
        // Four slots, 0 to 3 in code, shown one higher: for n = 2 the buttons read データ3 and
        // データ3を消す, and each slot offers a new start on a first run.
        for (int n = 0; n < 4; ++n) {
            QVERIFY(fs::exists(shell_->files().SlotPath(n)));
            QCOMPARE(title->PrevText(n), QStringLiteral("\r\n新しく始める"));
            QCOMPARE(title->SaveData[n]->text(), QStringLiteral("データ%1").arg(n + 1));
            QCOMPARE(title->EraseDatas[n]->text(), QStringLiteral("データ%1を消す").arg(n + 1));
        }
        QVERIFY(fs::exists(shell_->files().SettingsPath()));
        QCOMPARE(title->Label3->text(), QStringLiteral("Ver.1.14"));

        title->Command1->click();  // 終了 writes the settings
        // QTRY polls while events run, because the title is not gone at the moment of the click.
        QTRY_VERIFY(!shell_->TitleWindow());
        // After quitting, the settings hold the version shown on the title, 1.14, and
        // kSettingsTag.
        const SystemData written = shell_->files().ReadSettings();
        QCOMPARE(written.Versions, 1.14f);
        QCOMPARE(written.ChangeNum, std::string(kSettingsTag));
    }

    // The second write changes the file, yet the game keeps 20, so reopening the title within one
    // Shell does not read the settings again.
    void settingsAreReadOncePerRun() {
        shell_->files().EnsureFiles();
        SystemData sys;
        sys.GameSpeed = 20;
        shell_->files().WriteSettings(sys);
        OpenTitle();
        QCOMPARE(shell_->game().SystemSaves.GameSpeed, int16_t(20));

        sys.GameSpeed = 3;
        shell_->files().WriteSettings(sys);
        // Deleting the title directly lets ShowTitle build it a second time.
        delete shell_->TitleWindow();
        OpenTitle();
        QCOMPARE(shell_->game().SystemSaves.GameSpeed, int16_t(20));
    }

    void usedSlotShowsItsSummary() {
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(1, UsedSlot("テニス部"));
        BeginForm* title = OpenTitle();
        // The summary joins team, year-month-week and funds with CRLF; a new game starts at
        // 1年目4月1週 with 3000万円, and the label shows the same text with plain newlines.
        QCOMPARE(title->PrevText(1), QStringLiteral("テニス部\r\n1年目4月1週\r\n資金3000万円"));
        QCOMPARE(title->Prev[1]->text(), QStringLiteral("テニス部\n1年目4月1週\n資金3000万円"));
        QCOMPARE(title->PrevText(0), QStringLiteral("\r\n新しく始める"));
    }

    // Answering いいえ keeps the title, opens no frame and loads no team, yet slot 2 is remembered
    // and written as GameNumber 2 when the title closes.
    void refusedSlotKeepsTitleButBecomesTheSlotNumber() {
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(2, UsedSlot("テニス部"));
        BeginForm* title = OpenTitle();
        {
            ModalReplies replies({Click("いいえ")});
            title->SaveData[2]->click();
            QCOMPARE(replies.seen.size(), 1);
            QCOMPARE(replies.seen[0].text, QStringLiteral("このデータでいいですか？"));
        }
        QVERIFY(shell_->TitleWindow() && title->isVisible());
        QVERIFY(!shell_->FrameWindow());
        QVERIFY(shell_->game().Saves.TeamName.empty());
        title->close();  // the close box quits like 終了
        QCOMPARE(shell_->files().ReadSettings().GameNumber, uint8_t(2));
    }

    void continuingLoadsTheSlotAndOpensTheFrame() {
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(3, UsedSlot("テニス部"));
        BeginForm* title = OpenTitle();
        ModalReplies replies({Click("はい")});
        title->SaveData[3]->click();
        QVERIFY(shell_->FrameWindow() && shell_->FrameWindow()->isVisible());
        // The title leaves after the frame is up, so its disappearance is polled rather than
        // checked at once.
        QTRY_VERIFY(!shell_->TitleWindow());
        QCOMPARE(shell_->game().Saves.TeamName, std::string("テニス部"));
        QCOMPARE(shell_->game().SystemSaves.GameNumber, uint8_t(3));
        // Leaving for a game writes nothing.
        QCOMPARE(fs::file_size(shell_->files().SettingsPath()), uintmax_t(0));

        // Leaving the game saves it and brings the title back with its summary.
        shell_->game().Saves.Shikin = 2500;
        // The frame's close asks whether to leave, so a second はい is queued on the same replies
        // before closing.
        replies.Add(Click("はい"));
        shell_->FrameWindow()->close();
        QVERIFY(shell_->TitleWindow() && shell_->TitleWindow()->isVisible());
        // The 2500 set in the game shows up in slot 3's summary, so leaving saved the slot and the
        // title read it back.
        QCOMPARE(shell_->TitleWindow()->PrevText(3), QStringLiteral("テニス部\r\n1年目4月1週\r\n資金2500万円"));
    }

    void theChangeOfWeekSavesTheSlotBeforeAnyClose() {
        ModalReplies replies({Click("はい")});
        HomeWin* home = ContinueSavedTeam();
        QVERIFY(home);

        // The last hour of 4月1週 on the date window's own clock, through the
        // night to the next morning's stop.
        shell_->game().Saves.Wilds.TimesDate = 23;
        while (shell_->game().Saves.Wilds.TimesDate != 6) home->Tick();
        // The save on the change of week goes through the game's slotWriter, which must exist by
        // now; Settle is called before the file is read back.
        QVERIFY(shell_->game().slotWriter);
        shell_->game().slotWriter->Settle();
        const SaveData saved = shell_->files().ReadSlot(1);
        QCOMPARE(saved.TeamName, std::string("テニス部"));
        // Starting at hour 23 and ticking until 6 crosses into the next week: DateData moves from
        // the new game's 13 to 14.
        QCOMPARE(saved.Wilds.DateData, int16_t(14));
        QCOMPARE(saved.Wilds.TimesDate, int16_t(6));
        // The settings wait for the close.
        QCOMPARE(fs::file_size(shell_->files().SettingsPath()), uintmax_t(0));
    }

    // The morning's save fails while the clock stands at the stop: the player
    // hears of it once the writer is done, without another hour or 翌週.
    void aWeeksSaveThatFailsIsToldWhenItFails() {
        ModalReplies replies({Click("はい")});
        HomeWin* home = ContinueSavedTeam();
        QVERIFY(home);
        // A folder in the slot's place cannot be saved over.
        fs::remove(shell_->files().SlotPath(1));
        // With a folder in place of the slot file, the week's write cannot succeed.
        fs::create_directory(shell_->files().SlotPath(1));

        shell_->game().Saves.Wilds.TimesDate = 23;
        while (shell_->game().Saves.Wilds.TimesDate != 6) home->Tick();
        // The ticks themselves raise no message; the failure is reported later, once the writer
        // finishes.
        QCOMPARE(replies.seen.size(), 1);  // only the question of the title so far
        replies.Add(Click("閉じる"));
        // The close reply is queued first, then QTRY waits for the second modal, the
        // week-not-saved notice.
        QTRY_COMPARE(replies.seen.size(), 2);
        QCOMPARE(replies.seen[1].text, Shown(kWeekNotSaved));
        // The clock stays at the 6 o'clock stop and the flag records that the player was told.
        QCOMPARE(shell_->game().Saves.Wilds.TimesDate, int16_t(6));
        QVERIFY(shell_->game().WeekSaveFailureTold);
    }

    void erasing_data() {
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("yes");
        QTest::newRow("used, yes") << true << true;
        QTest::newRow("used, no") << true << false;
        // Each row says whether slot 0 holds a team and whether the erase question is answered
        // yes.
        QTest::newRow("free, yes") << false << true;
    }
    void erasing() {
        QFETCH(bool, used);
        QFETCH(bool, yes);
        shell_->files().EnsureFiles();
        if (used) shell_->files().WriteSlot(0, UsedSlot("テニス部"));
        const uintmax_t oldSize = fs::file_size(shell_->files().SlotPath(0));
        BeginForm* title = OpenTitle();
        ModalReplies replies({Click(yes ? "はい" : "いいえ")});
        title->EraseDatas[0]->click();
        QCOMPARE(replies.seen.size(), 1);
        QCOMPARE(replies.seen[0].text, QStringLiteral("本当にデータを消しますか？"));
        // The slot ends free when it was erased or never used; only a used slot with いいえ keeps its
        // team, e.g. used=true, yes=false gives freeNow=false.
        const bool freeNow = yes || !used;
        QCOMPARE(shell_->files().ReadSlot(0).TeamName.empty(), freeNow);
        QCOMPARE(title->PrevText(0).endsWith(QStringLiteral("新しく始める")), freeNow);
        // An erased file keeps its old length; an empty one grows to the empty record.
        QCOMPARE(fs::file_size(shell_->files().SlotPath(0)), yes ? std::max(oldSize, uintmax_t(kEmptySaveSize)) : oldSize);
    }

    void damagedSlotCannotBeLoadedButCanBeErased() {
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(0, UsedSlot("壊れた部"));
        // The second argument checks each slot's data; rejecting this team name makes slot 0 read
        // as damaged without harming the file. Built directly rather than by ShowTitle, so the
        // test deletes it itself.
        auto* title = new BeginForm(*shell_, [](const rm::SaveData& s) { return s.TeamName != "壊れた部"; });
        title->show();
        QCOMPARE(title->PrevText(0), QStringLiteral("壊れた部\r\n（データが壊れています）"));
        {
            ModalReplies replies({Click("閉じる")});
            title->SaveData[0]->click();
            // A damaged slot gets a single message to dismiss, not a yes/no question.
            QCOMPARE(replies.seen.size(), 1);  // told, not asked
            QVERIFY(replies.seen[0].text.contains(QStringLiteral("壊れて")));
        }
        QVERIFY(title->isVisible());
        QVERIFY(!shell_->FrameWindow());
        QVERIFY(shell_->game().Saves.TeamName.empty());

        // Erasing still works on a damaged slot and leaves it free.
        ModalReplies replies({Click("はい")});
        title->EraseDatas[0]->click();
        QCOMPARE(title->PrevText(0), QStringLiteral("\r\n新しく始める"));
        delete title;
    }

    void titleAsksTheSaveCheck() {
        shell_->files().EnsureFiles();
        rm::SaveData broken = UsedSlot("壊れた部");
        // Here the Shell's own title applies the check: DateData 5000 marks slot 2 damaged while
        // slot 3 reads normally.
        broken.Wilds.DateData = 5000;  // beyond the schedule
        shell_->files().WriteSlot(2, broken);
        shell_->files().WriteSlot(3, UsedSlot("テニス部"));
        BeginForm* title = OpenTitle();
        QCOMPARE(title->PrevText(2), QStringLiteral("壊れた部\r\n（データが壊れています）"));
        QVERIFY(title->PrevText(3).startsWith(QStringLiteral("テニス部\r\n1年目4月1週")));
    }

    void freeSlotOpensNewGameAndItsCloseButtonReturns() {
        BeginForm* title = OpenTitle();
        title->SaveData[3]->click();
        NewGameWin* win = shell_->NewGameWindow();
        QVERIFY(win && win->isVisible());
        QCOMPARE(win->windowTitle(), QStringLiteral("チーム名・監督名を決めてください。"));
        QTRY_VERIFY(!shell_->TitleWindow());
        // Choosing free slot 3 records 3 as the game number before any name is given.
        QCOMPARE(shell_->game().SystemSaves.GameNumber, uint8_t(3));

        win->move(40, 50);
        win->Command2->click();  // 閉じる
        QVERIFY(shell_->TitleWindow() && shell_->TitleWindow()->isVisible());
        QTRY_VERIFY(!shell_->NewGameWindow());
        // The position is kept in twips: x 40 pixels becomes 40 * kTwipsPerPixel in
        // FormPosition[0], y 50 in FormPosition[1].
        QCOMPARE(shell_->game().SystemSaves.FormPosition[0][kNewGameWin], 40 * kTwipsPerPixel);
        QCOMPARE(shell_->game().SystemSaves.FormPosition[1][kNewGameWin], 50 * kTwipsPerPixel);
        QVERIFY(shell_->game().Saves.TeamName.empty());

        // It comes back where it was left.
        shell_->TitleWindow()->SaveData[0]->click();
        QCOMPARE(shell_->NewGameWindow()->pos(), QPoint(40, 50));
    }

    void newGameCloseBoxEndsTheRunKeepingTheSettings() {
        OpenTitle()->SaveData[1]->click();
        NewGameWin* win = shell_->NewGameWindow();
        win->move(30, 20);
        // Unlike 閉じる, the close box ends the run: no title or frame remains and the settings are
        // written.
        win->close();  // the frame's close box
        QTRY_VERIFY(!shell_->NewGameWindow());
        QVERIFY(!shell_->TitleWindow());
        QVERIFY(!shell_->FrameWindow());
        const SystemData written = shell_->files().ReadSettings();
        // The slot chosen on the title, 1, is written with the window's x position.
        QCOMPARE(written.GameNumber, uint8_t(1));
        QCOMPARE(written.FormPosition[0][kNewGameWin], 30 * kTwipsPerPixel);
    }

    void newGameRefusals_data() {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QString>("message");
        // An index into NameText: 0 is the team box, 1 the manager box.
        QTest::addColumn<int>("field");  // the name box left ready for retyping
        QTest::newRow("no team") << "" << "山田" << "チーム名を入れてください。" << 0;
        // The team is checked before the manager, so two empty names report the team.
        QTest::newRow("no names") << "" << "" << "チーム名を入れてください。" << 0;
        QTest::newRow("no manager") << "テニス部" << "" << "監督名を入れてください。" << 1;
        // An emoji or Hangul cannot be written in CP932, so such names are refused with that box
        // focused.
        QTest::newRow("team outside CP932")
            << "テニス部😀" << "山田" << "チーム名に使えない文字が含まれています。\r\n別の名前にしてください。" << 0;
        QTest::newRow("manager outside CP932")
            << "テニス部" << "한국" << "監督名に使えない文字が含まれています。\r\n別の名前にしてください。" << 1;
    }
    void newGameRefusals() {
        QFETCH(QString, team);
        QFETCH(QString, manager);
        QFETCH(QString, message);
        QFETCH(int, field);
        // Guards against a row whose expected message is empty.
        QVERIFY(!message.isEmpty());
        shell_->ShowNewGame();
        NewGameWin* win = shell_->NewGameWindow();
        win->NameText[0]->setText(team);
        win->NameText[1]->setText(manager);
        ModalReplies replies({Click("閉じる")});
        win->Command1->click();
        QCOMPARE(replies.seen.size(), 1);
        QCOMPARE(replies.seen[0].text, message);
        // The refusal has no caption and a 12-point font.
        QCOMPARE(replies.seen[0].caption, QString());
        QCOMPARE(replies.seen[0].font.pointSize(), 12);
        QVERIFY(win->isVisible());
        QCOMPARE(win->focusWidget(), win->NameText[field]);
        QVERIFY(!shell_->FrameWindow());
        QVERIFY(shell_->game().Saves.TeamName.empty());
        // A refused start never reaches the practice window.
        QCOMPARE(practiceOpened_, 0);
    }

    void newGameStartsTheTeamAndIntroducesIt() {
        shell_->ShowNewGame();
        NewGameWin* win = shell_->NewGameWindow();
        win->NameText[0]->setText(QStringLiteral("テニス部 "));  // kept as typed
        win->NameText[1]->setText(QStringLiteral("山田"));
        bool frameFirst = false;
        // The first reply runs while the first introduction is up and notes whether the frame was
        // already visible with the new-game window hidden; the second reply only closes.
        ModalReplies replies({[&](QWidget* w) {
                                  frameFirst = shell_->FrameWindow() && shell_->FrameWindow()->isVisible() &&
                                               !shell_->NewGameWindow()->isVisible();
                                  Click("閉じる")(w);
                              },
                              Click("閉じる")});
        win->Command1->click();

        QVERIFY(frameFirst);
        QCOMPARE(replies.seen.size(), 2);
        CompareIntroduction(replies.seen);
        // Stops here when the introduction comparison failed, so later checks do not add
        // misleading failures.
        if (QTest::currentTestFailed()) return;
        // The practice window is asked for exactly once, after both messages.
        QCOMPARE(practiceOpened_, 1);

        const rm::SaveData& s = shell_->game().Saves;
        QCOMPARE(s.TeamName, std::string("テニス部 "));
        QCOMPARE(s.YourName, std::string("山田"));
        QCOMPARE(s.Shikin, 3000);
        // A new game starts on DateData 13 with six players.
        QCOMPARE(s.Wilds.DateData, int16_t(13));
        QCOMPARE(CountPlayers(s), int16_t(6));
        QTRY_VERIFY(!shell_->NewGameWindow());
    }

    void speedWindow_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("click");  // 0: nothing
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("shown");  // the button pressed on opening: the speed in force
        QTest::addColumn<int>("result");
        // A stored 0 or 7 matches none of 50, 20 and 3, so 50 is pressed; in the fresh row even
        // cancelling leaves GameSpeed at 50.
        QTest::newRow("fresh settings") << 0 << 0 << false << 50 << 50;
        QTest::newRow("stored fast") << 20 << 0 << true << 20 << 20;
        QTest::newRow("top speed, OK") << 20 << 3 << true << 20 << 3;
        QTest::newRow("top speed, cancel") << 20 << 3 << false << 20 << 20;
        QTest::newRow("odd value, fast, OK") << 7 << 20 << true << 50 << 20;
    }
    void speedWindow() {
        QFETCH(int, stored);
        QFETCH(int, click);
        QFETCH(bool, ok);
        QFETCH(int, shown);
        QFETCH(int, result);
        SystemData sys;
        sys.GameSpeed = static_cast<int16_t>(stored);
        // The window works on sys itself, so the result is read from sys after OK or cancel.
        SetWIn w(sys);
        QCOMPARE(w.windowTitle(), QStringLiteral("試合進行速度設定"));
        // Exactly one of the three buttons is checked, the one in the shown column.
        for (int speed : {50, 20, 3}) QCOMPARE(w.Optionsh(speed)->isChecked(), speed == shown);
        if (click) w.Optionsh(click)->click();
        (ok ? w.Command1 : w.Command2)->click();
        QCOMPARE(sys.GameSpeed, int16_t(result));
    }

    void speedWindowOpensThroughTheScreen() {
        OpenTitle();  // a fresh settings file, as on the first run
        // Opening the title leaves fresh settings, and the screen already knows the speed window.
        QVERIFY(shell_->screen().HasWindow(WindowId::SetWIn));
        ModalReplies replies({Click("キャンセル")});
        shell_->game().OpenWindow(WindowId::SetWIn);
        QCOMPARE(replies.seen.size(), 1);
        // Cancelling on fresh settings leaves the speed at 50, as in the window's own fresh row.
        QCOMPARE(shell_->game().SystemSaves.GameSpeed, int16_t(50));
    }
};

// QTEST_MAIN supplies the application object the widgets need, and the moc include adds the
// Q_OBJECT code for the class defined in this file.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
