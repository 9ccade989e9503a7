// Draws the help page's pictures of the main windows with the game's own
// windows, offscreen, on a game played for a few weeks without windows:
//   rallymoor-help-pictures DIR [en]  ->  DIR/title.png, main.png, toolbar.png, office.png, match.png
// in Japanese, or in English for the English page (with the catalogue the
// program carries, as the game does). Run at build
// time on the offscreen platform with a screen of 1280 x 1024, so the
// pictures always show the windows as this build draws them.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/record_codes.h"
#include "core/save_files.h"
#include "core/screen.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "matches/match_state.h"
#include "matches/windows/match_window.h"
#include "players/coaches.h"
#include "season/clock.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/toolbar.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

namespace {

constexpr uint64_t kSeed = 20261213;
constexpr int kWeeksPlayed = 6;
// A district cup first round: the match window's heading names it.
constexpr int kMatchCode = 10;
// Far enough into the first bout that points, games and a rally show.
constexpr int kMatchTicks = 260;
// The screen of the offscreen platform must hold it (see CMakeLists.txt).
constexpr int kFrameWidth = 1120;
constexpr int kFrameHeight = 860;

QString folder;

// The names a player of that language would type.
struct TypedNames {
    std::string playedTeam, playedManager, newTeam, newManager;
};
const TypedNames kJapaneseNames{"緑ヶ丘", "山田", "青葉台", "佐藤"};
const TypedNames kEnglishNames{"Greenhill", "Yamada", "Aoba", "Sato"};
const TypedNames* names = &kJapaneseNames;

// The whole widget, or the part of it given.
bool Save(QWidget* w, const char* name, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    QCoreApplication::processEvents();
    const QString file = folder + QLatin1Char('/') + QLatin1String(name);
    if (w->grab(part).save(file)) return true;
    std::fprintf(stderr, "rallymoor-help-pictures: cannot write %s\n", qPrintable(file));
    return false;
}

// A new team after some weeks of practice with its first coach, played
// without windows: every event takes its window's first choice.
rm::SaveData PlayedTeam() {
    rm::SilentScreen quiet;
    rm::Game g = rm::MakeGame(quiet, kSeed);
    rm::NewGame(g);
    g.Saves.TeamName = names->playedTeam;
    g.Saves.YourName = names->playedManager;
    rm::HireCoach(g, rm::kFirstCoach + 1);
    rm::ClockState clock;
    const int until = g.Saves.Wilds.DateData + kWeeksPlayed;
    while (g.Saves.Wilds.DateData < until)
        for (int h = 0; h < 24; ++h) rm::HourlyStep(g, clock);
    return g.Saves;
}

rm::SaveData NewTeam() {
    rm::SilentScreen quiet;
    rm::Game g = rm::MakeGame(quiet, kSeed + 1);
    rm::NewGame(g);
    g.Saves.TeamName = names->newTeam;
    g.Saves.YourName = names->newManager;
    return g.Saves;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<rm::Language> language =
        argc == 3 ? rm::LanguageFromCode(argv[2]) : std::optional<rm::Language>(rm::Language::kJapanese);
    if ((argc != 2 && argc != 3) || !language) {
        std::fprintf(stderr, "usage: rallymoor-help-pictures DIR [en|ja]\n");
        return 2;
    }
    if (!rm::ui::UseLanguage(*language)) {
        std::fprintf(stderr, "rallymoor-help-pictures: no catalogue for %s in %s\n", argv[2],
                     qPrintable(rm::ui::BuiltInCatalogues()));
        return 1;
    }
    if (*language == rm::Language::kEnglish) names = &kEnglishNames;
    folder = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir data;
    if (!QDir().mkpath(folder) || !data.isValid()) {
        std::fprintf(stderr, "rallymoor-help-pictures: cannot make %s or a temporary folder\n", argv[1]);
        return 1;
    }
    rm::ui::UseJapaneseFaceByDefault();

    const std::filesystem::path dataDir = std::filesystem::path(data.path().toStdString()) / "Data";
    const rm::SaveData played = PlayedTeam();
    {
        const rm::SaveFiles files(dataDir);
        files.EnsureFiles();
        files.WriteSlot(0, played);
        files.WriteSlot(2, NewTeam());
    }
    // Messages close by themselves at once: nobody is there to read them.
    rm::ui::Shell shell(dataDir, 1, kSeed);
    shell.ShowTitle();
    bool ok = Save(shell.TitleWindow(), "title.png");
    delete shell.TitleWindow();

    rm::Game& g = shell.game();
    g.Saves = played;
    // The status windows a player keeps open (date, plan, practice report,
    // players; the map and the land beside it always are), in a frame large
    // enough to show them side by side.
    for (int n : {rm::ui::kHomeWin, rm::ui::kThisWeekWin, rm::ui::kPrahoukokuWin, rm::ui::kSensyuShosaiWin})
        rm::ui::FormVisibleOf(g.SystemSaves, n) = rm::kTrue;
    g.SystemSaves.FormSize = {kFrameWidth * rm::ui::kTwipsPerPixel, kFrameHeight * rm::ui::kTwipsPerPixel, 0};
    shell.ShowFrame();
    rm::ui::MainGameWIn* frame = shell.FrameWindow();
    frame->RefreshAll();
    ok = Save(frame, "main.png") && ok;
    // The eight buttons, without the strip's empty rest: as much room after
    // the last one as above it.
    rm::ui::ToolbarStrip* toolbar = frame->Toolbar();
    const QRect last = toolbar->Spot(rm::ui::kToolbarButtons - 1)->geometry();
    ok = Save(toolbar, "toolbar.png", QRect(0, 0, last.right() + 1 + last.top(), toolbar->height())) && ok;

    const std::unique_ptr<QDialog> office =
        shell.windows().FindModal(rm::WindowId::ZimuWin)->makeModal(shell.app(), frame);
    office->show();
    ok = Save(office.get(), "office.png") && ok;
    office->hide();

    g.Saves.DiaryCell(g.Saves.Wilds.DateData).Kind = kMatchCode;
    g.Saves.Wilds.TimesDate = 9;
    rm::MatchState m;
    rm::ui::GameWindows match(shell.app(), m, frame);
    match.show();
    match.GameTimer.stop();
    for (int i = 0; i < kMatchTicks; ++i) match.Tick();
    ok = Save(&match, "match.png") && ok;
    return ok ? 0 : 1;
}
