// The many-seed picture: money and level per season across the seeds.
#pragma once

#include <string>
#include <vector>

#include "tools/sim_seeds.h"

namespace rm::sim {

// Writes a PNG of two charts, money and level per season: the median of the
// games still playing that season, with the middle half shaded. Drawn without
// a display. Empty on success, else why it failed.
std::string PlotSeeds(const std::vector<SeedGame>& games, const std::string& path);

}  // namespace rm::sim
