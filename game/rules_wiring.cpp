#include "game/rules_wiring.h"

#include "grounds/building.h"
#include "season/evening.h"

namespace rm {

void ConnectRules(Game& g) {
    ConnectBuildingRules(g);
    ConnectTrainingRules(g);
}

}  // namespace rm
