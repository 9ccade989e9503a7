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

Game MakeGame(Screen& screen, uint64_t seed) {
    Game g(screen, seed);
    ConnectRules(g);
    return g;
}

}  // namespace rm
