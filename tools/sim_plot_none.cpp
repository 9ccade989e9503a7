#include "tools/sim_plot.h"

namespace rm::sim {

// A build without Qt Charts draws nothing.
std::string PlotSeeds(const std::vector<SeedGame>&, const std::string& path) {
    return "cannot draw " + path + ": this build has no Qt Charts";
}

}  // namespace rm::sim
