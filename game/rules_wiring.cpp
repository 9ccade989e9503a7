#include "game/rules_wiring.h"

#include "season/evening.h"

namespace rm {

void ConnectRules(Game& g) {
    ConnectTrainingRules(g);
}

}  // namespace rm
