#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>
#include <optional>

#include "game/start_up.h"
#include "shell/shell.h"
#include "ui/fonts.h"
#include "ui/window_registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rallymoor"));

    // Qt's own buttons and dialogs in Japanese when the translation is installed.
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);
    // Widgets that set no font of their own still show Japanese in one face.
    QFont font = QApplication::font();
    font.setFamilies({rm::ui::JapaneseFamily(rm::ui::kDisplayFace), QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);

    const std::filesystem::path dataDir =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/Data")).toStdString();
    // One copy of the game per data folder, held until the program ends.
    rm::ui::QtScreen startScreen;
    const std::optional<rm::DataFolderLock> lock = rm::ClaimDataFolder(rm::SaveFiles(dataDir), startScreen);
    if (!lock) return 1;

    rm::ui::RegisterAllWindows(rm::ui::Windows());
    // The game's random source is seeded from the clock once, here.
    rm::ui::Shell shell(dataDir, rm::ui::kMessageAutoCloseMs, rm::Random::ClockSeed());
    shell.ShowTitle();
    return QApplication::exec();
}
