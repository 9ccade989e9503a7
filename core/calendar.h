// Week index d: 48 weeks a season (April to March), 4 a month.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/date_form.h"
#include "core/records.h"

namespace rm {

int16_t CeilAway(double x);
int16_t MonthOf(int d);
int16_t WeekOf(int d);
int16_t YearOf(int d);
inline int16_t CurrentDate(const SaveData& s) { return s.Wilds.DateData; }

// The date of week d as every window writes it: "1年目4月1週", with
// `afterYear` between the year and the month and `afterMonth` between the
// month and the week (the frame's caption spaces them, the date window puts
// the year on a line of its own).
std::string DateText(int d, std::string_view afterYear = "", std::string_view afterMonth = "");
// "4月1週": the month and the week without the year.
std::string MonthWeekText(int d);
// The date in English, in the same forms: "Year 1, April week 1", the year
// on a line of its own, or "April week 1".
std::string EnglishDate(int d, DateForm form);

bool IsDaytime(int h);

constexpr int16_t kFirstWeek = 13;   // season 1, April week 1
constexpr int16_t kLastWeek = 4764;  // season 99, March week 4

}  // namespace rm
