#pragma once

#include <cstdint>

#include "core/game.h"

namespace rm {

// Connects every subject's work to the hours of the clock.
void ConnectRules(Game& g);

// A game whose clock runs every subject's work: the program, the tools, the
// benchmarks and every test that runs the clock make their game here, so no
// game can skip an evening because nobody connected it.
Game MakeGame(Screen& screen, uint64_t seed = Random::ClockSeed());

}  // namespace rm
