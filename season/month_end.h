// The end of every fourth week: older players lose a little of every level,
// the grounds cost their upkeep, and the month's balance is noted.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace rm {

// Above these ages a player keeps only 97 % and 93 % of each level a month.
constexpr int kAgeingFrom = 35;
constexpr int kSteepAgeingFrom = 40;

// A level after a month at that age: rounded up, so a level of 1 stays.
int16_t AgedLevel(int16_t level, int age);
void AgeDecline(SaveData& s);
void MonthEnd(Game& g);

}  // namespace rm
