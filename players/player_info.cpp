#include "players/player_info.h"

#include <algorithm>

#include "core/money.h"

namespace rm {

namespace {

std::string InjuryState(const TennisPlayer& p, const char* healthy) {
    return std::string("状態　") + (p.Trouble != 0 ? "ケガ" : healthy);
}

std::array<std::string, 3> MatchGrades(const TennisPlayer& p) {
    return {SkillGrade(PlayerRating(p, kRatingServe)), SkillGrade(PlayerRating(p, kRatingStroke)),
            SkillGrade(PlayerRating(p, kRatingTenacity))};
}

AbilityLevels LevelsOf(const TennisPlayer& p) {
    AbilityLevels v{};
    for (int j = 1; j <= 6; ++j) v[static_cast<size_t>(j - 1)] = PlayerRating(p, j);
    return v;
}

}  // namespace

std::array<PlayerCell, kGridSlots> MakePlayerCells(SaveData& s) {
    std::array<PlayerCell, kGridSlots> cells{};
    for (int i = 0; i < kGridSlots; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        PlayerCell& cell = cells[static_cast<size_t>(i)];
        if (p.NameNum[0] != 0) {
            if (p.Point[0] < 0) p.Point[0] = 0;
            cell.occupied = true;
            cell.name = PlayerFullName(p);
            cell.maxStrengthWidth = std::max<int32_t>(0, p.Skill[0] * 5);
            cell.strengthWidth = p.Point[0] * 5;
            cell.strengthColour = p.Point[0] < kStrengthLowBelow ? kStrengthLowColour : kStrengthColour;
            cell.resting = p.Breaking != 0;
        }
        cell.background = p.Regular != 0 ? kRegularCellColour : kBenchCellColour;
    }
    return cells;
}

PlayerSummary SummaryOf(const SaveData& s, int slot) {
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    PlayerSummary sum;
    sum.levels = LevelsOf(p);
    sum.position = PositionName(p.Point[kPosition]);
    sum.salary = "年俸 " + FormatMoney(p.PaySlary);
    sum.age = std::to_string(PlayerAge(s, slot)) + "歳";
    sum.state = InjuryState(p, "普通");
    sum.matchGrades = MatchGrades(p);
    return sum;
}

GridSelection GridSelectionOf(const SaveData& s, int i) {
    if (i < 0) return GridSelection::Nothing;
    return i < CountPlayers(s) ? GridSelection::Select : GridSelection::KeepSelection;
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

void ToggleRest(SaveData& s, int slot) {
    Flag& b = s.Players[static_cast<size_t>(slot)].Breaking;
    b = b != 0 ? kFalse : kTrue;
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
    d.heading = "No." + std::to_string(d.slot + 1) + "　" + PlayerFullName(p);
    d.position = PositionName(p.Point[kPosition]);
    d.state = InjuryState(p, "健康");
    d.age = "年齢 " + std::to_string(PlayerAge(s, d.slot)) + "歳";
    d.strengthWidth = std::max(0, Nearest(p.Point[0] / 2.0));
    d.strengthMaxX = std::max(0, Nearest(p.Skill[0] / 2.0)) + kStrengthBarLeft;
    d.levels = LevelsOf(p);
    for (size_t j = 0; j < 6; ++j) d.grades[j] = SkillGrade(d.levels[j]);
    d.matchGrades = MatchGrades(p);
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
