/*
 * Builds the office report from the save data. It covers the difficulty and level, the yearly
 * costs, this month's and this season's balance against the stored last values, a season-end
 * forecast and the two sponsor places. The report is only text and colours and changes nothing.
 * CanCancelSponsor, CancelSponsor and PressSponsorPlace handle the sponsor buttons. Cancelling is
 * their only write: it clears the sponsor's Agreed flag.
 */
#include "office/office_report.h"

#include "core/calendar.h"
#include "core/money.h"
#include "grounds/court_catalogue.h"
#include "office/season_forecast.h"
#include "office/team_level.h"

namespace rm {

namespace {

bool InApril(const SaveData& s) { return MonthOf(CurrentDate(s)) == 4; }

// The four lines of a place: income, the standing condition with its mark
// (kept, missed or nothing to miss), the condition itself, the fine.
Text Terms(int32_t income, Text mark, Text condition, int32_t penalty) {
    return Text(RM_TEXT("office", "収入 %1\r\n常守条件%2\r\n%3\r\n違約金 %4"), Money{income}, mark, condition,
                Money{penalty});
}

SponsorPlace PlaceOf(const SaveData& s, int n) {
    SponsorPlace p;
    p.sponsor = static_cast<int16_t>(n);
    p.name = SName(n);
    Text mark;
    // ○ means the standing condition is kept, × means a penalty applies and it is not yet kept,
    // and no mark means the sponsor sets no penalty.
    if (s.Sponsors[n].ClearPromise)
        mark = RM_TEXT("office", "  ○");
    else if (SPenalty(n) > 0)
        mark = RM_TEXT("office", "  ×");
    p.terms = Terms(SSalaly(n), mark, SZyoushu(n), SPenalty(n));
    // The hidden sponsor's button reads 永久 and stays greyed. Other sponsors offer cancelling in
    // April and only viewing in any other month.
    if (n == kHiddenSponsor) {
        p.button = RM_TEXT("office", "永久");
        p.buttonEnabled = false;
    } else {
        p.button = InApril(s) ? RM_TEXT("office", "解約") : RM_TEXT("office", "閲覧");
    }
    return p;
}

SponsorPlace FreePlace() {
    SponsorPlace p;
    p.name = RM_TEXT("office", "なし");
    p.terms = Terms(0, {}, RM_TEXT("office", "なし"), 0);
    p.button = RM_TEXT("office", "契約");
    return p;
}

// A balance and whether it is shown in red.
void Balance(int32_t now, int32_t before, Text& text, Rgb& colour) {
    // The difference is taken in 64 bits before clamping. With now 300 and before 500 it shows
    // -200 in the deficit colour.
    text = Text::Value(Money{MoneyInRange(int64_t{now} - before)});
    colour = now < before ? kDeficitColour : kBalanceColour;
}

}  // namespace

OfficeReport MakeOfficeReport(const SaveData& s, Difficulty d) {
    OfficeReport r;
    r.difficulty = Text(RM_TEXT("office", "難易度　%1"), DifficultyName(d));
    r.level = Text(RM_TEXT("office", "Lv.%1"), s.Level);
    r.levelCondition = LevelUpConditionText(s);
    r.budget = Text::Value(Money{LevelBudget(s, d)});
    r.salaries = Text::Value(Money{MoneyInRange(SalaryBill(s))});
    r.upkeep = Text::Value(Money{MoneyInRange(int64_t{12} * MonthlyUpkeep(s))});
    r.tenant = Text::Value(Money{s.Wilds.TennantYuchi});
    Balance(s.Shikin, s.Lasts.LastM, r.monthBalance, r.monthColour);
    Balance(s.Shikin, s.Lasts.LastY, r.seasonBalance, r.seasonColour);

    const SeasonForecast f = ForecastSeasonEnd(s);
    // Any negative forecast is red, but the word 破産 is added only when this is not the last
    // season, since the last season ends without bankruptcy.
    const bool debt = f.fundsAtCheck < 0 && !f.lastSeason;
    r.forecastFunds = debt ? Text(RM_TEXT("office", "%1 破産"), Money{f.fundsAtCheck}) : Text::Value(Money{f.fundsAtCheck});
    r.forecastFundsColour = f.fundsAtCheck < 0 ? kDeficitColour : kBalanceColour;
    r.forecastBalance = Text::Value(Money{f.seasonBalance});
    r.forecastBalanceColour = f.seasonBalance < 0 ? kDeficitColour : kBalanceColour;
    if (f.stillNeeded > 0) {
        r.forecastLine = Text(RM_TEXT("office", "年度末までにあと%1\r\n入らないと破産です。"), Money{f.stillNeeded});
        r.forecastLineColour = kDeficitColour;
    } else {
        r.forecastLine = RM_TEXT("office", "このままなら年度末に\r\n破産しません。");
    }

    // Places are filled from the highest sponsor number down and stop once every place is taken;
    // any places left over become free places.
    size_t place = 0;
    for (int n = kSponsorCount; n >= 1 && place < r.places.size(); --n)
        if (s.Sponsors[n].Agreed) r.places[place++] = PlaceOf(s, n);
    for (; place < r.places.size(); ++place) r.places[place] = FreePlace();
    return r;
}

Verdict CanCancelSponsor(const SaveData& s, int n) {
    // Only sponsors 1 up to the one before the hidden sponsor can be cancelled, and only while
    // they are signed.
    if (n < 1 || n >= kHiddenSponsor || !s.Sponsors[n].Agreed) return Greyed(RM_TEXT("office", "解約できる契約がありません"));
    if (!InApril(s)) return Greyed(kSponsorAprilOnly);
    return std::nullopt;
}

bool CancelSponsor(Game& g, int n) {
    if (Refused(g, CanCancelSponsor(g.Saves, n))) return false;
    if (!g.AskBeforeDestroying(RM_TEXT("office", "現在のスポンサーを解約しますか？"), RM_TEXT("office", "スポンサー解約"), 12))
        return false;
    g.Saves.Sponsors[n].Agreed = kFalse;
    return true;
}

std::optional<int> PressSponsorPlace(Game& g, int n) {
    // An empty verdict means cancelling is allowed, so in April a signed sponsor's button starts a
    // cancellation. Either way, confirmed or declined, no sponsor window opens. Otherwise, as for
    // a free place with tag 0, the answer is the sponsor to open at, with 0 becoming 1.
    if (n == kHiddenSponsor || n < 0 || n > kSponsorCount) return std::nullopt;  // "永久" is greyed
    if (!CanCancelSponsor(g.Saves, n)) {
        CancelSponsor(g, n);
        return std::nullopt;
    }
    return n == 0 ? 1 : n;
}

}  // namespace rm
