/*
 * Maps the club's Level to its yearly budget and to the text naming what the next level needs,
 * with Lv.1's budget taken from the difficulty.
 */
#include "office/team_level.h"

namespace rm {

// Levels 2 to 5 have fixed budgets, and any level outside 1..5 gives 0.
int32_t LevelBudget(const SaveData& s, Difficulty d) {
    switch (s.Level) {
        case 1: return Lv1Budget(d);
        case 2: return 5000;
        case 3: return 8000;
        case 4: return 15000;
        case 5: return 30000;
        default: return 0;
    }
}

// Level 5 says no higher level exists, and a level outside 1..5 gives a default Text.
Text LevelUpConditionText(const SaveData& s) {
    switch (s.Level) {
        case 1: return RM_TEXT("office", "Lv.2になるための条件\r\n地区大会優勝");
        case 2: return RM_TEXT("office", "Lv.3になるための条件\r\nチーム人数10人以上で\r\n関東大会優勝");
        case 3: return RM_TEXT("office", "Lv.4になるための条件\r\nチーム人数10人以上で\r\n日本選手権優勝");
        case 4: return RM_TEXT("office", "Lv.5になるための条件\r\nチーム人数15人以上で\r\nワールドテニス優勝");
        case 5: return RM_TEXT("office", "最高レベルです\r\nこれ以上レベルは上がりません");
        default: return {};
    }
}

}  // namespace rm
