#include "players/player_info.h"

#include <algorithm>

#include "core/money.h"

namespace rm {

Rgb NameCellColour(const TennisPlayer& p) { return p.Regular != 0 ? kRegularCellColour : kBenchCellColour; }

std::array<PlayerCell, kGridSlots> MakePlayerCells(SaveData& s) {
    std::array<PlayerCell, kGridSlots> cells{};
    for (int i = 0; i < kGridSlots; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        PlayerCell& cell = cells[static_cast<size_t>(i)];
        if (p.NameNum[0] != 0) {
            if (p.Point[kStrength] < 0) p.Point[kStrength] = 0;
            cell.occupied = true;
            cell.name = PlayerFullName(p);
            cell.maxStrengthWidth = std::max<int32_t>(0, p.Skill[kStrength] * 5);
            cell.strengthWidth = p.Point[kStrength] * 5;
            cell.strengthColour = p.Point[kStrength] < kStrengthLowBelow ? kStrengthLowColour : kStrengthColour;
            cell.resting = p.Breaking != 0;
        }
        cell.background = NameCellColour(p);
    }
    return cells;
}

PlayerCardTexts PlayerCard(const SaveData& s, int slot) {
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    const bool injured = p.Trouble != 0;
    PlayerCardTexts t;
    t.heading = "No." + std::to_string(slot + 1) + "　" + PlayerFullName(p);
    t.position = PositionName(p.Point[kPosition]);
    t.state = injured ? "状態　ケガ" : "状態　健康";
    t.gridState = injured ? "状態　ケガ" : "状態　普通";
    t.years = std::to_string(PlayerAge(s, slot)) + "歳";
    t.age = "年齢 " + t.years;
    t.salary = "年俸 " + FormatMoney(p.PaySlary);
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        const size_t k = static_cast<size_t>(j - kFirstAbility);
        t.levels[k] = PlayerRating(p, j);
        t.grades[k] = SkillGrade(t.levels[k]);
    }
    for (int m = kRatingServe; m <= kRatingTenacity; ++m)
        t.matchGrades[static_cast<size_t>(m - kRatingServe)] = SkillGrade(PlayerRating(p, m));
    return t;
}

GridSelection GridSelectionOf(const SaveData& s, int i) {
    if (i < 0) return GridSelection::Nothing;
    return i < CountPlayers(s) ? GridSelection::Select : GridSelection::KeepSelection;
}

int KeptGridSelection(const SaveData& s, int selected) {
    const int n = CountPlayers(s);
    return selected >= 0 && selected < n ? selected : std::max(n - 1, 0);
}

int GridMoveTarget(int selected, GridMove move) {
    switch (move) {
        case GridMove::Up: return selected - 1;
        case GridMove::Down: return selected + 1;
        case GridMove::Left: return selected - 5;
        case GridMove::Right: return selected + 5;
    }
    return selected;
}

Verdict CanToggleRest(const SaveData& s, int slot) {
    if (slot < 0 || slot >= kMaxPlayers || s.Players[static_cast<size_t>(slot)].NameNum[0] == 0)
        return Greyed("選手がいません");
    return std::nullopt;
}

bool ToggleRest(SaveData& s, int slot) {
    if (CanToggleRest(s, slot)) return false;
    Flag& b = s.Players[static_cast<size_t>(slot)].Breaking;
    b = b != 0 ? kFalse : kTrue;
    return true;
}

void RestEveryone(SaveData& s) {
    const int n = CountPlayers(s);
    for (int i = 0; i < n; ++i) s.Players[static_cast<size_t>(i)].Breaking = kTrue;
}

int16_t DetailsSlot(const SaveData& s, int wanted) {
    const int last = std::max(0, CountPlayers(s) - 1);
    return static_cast<int16_t>(std::clamp(wanted, 0, last));
}

PlayerDetails DetailsOf(const SaveData& s, int slot) {
    PlayerDetails d;
    d.slot = DetailsSlot(s, slot);
    const TennisPlayer& p = s.Players[static_cast<size_t>(d.slot)];
    d.card = PlayerCard(s, d.slot);
    d.strengthWidth = std::max(0, Nearest(p.Point[kStrength] / 2.0));
    d.strengthMaxX = std::max(0, Nearest(p.Skill[kStrength] / 2.0)) + kStrengthBarLeft;
    d.restCaption = p.Breaking != 0 ? "練習させる" : "休ませる";
    d.previousEnabled = d.slot > 0;
    d.nextEnabled = d.slot < CountPlayers(s) - 1;
    return d;
}

PracticeReport MakePracticeReport(const SaveData& s) {
    PracticeReport r;
    r.injured = s.CommentData[0].empty() ? kNoReport : s.CommentData[0];
    r.improved = s.CommentData[1].empty() ? kNoReport : s.CommentData[1];
    const TennisCoach& coach = s.Coaches[static_cast<size_t>(HiredCoach(s))];
    r.coachName = CoachFullName(coach);
    r.coachGrade = SkillGrade(coach.Point[kCoachAbility]);
    r.coachPoints = std::to_string(s.Wilds.CoachPoint) + "P";
    return r;
}

}  // namespace rm
