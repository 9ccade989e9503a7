// What every window of a running program reaches: the game, its files, the
// windows the game has, and the plots the land windows are working on (not
// saved; the first plot when the program starts). The program also hands its
// own preferences and its sound; a context without them plays silently and
// keeps no preferences.
#pragma once

#include <memory>

#include "core/game.h"
#include "core/preferences.h"
#include "core/save_files.h"

namespace rm {
struct PlotSelection;
}

namespace rm::ui {

class GameSound;
class WindowRegistry;

struct AppContext {
    Game& game;
    SaveFiles& files;
    const WindowRegistry& windows;
    // The plots the land windows are working on, made by the first of them
    // that asks (grounds/windows/land_selection.h); no other window sees it.
    std::shared_ptr<PlotSelection> land{};
    Preferences* prefs = nullptr;
    GameSound* sound = nullptr;
};

}  // namespace rm::ui
