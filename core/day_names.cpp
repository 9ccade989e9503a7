/*
 * Maps an hour and a weather code to the names the date window shows; a value outside the listed
 * ranges gets an empty text.
 */
#include "core/day_names.h"

namespace rm {

Text TimeOfDayName(int h) {
    if (h == 23 || (h >= 0 && h <= 3)) return RM_TEXT("core", "夜中");
    if (h >= 4 && h <= 6) return RM_TEXT("core", " 朝　");
    if (h >= 7 && h <= 12) return RM_TEXT("core", "午前");
    if (h >= 13 && h <= 16) return RM_TEXT("core", "午後");
    if (h >= 17 && h <= 18) return RM_TEXT("core", "夕方");
    if (h >= 19 && h <= 22) return RM_TEXT("core", " 夜　");
    return {};
}

Text WeatherName(int w) {
    switch (w) {
        // Codes 0 and 3 share one name.
        case 0: case 3: return RM_TEXT("core", "晴れ");
        case 1: return RM_TEXT("core", "曇り");
        case 2: return RM_TEXT("core", "雨天");
        default: return {};
    }
}

}  // namespace rm
