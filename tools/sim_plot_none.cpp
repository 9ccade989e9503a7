#include "tools/sim_plot.h"

namespace rm::sim {

// A build without Qt Charts draws nothing.
std::string DrawSeedsPng(const std::vector<SeedGame>&, std::string&) { return "this build has no Qt Charts"; }

}  // namespace rm::sim
