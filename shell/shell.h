// The program's top level: one game, its files, the screen, and whichever of
// the title window, the new-game window and the frame is showing.
#pragma once

#include <QPointer>
#include <filesystem>

#include "core/game.h"
#include "core/save_files.h"
#include "ui/app_context.h"
#include "ui/qt_screen.h"

namespace rm::ui {

class BeginForm;
class MainGameWIn;
class NewGameWin;

class Shell {
public:
    explicit Shell(std::filesystem::path dataDir, int messageAutoCloseMs = kMessageAutoCloseMs,
                   uint64_t seed = Random::ClockSeed());
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    Game& game() { return game_; }
    SaveFiles& files() { return files_; }
    AppContext& app() { return app_; }
    QtScreen& screen() { return screen_; }

    // The settings file has been read in this run.
    bool SettingsLoaded = false;

    void ShowTitle();
    void ShowNewGame();
    // The frame of the game in Saves; the only place that builds it.
    void ShowFrame();
    // Has the frame re-read the game.
    void RefreshAll();
    void WriteSettings();

    BeginForm* TitleWindow() const;
    NewGameWin* NewGameWindow() const;
    MainGameWIn* FrameWindow() const;

private:
    QtScreen screen_;
    Game game_;
    SaveFiles files_;
    AppContext app_;
    QPointer<BeginForm> title_;
    QPointer<NewGameWin> newGame_;
    QPointer<MainGameWIn> frame_;
};

}  // namespace rm::ui
