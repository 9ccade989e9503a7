// Fixed yearly events (hour 7) and the rare random events of the day.
#pragma once

#include "core/game.h"

namespace rm {

// The talent a player gets from the "promise" event, far above the 0..100 of
// a new player; saved games hold it.
constexpr int16_t kPromisedTalent = 400;

void GyoziAct(Game& g);
void IventAct(Game& g);

}  // namespace rm
