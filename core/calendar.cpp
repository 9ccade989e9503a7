#include "core/calendar.h"

#include <cmath>

namespace rm {

int16_t CeilAway(double x) {
    return static_cast<int16_t>(x >= 0 ? std::ceil(x) : std::floor(x));
}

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

std::string TimeOfDayName(int h) {
    if (h == 23 || (h >= 0 && h <= 3)) return "夜中";
    if (h >= 4 && h <= 6) return " 朝　";
    if (h >= 7 && h <= 12) return "午前";
    if (h >= 13 && h <= 16) return "午後";
    if (h >= 17 && h <= 18) return "夕方";
    if (h >= 19 && h <= 22) return " 夜　";
    return "";
}

bool IsDaytime(int h) { return h >= 6 && h <= 18; }

std::string WeatherName(int w) {
    switch (w) {
        case 0: case 3: return "晴れ";
        case 1: return "曇り";
        case 2: return "雨天";
        default: return "";
    }
}

}  // namespace rm
