// The team level: its yearly budget and what the next level asks for.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace rm {

int32_t LevelBudget(const SaveData& s);
std::string LevelUpConditionText(const SaveData& s);

}  // namespace rm
