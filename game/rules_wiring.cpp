#include "game/rules_wiring.h"

#include "season/evening.h"

namespace rm {

void ConnectRules(Game& g) {
    ConnectTrainingRules(g);
}

Game MakeGame(Screen& screen, uint64_t seed) {
    Game g(screen, seed);
    ConnectRules(g);
    return g;
}

}  // namespace rm
