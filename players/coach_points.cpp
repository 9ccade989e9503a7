#include "players/coach_points.h"

#include "players/team_queries.h"

namespace rm {

int16_t LevelPrice(int level) { return static_cast<int16_t>((level / 10) * 10 + 100); }

std::string UpCaption(int price) { return "↑:" + std::to_string(price) + "P"; }

std::string CoachPointText(const SaveData& s) { return "ポイント　" + std::to_string(s.Wilds.CoachPoint) + "P"; }

bool CanBuyLevel(const SaveData& s, int slot, int ability) {
    return LevelPrice(s.Players[slot].Point[ability]) <= s.Wilds.CoachPoint;
}

bool Up(Game& g, int slot, int ability) {
    if (slot < 0 || slot >= CountPlayers(g.Saves) || ability < kFirstAbility || ability > kLastAbility) return false;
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
    t.position = PositionName(p.Point[kPosition]);
    t.state = p.Trouble != 0 ? "状態　ケガ" : "状態　健康";
    t.age = "年齢 " + std::to_string(PlayerAge(s, slot)) + "歳";
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        t.levels[j - kFirstAbility] = PlayerRating(p, j);
        t.grades[j - kFirstAbility] = SkillGrade(t.levels[j - kFirstAbility]);
    }
    for (int m = kRatingServe; m <= kRatingTenacity; ++m) t.ratings[m - kRatingServe] = SkillGrade(PlayerRating(p, m));
    return t;
}

}  // namespace rm
