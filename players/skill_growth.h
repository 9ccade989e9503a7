// Experience turns into ability levels here and nowhere else.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace rm {

// The experience one level takes for a player of that age.
int16_t LevelUpThreshold(const TennisPlayer& p, int age);
int16_t LevelUpThreshold(const SaveData& s, int slot);
// Adds experience to ability 1..6 of a player and raises its level.
void PlayerSkill(Game& g, int slot, int skill, int16_t gain);
inline int16_t PlayerSkill(const SaveData& s, int slot, int skill) { return s.Players[slot].Point[skill]; }

}  // namespace rm
