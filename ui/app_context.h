// What every window of a running program reaches: the game, its files, the
// windows the game has, and the plots the land windows are working on (not
// saved; the first plot when the program starts).
#pragma once

#include "core/game.h"
#include "core/save_files.h"
#include "grounds/plot_selection.h"

namespace rm::ui {

class WindowRegistry;

struct AppContext {
    Game& game;
    SaveFiles& files;
    const WindowRegistry& windows;
    PlotSelection land{};
};

}  // namespace rm::ui
