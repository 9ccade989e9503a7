// The game meets its desktop: a signal to a game in play keeps the game and
// the settings, and a second start of the game hands over to the running
// copy. Each game that takes a signal is a process of its own: this program
// started again with --game DIR, which plays a new game at its first
// morning, the practice settings open over the frame, as a player has it.
#include <signal.h>
#include <sys/types.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/data_lock.h"
#include "core/save_files.h"
#include "game/new_game.h"
#include "game/title_rules.h"
#include "shell/desktop_session.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/message_windows.h"
#include "ui/placed_dialog.h"

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

constexpr char kTeam[] = "嵐丘";

// The game of --game DIR: a new team in slot 1 at its first morning; says
// "ready" once the practice settings wait for the player.
int PlayNewGame(const char* dataDir) {
    int argc = 1;
    char name[] = "rallymoor";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Shell shell(fs::path(dataDir), /*messageAutoCloseMs=*/30, 7);
    shell.game().SystemSaves.GameNumber = 1;
    if (!StartNewGame(shell.game(), kTeam, "監督")) return 3;
    shell.ShowFrame();
    shell.RefreshAll();
    const ShutdownWatch watch(shell);
    QTimer::singleShot(0, [&shell] { IntroduceNewGame(shell.game()); });
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&ready] {
        // The introduction stays until it is closed, as a player closes it.
        if (auto* message = qobject_cast<MeSForm*>(QApplication::activeModalWidget())) {
            message->accept();
            return;
        }
        if (!qobject_cast<PlacedDialog*>(QApplication::activeModalWidget())) return;
        ready.stop();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    ready.start(20);
    return QApplication::exec();
}

}  // namespace

class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    // SIGTERM (a logout, a shutdown), SIGHUP (the terminal gone) and SIGINT
    // (Ctrl+C) each save the new game, which no week's save has written yet,
    // and the settings, and end the program: the slot continues at the first
    // morning.
    void aSignalKeepsANewGameAndTheSettings() {
        for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
            QTemporaryDir dir;
            const fs::path data = fs::path(dir.path().toStdString()) / "Data";
            fs::create_directory(data);  // as the program prepares it
            QProcess game;
            game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--game"), QString::fromStdString(data.string())});
            QVERIFY2(game.waitForReadyRead(20000), "the game never reached its first morning");
            QCOMPARE(game.readAllStandardOutput(), QByteArray("ready\n"));
            QVERIFY(!fs::exists(data / "Save1.Vexo"));
            QVERIFY(!fs::exists(SaveFiles(data).SettingsPath()));
            ::kill(static_cast<pid_t>(game.processId()), sig);
            QVERIFY2(game.waitForFinished(10000), "the game did not end");
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);
            const QByteArray said = game.readAllStandardError();
            QVERIFY2(game.exitCode() == 0 && said.contains("the game was saved"), said.constData());

            QProcess check;
            check.start(QStringLiteral(RALLYMOOR_SAVE_TOOL),
                        {QStringLiteral("check"), QStringLiteral("slot"), QString::fromStdString((data / "Save1.Vexo").string())});
            QVERIFY(check.waitForFinished(10000));
            QCOMPARE(check.exitCode(), 0);
            const SaveFiles files(data);
            const SaveData slot = files.ReadSlot(1);
            QCOMPARE(slot.TeamName, std::string(kTeam));
            QVERIFY(SlotIsPlayable(slot));
            // The slot the game plays in is known only to the running game.
            QCOMPARE(int{files.ReadSettings().GameNumber}, 1);
        }
    }

    // The running copy is this test, at its title; the second start is the
    // game itself, from a folder of its own so that Data/ is this one's.
    void aSecondStartHandsOverAndLeavesAtOnce() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path data = folder / "Data";
        QVERIFY(QFile::copy(QStringLiteral(RALLYMOOR_GAME), dir.filePath(QStringLiteral("rallymoor"))));
        const DataFolderLock lock(data);  // what the running copy holds
        QCOMPARE(lock.state(), DataFolderLock::State::kHeld);
        Shell shell(data, 3000, 7);
        shell.ShowTitle();
        int told = 0;
        const RunningCopyDoor door(data, [&] {
            ++told;
            shell.BringToFront();
        });
        QVERIFY(door.IsOpen());

        QProcess second;
        QElapsedTimer clock;
        clock.start();
        second.start(dir.filePath(QStringLiteral("rallymoor")), {});
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 5000);
        const qint64 took = clock.elapsed();
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QCOMPARE(told, 1);
        QVERIFY(shell.TitleWindow()->isVisible());
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        qInfo("the second start took %lld ms", took);
    }

    // One door per data folder, however its path is spelt; none answers for
    // another folder, and a socket a killed copy left is replaced.
    void theDoorBelongsToItsFolder() {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        fs::create_directories(root / "a" / "Data");
        fs::create_directories(root / "b" / "Data");
        fs::create_directory_symlink(root / "a", root / "link");
        QCOMPARE(RunningCopyName(root / "a" / "Data"), RunningCopyName(root / "b" / ".." / "a" / "Data"));
        QCOMPARE(RunningCopyName(root / "a" / "Data"), RunningCopyName(root / "link" / "Data"));
        QVERIFY(RunningCopyName(root / "a" / "Data") != RunningCopyName(root / "b" / "Data"));

        QVERIFY(!HandOverToRunningCopy(root / "a" / "Data", 200));
        QFile stale(RunningCopyName(root / "a" / "Data"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        int told = 0;
        const RunningCopyDoor door(root / "a" / "Data", [&told] { ++told; });
        QVERIFY(door.IsOpen());
        QVERIFY(!HandOverToRunningCopy(root / "b" / "Data", 200));
        QCOMPARE(told, 0);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--game") return PlayNewGame(argv[2]);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    DesktopSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_session_test.moc"
