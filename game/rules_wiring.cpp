#include "game/rules_wiring.h"

#include "season/evening.h"
#include "season/year_end.h"

namespace rm {

void ConnectRules(Game& g, std::filesystem::path resultsFolder) {
    ConnectTrainingRules(g);
    ConnectSeasonEnds(g, std::move(resultsFolder));
}

}  // namespace rm
