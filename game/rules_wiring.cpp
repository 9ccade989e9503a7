#include "game/rules_wiring.h"

#include "grounds/building.h"
#include "matches/match_day.h"
#include "season/evening.h"

namespace rm {

void ConnectRules(Game& g) {
    ConnectBuildingRules(g);
    ConnectTrainingRules(g);
    g.hooks.MatchDayCheck = MatchDayCheck;
}

}  // namespace rm
