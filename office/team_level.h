// The team level: its yearly budget and what the next level asks for.
#pragma once

#include <cstdint>
#include "core/records.h"
#include "core/text.h"

namespace rm {

int32_t LevelBudget(const SaveData& s);
Text LevelUpConditionText(const SaveData& s);

}  // namespace rm
