#pragma once

#include <filesystem>

#include "core/game.h"

namespace rm {

// Connects every subject's work to the hours of the clock. Called once for
// each Game the program (or a tool) creates. The results file of a finished
// game goes into resultsFolder; a game run without one keeps none.
void ConnectRules(Game& g, std::filesystem::path resultsFolder = {});

}  // namespace rm
