/*
 * Read-only lookups over the record: tenant presence, the training room bonus, the count of worn
 * courts, the usable label, and the scene number. The scene number combines a building kind with
 * the hour and weather, and both the map pictures and the plot comments use it.
 */
#include "grounds/ground_queries.h"

namespace rm {

bool HasTenant(const SaveData& s, int kind) {
    for (uint8_t t : s.Wilds.Tenant)
        if (t == kind) return true;
    return false;
}

int16_t TrainingRoomBonus(const SaveData& s) {
    for (const auto& c : s.CoatData)
        if (c.CoatKind == kTrainingRoom) return 20;
    return 0;
}

int16_t BadCourtCount(const SaveData& s) {
    int16_t n = 0;
    for (const auto& c : s.CoatData)
        if (c.CoatKind <= kLastCourtKind && c.CoatCondi < kUsableCondition) ++n;
    return n;
}

Text UsableText(int f) {
    // Only -1 reads as usable, which is why CoatUseAble returns a flag rather than a bool.
    if (f == -1) return RM_TEXT("grounds", "使用可");
    return RM_TEXT("grounds", "使用不可");
}

int16_t CourtSceneIndex(const SaveData& s, int kind) {
    const int h = s.Wilds.TimesDate;
    const bool rain = s.Wilds.WeatherData == kRain;
    // Night here covers hours 23 and 0–3. Hours 4–5 are handled separately as dark but not night.
    const bool night = h == 23 || (h >= 0 && h <= 3);
    switch (kind) {
        case 1:
            if (night) return 5;
            if (h == 4 || h == 5 || (h >= 19 && h <= 22)) return 4;
            if (h == 6 || h == 18) return 3;
            if (h == 7 || h == 8 || h == 16 || h == 17) return rain ? 6 : 2;
            if (h >= 9 && h <= 15) return rain ? 6 : 1;
            return 5;
        case 2:
            if (night) return 15;
            if (h == 4 || h == 5) return 14;
            if (h == 6) return 13;
            if (h == 7 || h == 8 || h == 16 || h == 17) return rain ? 16 : 12;
            if (h >= 9 && h <= 15) return rain ? 16 : 11;
            if (h == 18) return rain ? 13 : 17;
            if (h >= 19 && h <= 22) return rain ? 14 : 18;
            return 15;
        case 11:
            // Gives scene 25 by day and scene 35 from 23 to 5.
            return (h == 23 || (h >= 0 && h <= 5)) ? 35 : 25;
        default:
            // Kind plus 16 by day, plus 26 in the dark: for example kind 5 gives 21 or 31, and
            // kind 7 gives 23 or 33, the numbers Comments switches on.
            return static_cast<int16_t>((h == 23 || (h >= 0 && h <= 5)) ? kind + 26 : kind + 16);
    }
}

}  // namespace rm
