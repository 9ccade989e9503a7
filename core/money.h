#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace rm {

constexpr int32_t kMoneyCap = 1000000000;

// Amounts are in 万円. The balance never rises above the cap; spending has no floor.
void AddMoney(SaveData& s, int32_t amount);
void SpendMoney(SaveData& s, int32_t amount);
std::string FormatMoney(int32_t x);

}  // namespace rm
