#include "matches/week_plans.h"

#include "core/calendar.h"
#include "core/game.h"
#include "core/schedule.h"
#include "matches/match_codes.h"

namespace rm {

std::string WeekPlanText(const SaveData& s, int date) {
    const int code = s.DiaryCell(date).Kind;
    return (code != 0 ? TournamentName(code) : std::string("試合予定なし")) + kCrLf + GyoziName(s, date);
}

std::array<std::string, kPlanWeeks> OfficePlans(const SaveData& s) {
    std::array<std::string, kPlanWeeks> plans;
    for (int k = 0; k < kPlanWeeks; ++k) plans[k] = WeekPlanText(s, CurrentDate(s) + k);
    return plans;
}

}  // namespace rm
