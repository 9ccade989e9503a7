// The team level: its yearly budget and what the next level asks for.
#pragma once

#include <cstdint>
#include "core/difficulty.h"
#include "core/records.h"
#include "core/text.h"

namespace rm {

// The yearly budget of the club's level; the difficulty sets Lv.1's.
int32_t LevelBudget(const SaveData& s, Difficulty d);
Text LevelUpConditionText(const SaveData& s);

}  // namespace rm
