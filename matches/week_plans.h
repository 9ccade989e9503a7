// The plans of this week and the two after it, as the office lists them: the
// match of the week, then its yearly event.
#pragma once

#include <array>

#include "core/records.h"
#include "core/text.h"

namespace rm {

constexpr int kPlanWeeks = 3;  // 今週, 来週, 来々週

Text WeekPlanText(const SaveData& s, int date);
std::array<Text, kPlanWeeks> OfficePlans(const SaveData& s);  // YoteiGyouzi(0..2)

}  // namespace rm
