// Fixed yearly events (hour 7) and the rare random events of the day.
#pragma once

#include "core/game.h"

namespace rm {

void GyoziAct(Game& g);
void IventAct(Game& g);

}  // namespace rm
