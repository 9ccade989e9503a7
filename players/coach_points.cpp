#include "players/coach_points.h"

#include "core/team_queries.h"

namespace rm {

int16_t LevelPrice(int level) { return static_cast<int16_t>((level / 10) * 10 + 100); }

std::string UpCaption(int price) { return "↑:" + std::to_string(price) + "P"; }

std::string CoachPointText(const SaveData& s) { return "ポイント　" + std::to_string(s.Wilds.CoachPoint) + "P"; }

bool CanBuyLevel(const SaveData& s, int slot, int ability) {
    return LevelPrice(s.Players[slot].Point[ability]) <= s.Wilds.CoachPoint;
}

bool Up(Game& g, int slot, int ability) {
    if (slot < 0 || slot >= CountPlayers(g.Saves) || ability < 1 || ability > 6) return false;
    TennisPlayer& p = g.Saves.Players[slot];
    if (p.Point[ability] >= kTopLevel) return false;
    const int16_t price = LevelPrice(p.Point[ability]);
    if (price > g.Saves.Wilds.CoachPoint) return false;
    p.Point[ability] = static_cast<int16_t>(p.Point[ability] + 1);
    g.Saves.Wilds.CoachPoint = static_cast<int16_t>(g.Saves.Wilds.CoachPoint - price);
    return true;
}

PlayerCardTexts PlayerCard(const SaveData& s, int slot) {
    const TennisPlayer& p = s.Players[slot];
    PlayerCardTexts t;
    t.number = "No." + std::to_string(slot + 1) + "　" + PlayerFullName(p);
    t.position = PositionName(p.Point[7]);
    t.state = p.Trouble != 0 ? "状態　ケガ" : "状態　健康";
    t.age = "年齢 " + std::to_string(PlayerAge(s, slot)) + "歳";
    for (int j = 1; j <= 6; ++j) {
        t.levels[j - 1] = PlayerRating(p, j);
        t.grades[j - 1] = SkillGrade(t.levels[j - 1]);
    }
    for (int m = 11; m <= 13; ++m) t.ratings[m - 11] = SkillGrade(PlayerRating(p, m));
    return t;
}

}  // namespace rm
