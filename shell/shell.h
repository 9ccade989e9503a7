// The program's top level: one game, its files, the screen, and whichever of
// the title window, the new-game window and the frame is showing.
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/game.h"
#include "core/preferences.h"
#include "core/save_files.h"
#include "core/slot_writer.h"
#include "ui/app_context.h"
#include "ui/game_sound.h"
#include "ui/qt_screen.h"
#include "ui/window_registry.h"

namespace rm::ui {

class BeginForm;
class MainGameWIn;
class NewGameWin;

class Shell {
public:
    // `soundDevice`: play through the machine's audio output (the program
    // does; tests keep it closed).
    explicit Shell(std::filesystem::path dataDir, int messageAutoCloseMs = kMessageAutoCloseMs,
                   uint64_t seed = Random::ClockSeed(), bool soundDevice = false);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    Game& game() { return game_; }
    SaveFiles& files() { return files_; }
    AppContext& app() { return app_; }
    QtScreen& screen() { return screen_; }
    Preferences& prefs() { return prefs_; }
    GameSound& sound() { return sound_; }
    // The one registry of windows, filled from the window table; a test may
    // stand a window of its own in for one of the game's.
    WindowRegistry& windows() { return windows_; }

    // The settings file has been read in this run.
    bool SettingsLoaded = false;

    void ShowTitle();
    void ShowNewGame();
    // The frame of the game in Saves; the only place that builds it.
    void ShowFrame();
    // Has the frame re-read the game.
    void RefreshAll();
    // The settings as the title's quit writes them (a failure is told once).
    void WriteSettings();

    // The desktop is going away: what the close of whatever shows would save
    // (settings, and the slot of a game in play) is saved without a question.
    // True when it was all written.
    bool SaveUnasked();
    // Brings whichever of the frame, the new-game window and the title is
    // showing to the front and gives it the keyboard (or the window open
    // over it).
    void BringToFront();

    BeginForm* TitleWindow() const;
    NewGameWin* NewGameWindow() const;
    MainGameWIn* FrameWindow() const;

private:
    QtScreen screen_;
    Game game_;
    SaveFiles files_;
    // Where the writer's thread sends word that a week's save has finished;
    // before the writer, so it goes after the writer's last word, and the
    // words still queued go with it.
    QObject weekSaveNews_;
    // The week's saves; after files_, so it has written everything before
    // the files go.
    SlotWriter slotWriter_;
    Preferences prefs_;
    GameSound sound_;
    WindowRegistry windows_;
    AppContext app_;
    QPointer<BeginForm> title_;
    QPointer<NewGameWin> newGame_;
    QPointer<MainGameWIn> frame_;
};

}  // namespace rm::ui
