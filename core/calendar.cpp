/*
 * Turns a week index into its month, its week within the month and its season, and writes them as
 * Japanese or English dates. Indexes count from January, so season 1 begins at 13, April week 1.
 */
#include "core/calendar.h"

#include <array>
#include <cmath>

namespace rm {

int16_t CeilAway(double x) {
    return static_cast<int16_t>(x >= 0 ? std::ceil(x) : std::floor(x));
}

// Indexes past 48 fold into 1 to 48 first: d=61 gives n=13, and ceil(13/4.0) is month 4.
int16_t MonthOf(int d) {
    int n = d;
    if (n > 48) n = (n - 1) % 48 + 1;
    return CeilAway(n / 4.0);
}

int16_t WeekOf(int d) {
    if (d < 5) return static_cast<int16_t>(d);
    return static_cast<int16_t>((d - 1) % 4 + 1);
}

int16_t YearOf(int d) {
    // January to March belong to the season begun the April before: d=60 gives ceil(12/48)=1,
    // while d=61 gives ceil(61/48)=2.
    if (MonthOf(d) >= 4) return CeilAway(d / 48.0);
    return CeilAway((d - 48) / 48.0);
}

std::string DateText(int d, std::string_view afterYear, std::string_view afterMonth) {
    std::string text = std::to_string(YearOf(d)) + "年目";
    text += afterYear;
    text += std::to_string(MonthOf(d)) + "月";
    text += afterMonth;
    return text + std::to_string(WeekOf(d)) + "週";
}

std::string MonthWeekText(int d) { return std::to_string(MonthOf(d)) + "月" + std::to_string(WeekOf(d)) + "週"; }

std::string EnglishDate(int d, DateForm form) {
    static constexpr std::array<const char*, 13> kMonths{"",     "January", "February",  "March",   "April",
                                                         "May",  "June",    "July",      "August",  "September",
                                                         "October", "November", "December"};
    const int month = MonthOf(d);
    const std::string monthWeek = std::string(month >= 1 && month <= 12 ? kMonths[static_cast<size_t>(month)] : "") +
                                  " week " + std::to_string(WeekOf(d));
    const std::string year = "Year " + std::to_string(YearOf(d));
    switch (form) {
        case DateForm::kMonthWeek: return monthWeek;
        case DateForm::kYearOnItsLine: return year + "\r\n" + monthWeek;
        // Both these forms fall through to the same text, such as "Year 1, April week 1".
        case DateForm::kPlain:
        case DateForm::kSpaced: break;
    }
    return year + ", " + monthWeek;
}

bool IsDaytime(int h) { return h >= 6 && h <= 18; }

}  // namespace rm
