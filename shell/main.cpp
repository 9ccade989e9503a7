#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/language.h"
#include "core/preferences.h"
#include "game/data_location.h"
#include "game/start_up.h"
#include "shell/desktop_session.h"
#include "shell/game_command_line.h"
#include "shell/shell.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/screen_scale.h"

int main(int argc, char** argv) {
    if (const std::optional<int> done = rm::ui::AnswerCommandLine(argc, argv)) return *done;
    rm::ui::PreferWaylandThenX(argc, argv);
    // At the desktop's factor in quarter steps, or the largest at which the
    // frame fits, with fonts as at 96 dots per inch times that factor.
    const std::unique_ptr<QApplication> app = rm::ui::StartApplication(argc, argv);
    rm::ui::ForgetPlatformChoice();
    if (const std::optional<int> refused = rm::ui::FinishCommandLine(argc, argv)) return *refused;
    QApplication::setApplicationName(QStringLiteral("Rallymoor"));
    QApplication::setWindowIcon(rm::ui::AppIcon());
    // The launcher's entry, so the desktop ties our windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(RALLYMOOR_APP_ID));

    rm::ui::UseJapaneseFaceByDefault();

    const QString programDir = QCoreApplication::applicationDirPath();
    const rm::DataFolder data = rm::PrepareDataFolder(
        {programDir.toStdString(),
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
         QDir(programDir + QStringLiteral("/../share/rallymoor")).exists()});
    // The player's language, else the system's, from the first message on
    // (with Qt's own translation for its buttons and dialogs).
    const rm::Language language =
        rm::LanguageFrom(rm::ReadPreferences(rm::PreferencesPath(data.dir)), rm::SystemLanguage());
    if (!rm::ui::UseLanguage(language)) {
        std::fprintf(stderr, "rallymoor: no translation in %s; the game speaks Japanese\n",
                     qPrintable(rm::ui::BuiltInCatalogues()));
        rm::ui::UseLanguage(rm::Language::kJapanese);
    }
    // A second start for the same data folder brings the running copy
    // forward and goes, saying nothing; the lock below is the guard when
    // that copy cannot be reached.
    if (rm::ui::HandOverToRunningCopy(data.dir)) return 0;
    // One copy of the game per data folder, held until the program ends.
    rm::ui::QtScreen startScreen;
    const std::optional<rm::DataFolderLock> lock = rm::ClaimDataFolder(data, startScreen);
    if (!lock) return 1;
    const std::filesystem::path& dataDir = data.dir;

    // The game's random source is seeded from the clock once, here.
    rm::ui::Shell shell(dataDir, rm::ui::kMessageAutoCloseMs, rm::Random::ClockSeed(), /*soundDevice=*/true);
    const rm::ui::RunningCopyDoor door(dataDir, [&shell] { shell.BringToFront(); });
    // A logout, a shutdown or a signal keeps the game as the close would.
    const rm::ui::ShutdownWatch watch(shell);
    shell.ShowTitle();
    return QApplication::exec();
}
