// The schedule: tournaments written into weeks, and the label of each week's
// yearly event.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"

namespace rm {

// Writes matchCode into week `date` of the next year (custom false) or of every
// later year (custom true); code 0 clears.
void EnterGame(SaveData& s, int16_t date, bool custom, uint8_t matchCode);
std::string GyoziName(const SaveData& s, int date);
// Week of the year 1..48 (January week 1 is 1).
int WeekOfYear(int d);

}  // namespace rm
