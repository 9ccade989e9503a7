/*
 * Connects no rules: ConnectRules takes the game and leaves it unchanged.
 */
#include "season/rules_wiring.h"

namespace rm {

void ConnectRules(Game& g) {
    (void)g;
}

}  // namespace rm
