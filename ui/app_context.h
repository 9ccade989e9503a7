// What every window of a running program reaches: the game, its files and the
// windows the game has.
#pragma once

#include "core/game.h"
#include "core/save_files.h"

namespace rm::ui {

class WindowRegistry;

struct AppContext {
    Game& game;
    SaveFiles& files;
    const WindowRegistry& windows;
};

}  // namespace rm::ui
