#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace rm {

constexpr int32_t kMoneyCap = 1000000000;

// Amounts are in 万円. The balance never rises above the cap; spending has no
// floor the game sets, only the one of the 32-bit field: a debt that would
// pass it stays at the lowest value instead of turning into a fortune.
void AddMoney(SaveData& s, int32_t amount);
void SpendMoney(SaveData& s, int32_t amount);
std::string FormatMoney(int32_t x);
// The same amount in English, in yen: millions with up to two decimals below
// a trillion (3000万円 is ¥30M, 1億2345万円 ¥123.45M), trillions with up to
// four above it, where the Japanese too counts in 億 (1兆2345億円 is
// ¥1.2345T); 0 is ¥0 and anything past the cap ¥10T.
std::string EnglishMoney(int32_t x);
// FormatMoney without a group of zeros: 1億円 for 1億0000万円, 1兆円 for
// 1兆0000億円, 1億2000万円 as it is.
std::string RoundMoney(int32_t x);
// The same in millions at every size (1兆2345億円 is ¥1,234,500M), for
// amounts set one under another; past the cap ¥10,000,000M.
std::string EnglishMillions(int32_t x);

// A sum or difference of money worked out in 64 bits, brought back into the
// 32-bit range (FormatMoney shows anything beyond the cap as the cap).
int32_t MoneyInRange(int64_t amount);

}  // namespace rm
