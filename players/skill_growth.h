// Experience turns into ability levels here and nowhere else.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace rm {

int16_t LevelUpThreshold(const SaveData& s, int slot);
// Adds experience to ability 1..6 of a player and raises its level.
void PlayerSkill(Game& g, int slot, int skill, int16_t gain);
inline int16_t PlayerSkill(const SaveData& s, int slot, int skill) { return s.Players[slot].Point[skill]; }

}  // namespace rm
