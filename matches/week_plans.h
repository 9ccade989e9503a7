// The plans of this week and the two after it, as the office lists them: the
// match of the week, then its yearly event.
#pragma once

#include <array>
#include <string>

#include "core/records.h"

namespace rm {

constexpr int kPlanWeeks = 3;  // 今週, 来週, 来々週

std::string WeekPlanText(const SaveData& s, int date);
std::array<std::string, kPlanWeeks> OfficePlans(const SaveData& s);  // YoteiGyouzi(0..2)

}  // namespace rm
