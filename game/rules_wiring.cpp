/*
 * Hooks the building, training, match-day and season-end rules into one Game; resultsFolder goes
 * only to the season ends.
 */
#include "game/rules_wiring.h"

#include "grounds/building.h"
#include "matches/match_day.h"
#include "season/evening.h"
#include "season/year_end.h"

namespace rm {

void ConnectRules(Game& g, std::filesystem::path resultsFolder) {
    ConnectBuildingRules(g);
    ConnectTrainingRules(g);
    g.hooks.MatchDayCheck = MatchDayCheck;
    ConnectSeasonEnds(g, std::move(resultsFolder));
}

}  // namespace rm
