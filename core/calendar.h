// Week index d: 48 weeks a season (April to March), 4 a month.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace rm {

int16_t CeilAway(double x);
int16_t MonthOf(int d);
int16_t WeekOf(int d);
int16_t YearOf(int d);
inline int16_t CurrentDate(const SaveData& s) { return s.Wilds.DateData; }

std::string TimeOfDayName(int h);
bool IsDaytime(int h);
std::string WeatherName(int w);

constexpr int16_t kFirstWeek = 13;   // season 1, April week 1
constexpr int16_t kLastWeek = 4764;  // season 99, March week 4

}  // namespace rm
