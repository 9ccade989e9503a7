/*
 * Prices ability levels in coach points and spends them. CanBuyLevel checks the slot, the ability
 * range and whether the points cover LevelPrice. Up asks it first and then also refuses an ability
 * already at kTopLevel.
 */
#include "players/coach_points.h"

#include "players/team_queries.h"

namespace rm {

// The price rises 10 points for every full ten levels: level 9 costs 100, level 37 costs (3 × 10)
// + 100 = 130.
int16_t LevelPrice(int level) { return static_cast<int16_t>((level / 10) * 10 + 100); }

std::string UpCaption(int price) { return "↑:" + std::to_string(price) + "P"; }

Text CoachPointText(const SaveData& s) { return Text(RM_TEXT("players", "ポイント　%1P"), s.Wilds.CoachPoint); }

Verdict CanBuyLevel(const SaveData& s, int slot, int ability) {
    if (slot < 0 || slot >= CountPlayers(s)) return Greyed(RM_TEXT("players", "選手がいません"));
    if (ability < kFirstAbility || ability > kLastAbility) return Greyed(RM_TEXT("players", "この能力は上げられません"));
    if (LevelPrice(s.Players[slot].Point[ability]) > s.Wilds.CoachPoint) return Greyed(RM_TEXT("players", "ポイントが足りません"));
    return std::nullopt;
}

bool Up(Game& g, int slot, int ability) {
    // Any verdict means refusal; an empty optional allows the purchase.
    if (CanBuyLevel(g.Saves, slot, ability)) return false;
    TennisPlayer& p = g.Saves.Players[slot];
    if (p.Point[ability] >= kTopLevel) return false;
    // The price comes from the level before the raise, the same one CanBuyLevel checked.
    const int16_t price = LevelPrice(p.Point[ability]);
    p.Point[ability] = static_cast<int16_t>(p.Point[ability] + 1);
    g.Saves.Wilds.CoachPoint = static_cast<int16_t>(g.Saves.Wilds.CoachPoint - price);
    return true;
}

}  // namespace rm
