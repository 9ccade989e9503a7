// The many-seed picture: money and level per season across the seeds.
#pragma once

#include <string>
#include <vector>

#include "tools/sim_seeds.h"

namespace rm::sim {

// A PNG of two charts, money and level per season: the median of the games
// still playing that season, with the middle half shaded, into `png`. Drawn
// without a display. Empty on success, else why it could not be drawn.
std::string DrawSeedsPng(const std::vector<SeedGame>& games, std::string& png);

}  // namespace rm::sim
