// Where the season is heading: the money at its end from what is already
// known. Upkeep still to come, the school's income, the sponsors whose
// payment or fine is already decided and the salaries as they stand today;
// not the prizes still to be won, the yearly raise drawn at the season end,
// dismissals at the renewal, nor anything the player buys from here on.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace rm {

struct SeasonForecast {
    int32_t upkeepToCome = 0;      // the month ends still ahead, this month's included
    // What the season end finds when it judges bankruptcy: today's funds less
    // the upkeep to come.
    int32_t fundsAtCheck = 0;
    int32_t schoolIncome = 0;
    int32_t sponsorIncome = 0;     // payments already certain
    int32_t sponsorFines = 0;      // fines whose standing condition can no longer be met
    int32_t salaries = 0;          // players and coach, before the yearly raise
    // The funds once the season end has paid everything, before next season's
    // budget, and the season's balance the season end will report from them.
    int32_t fundsAfterPayments = 0;
    int32_t seasonBalance = 0;
    // What must still come in before the season end to avoid bankruptcy; 0
    // when the forecast funds are not below zero.
    int32_t stillNeeded = 0;
    // The last season ends the game instead: no bankruptcy, no payments.
    bool lastSeason = false;
};

SeasonForecast ForecastSeasonEnd(const SaveData& s);

// Whether sponsor n's standing condition can still be met this season: a
// round that leads to the win it asks for is still in the schedule.
bool SponsorPromiseStillOpen(const SaveData& s, int n);

}  // namespace rm
