#pragma once

#include <cstdint>
#include <filesystem>

#include "core/game.h"

namespace rm {

// Connects every subject's work to the hours of the clock. The results file
// of a finished game goes into resultsFolder; a game run without one keeps
// none.
void ConnectRules(Game& g, std::filesystem::path resultsFolder = {});

// A game whose clock runs every subject's work: the program, the tools, the
// benchmarks and every test that runs the clock make their game here, so no
// game can skip an evening because nobody connected it.
Game MakeGame(Screen& screen, uint64_t seed = Random::ClockSeed(), std::filesystem::path resultsFolder = {});

}  // namespace rm
