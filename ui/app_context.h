// What every window of a running program reaches: the game and its files.
#pragma once

#include "core/game.h"
#include "core/save_files.h"

namespace rm::ui {

struct AppContext {
    Game& game;
    SaveFiles& files;
};

}  // namespace rm::ui
