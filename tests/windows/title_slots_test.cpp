// The title window over slot files that are not what a save leaves: odd
// files, an unreadable file, a damaged slot with a backup, a folder that
// refuses to erase, a name that did not read whole.
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

#include "../support/team.h"
#include "core/save_codec.h"
#include "game/new_game.h"
#include "modal_replies.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/main_window.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;
using rm::test::Click;
using rm::test::ModalReplies;
namespace fs = std::filesystem;

namespace {


void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

}  // namespace

class TitleSlotsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Shell> shell_;

    SaveFiles& files() { return shell_->files(); }
    BeginForm* OpenTitle() {
        shell_->ShowTitle();
        return shell_->TitleWindow();
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        shell_ = std::make_unique<Shell>(fs::path(dir_->path().toStdString()) / "Data", 3000, 7);
        // The practice settings that end a new game are not shown here.
        WindowDescription standIn;
        standIn.id = WindowId::PracMenuWinNoClose;
        standIn.makeModal = [](AppContext&, QWidget*) -> std::unique_ptr<QDialog> { return nullptr; };
        shell_->windows().Describe(standIn);
        files().EnsureFiles();
    }
    void cleanup() { shell_.reset(); }

    void oddFilesShowAsDamagedAndNeverAsFree() {
        fs::remove(files().SlotPath(0));
        QCOMPARE(::mkfifo(files().SlotPath(0).c_str(), 0644), 0);  // would hang a blocking read
        fs::remove(files().SlotPath(1));
        fs::create_symlink("/dev/zero", files().SlotPath(1));  // would read until memory runs out
        Put(files().SlotPath(2), std::string(kLargestDataFile + 1, '\0'));
        fs::remove(files().SlotPath(3));
        fs::create_symlink(files().SlotPath(3), files().SlotPath(3));  // cannot be opened at all

        BeginForm* title = OpenTitle();
        for (int n = 0; n < 3; ++n) QCOMPARE(title->PrevText(n), QStringLiteral("\r\n（データが壊れています）"));
        QCOMPARE(title->PrevText(3), QStringLiteral("\r\n（データを読み込めません）"));

        // Neither kind opens a new game over what is there.
        for (int n : {0, 3}) {
            ModalReplies replies({Click("閉じる")});
            title->SaveData[n]->click();
            QCOMPARE(replies.seen.size(), 1);
            QVERIFY(replies.seen[0].text.contains(n == 0 ? QStringLiteral("壊れている") : QStringLiteral("読み込めない")));
            QVERIFY(!shell_->NewGameWindow());
            QVERIFY(title->isVisible());
        }
        QVERIFY(fs::is_fifo(files().SlotPath(0)));
        QVERIFY(fs::is_symlink(files().SlotPath(3)));
    }

    void damagedSlotOffersItsBackupThenPlays() {
        rm::SaveData broken = test::SlotTeam("壊れた部");
        broken.Wilds.DateData = 5000;
        Put(files().SlotPath(1), EncodeSave(broken));
        Put(files().BackupPath(1), EncodeSave(test::SlotTeam("山の上クラブ", 2500)));

        BeginForm* title = OpenTitle();
        QCOMPARE(title->PrevText(1), QStringLiteral("壊れた部\r\n（データが壊れています）\r\n（ひとつ前のデータあり）"));
        {
            QString shownWhenTold;
            ModalReplies replies({Click("はい"), [&](QWidget* w) {
                                      shownWhenTold = title->PrevText(1);
                                      Click("閉じる")(w);
                                  }});
            title->SaveData[1]->click();
            QCOMPARE(shownWhenTold, QStringLiteral("山の上クラブ\r\n1年目4月1週\r\n資金2500万円"));
            QCOMPARE(replies.seen.size(), 2);
            QVERIFY(replies.seen[0].text.endsWith(QStringLiteral("山の上クラブ\r\n1年目4月1週\r\n資金2500万円")));
            QCOMPARE(replies.seen[1].text, QStringLiteral("ひとつ前にセーブしたデータに戻しました。"));
        }
        QVERIFY(!shell_->FrameWindow());

        ModalReplies replies({Click("はい")});
        title->SaveData[1]->click();
        QVERIFY(shell_->FrameWindow());
        QCOMPARE(shell_->game().Saves.TeamName, std::string("山の上クラブ"));
    }

    void anEraseThatFailsIsReported() {
        fs::remove(files().SlotPath(2));
        fs::create_directories(files().SlotPath(2) / "inside");  // no file can take a folder's place
        BeginForm* title = OpenTitle();
        ModalReplies replies({Click("はい"), Click("閉じる")});
        title->EraseDatas[2]->click();
        QCOMPARE(replies.seen.size(), 2);
        QCOMPARE(replies.seen[1].text, QStringLiteral("データを消せませんでした。\r\nデータフォルダに書き込めるか確かめてください。"));
        QCOMPARE(title->PrevText(2), QStringLiteral("\r\n（データが壊れています）"));
    }

    // Erasing a slot is one key from losing a team: Enter, as the keyboard
    // sends it to the button holding the focus, answers いいえ; only はい erases.
    void enterOnTheEraseQuestionKeepsTheSlot() {
        Put(files().SlotPath(1), EncodeSave(test::SlotTeam("山の上クラブ")));
        BeginForm* title = OpenTitle();
        ModalReplies replies({[](QWidget* w) {
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        }});
        title->EraseDatas[1]->click();
        QCOMPARE(replies.seen.size(), 1);
        QCOMPARE(replies.seen[0].text, QStringLiteral("本当にデータを消しますか？"));
        QVERIFY(fs::exists(files().SlotPath(1)));
        QVERIFY(title->PrevText(1).startsWith(QStringLiteral("山の上クラブ")));

        replies.Add(Click("はい"));
        title->EraseDatas[1]->click();
        QCOMPARE(replies.seen.size(), 2);
        QVERIFY(!title->PrevText(1).startsWith(QStringLiteral("山の上クラブ")));
    }

    void aNameThatDidNotReadWholeIsToldWhenContinued() {
        // A team name with two bytes no CP932 character has in its middle.
        rm::SaveData s = test::SlotTeam("テXス");
        std::string bytes = EncodeSave(s);
        const size_t x = bytes.find('X');
        bytes.replace(x, 1, "\xFF\xFF");
        bytes[2] = static_cast<char>(bytes[2] + 1);  // the name's byte count
        Put(files().SlotPath(0), bytes);

        BeginForm* title = OpenTitle();
        ModalReplies replies({Click("はい"), Click("閉じる")});
        title->SaveData[0]->click();
        QVERIFY(shell_->FrameWindow());
        QCOMPARE(replies.seen.size(), 2);
        QCOMPARE(replies.seen[1].text,
                 QStringLiteral("チーム名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n「テ") +
                     QStringLiteral("??") + QStringLiteral("ス」として保存します。"));
    }
};

QTEST_MAIN(TitleSlotsTest)
#include "title_slots_test.moc"
