#pragma once

#include "core/game.h"

namespace rm {

// Connects every subject's work to the hours of the clock. Called once for
// each Game the program (or a tool) creates.
void ConnectRules(Game& g);

}  // namespace rm
