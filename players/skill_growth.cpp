/*
 * Turns practice into ability levels. PlayerSkill adds the gain to an ability's experience and
 * halves practice off the player's position. It then spends whole thresholds from LevelUpThreshold
 * as level-ups.
 */
#include "players/skill_growth.h"

#include "players/team_queries.h"

namespace rm {

int16_t LevelUpThreshold(const TennisPlayer& p, int age) {
    int decade = age >= 0 ? age / 10 : -((-age + 9) / 10);  // cut down, also for odd records
    // Older and less talented players need more: age 17 with talent 200 gives 10 + 300 = 310.
    return static_cast<int16_t>(decade * 10 + (500 - p.Point[kTalent]));
}

int16_t LevelUpThreshold(const SaveData& s, int slot) { return LevelUpThreshold(s.Players[slot], PlayerAge(s, slot)); }

void PlayerSkill(Game& g, int slot, int skill, int16_t gain) {
    TennisPlayer& p = g.Saves.Players[slot];
    // Off-position practice counts half.
    if ((p.Point[kPosition] == kNetPlayer && skill == kShot) || (p.Point[kPosition] == 0 && skill == kVolley))
        gain = static_cast<int16_t>(Nearest(gain / 2.0));
    p.Skill[skill] = static_cast<int16_t>(p.Skill[skill] + gain);
    const int16_t t = LevelUpThreshold(g.Saves, slot);
    if (t <= 0) return;  // a damaged record must not loop forever
    // One gain can bring several levels: with threshold 310, experience 700 becomes 390, then 80,
    // and the level rises by two.
    while (p.Skill[skill] >= t) {
        if (p.Point[skill] >= kTopLevel) {
            p.Point[skill] = kTopLevel;
            p.Skill[skill] = static_cast<int16_t>(t - 1);
            return;
        }
        p.Skill[skill] = static_cast<int16_t>(p.Skill[skill] - t);
        p.Point[skill] = static_cast<int16_t>(p.Point[skill] + 1);
        g.Improved[slot] = kTrue;
    }
}

}  // namespace rm
