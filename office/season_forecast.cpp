#include "office/season_forecast.h"

#include "core/calendar.h"
#include "core/money.h"
#include "grounds/building.h"
#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"
#include "grounds/tenants.h"
#include "office/sponsor_catalogue.h"
#include "players/team_queries.h"

namespace rm {

namespace {

constexpr int16_t kMatchHour = 9;
constexpr int16_t kBuildingHour = 17;
constexpr int kHighestCode = 99;

int SeasonEndWeek(int week) { return 48 * YearOf(week) + 12; }

// The upkeep of one month end, `buildingSteps` hour-17 steps from now: a
// building site costs nothing until it is finished, then its kind's upkeep.
int64_t UpkeepAt(const SaveData& s, int buildingSteps) {
    int64_t sum = 0;
    for (const TennisCoat& c : s.CoatData) {
        if (c.CoatKind != kBuildingSite) {
            sum += CIzi(c.CoatKind);
            continue;
        }
        // A site with w weeks left is finished at the (w + 1)-th step.
        if (SiteWeeksLeft(c.CoatCondi) + 1 <= buildingSteps) sum += CIzi(SiteKind(c.CoatCondi));
    }
    return sum;
}

// Whether `code` is a round of the same competition (and the same half of
// the district cup) that comes before or at `target`.
bool LeadsTo(int code, int target) {
    if (code <= 0 || code / 10 != target / 10) return false;
    int stage = code % 10, targetStage = target % 10;
    if (target / 10 == 1) {
        if ((stage >= 5) != (targetStage >= 5)) return false;
        stage %= 5;
        targetStage %= 5;
    }
    return stage <= targetStage;
}

}  // namespace

bool SponsorPromiseStillOpen(const SaveData& s, int n) {
    const int now = CurrentDate(s);
    // This week's match is still ahead until its hour.
    const int from = s.Wilds.TimesDate < kMatchHour ? now : now + 1;
    const int to = SeasonEndWeek(now);
    for (int target = 1; target <= kHighestCode; ++target) {
        if (SponsorPromiseKeptBy(target) != n) continue;
        for (int w = from; w <= to; ++w)
            if (LeadsTo(s.DiaryCell(w).Kind, target)) return true;
    }
    return false;
}

SeasonForecast ForecastSeasonEnd(const SaveData& s) {
    SeasonForecast f;
    const int now = CurrentDate(s);
    const int end = SeasonEndWeek(now);
    const int stepsThisWeek = s.Wilds.TimesDate < kBuildingHour ? 1 : 0;
    int64_t upkeep = 0;
    for (int w = now; w <= end; ++w)
        if (WeekOf(w) == 4) upkeep += UpkeepAt(s, w - now + stepsThisWeek);
    f.upkeepToCome = MoneyInRange(upkeep);
    const int64_t atCheck = int64_t{s.Shikin} - upkeep;
    f.fundsAtCheck = MoneyInRange(atCheck);
    if (YearOf(now) >= YearOf(kLastWeek)) {
        f.lastSeason = true;
        f.fundsAfterPayments = f.fundsAtCheck;
        f.seasonBalance = MoneyInRange(atCheck - s.Lasts.LastY);
        return f;
    }
    f.stillNeeded = MoneyInRange(atCheck < 0 ? -atCheck : 0);

    if (HasTenant(s, kTennisSchool)) f.schoolIncome = kSchoolIncome;
    int64_t income = 0, fines = 0;
    for (int n = 1; n <= kSponsorCount; ++n) {
        const SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
        if (!sp.Agreed) continue;
        if (sp.ClearPromise || SPenalty(n) == 0)
            income += SSalaly(n);
        else if (!SponsorPromiseStillOpen(s, n))
            fines += SPenalty(n);
    }
    f.sponsorIncome = MoneyInRange(income);
    f.sponsorFines = MoneyInRange(fines);
    const int64_t salaries = SalaryBill(s);
    f.salaries = MoneyInRange(salaries);
    // The season end adds with the cap, as AddMoney does.
    int64_t after = atCheck + f.schoolIncome + income;
    if (after > kMoneyCap) after = kMoneyCap;
    after -= fines + salaries;
    f.fundsAfterPayments = MoneyInRange(after);
    f.seasonBalance = MoneyInRange(after - s.Lasts.LastY);
    return f;
}

}  // namespace rm
