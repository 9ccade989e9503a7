/*
 * Builds the office's plan lines: for each date from today, that date's booked tournament or a
 * no-match line, then its yearly event.
 */
#include "matches/week_plans.h"

#include "core/calendar.h"
#include "core/game.h"
#include "core/schedule.h"
#include "matches/match_codes.h"

namespace rm {

Text WeekPlanText(const SaveData& s, int date) {
    // A Kind of zero means no match is booked that date.
    const int code = s.DiaryCell(date).Kind;
    const Text match = code != 0 ? Text(TournamentName(code)) : Text(RM_TEXT("matches", "試合予定なし"));
    return Text::Lines({match, GyoziName(s, date)});
}

std::array<Text, kPlanWeeks> OfficePlans(const SaveData& s) {
    std::array<Text, kPlanWeeks> plans;
    for (int k = 0; k < kPlanWeeks; ++k) plans[k] = WeekPlanText(s, CurrentDate(s) + k);
    return plans;
}

}  // namespace rm
