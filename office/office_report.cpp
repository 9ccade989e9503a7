#include "office/office_report.h"

#include "core/calendar.h"
#include "core/money.h"
#include "grounds/court_catalogue.h"
#include "office/team_level.h"

namespace rm {

namespace {

bool InApril(const SaveData& s) { return MonthOf(CurrentDate(s)) == 4; }

SponsorPlace PlaceOf(const SaveData& s, int n) {
    SponsorPlace p;
    p.sponsor = static_cast<int16_t>(n);
    p.name = SName(n);
    std::string mark;
    if (s.Sponsors[n].ClearPromise)
        mark = "  ○";
    else if (SPenalty(n) > 0)
        mark = "  ×";
    p.terms = "収入 " + FormatMoney(SSalaly(n)) + kCrLf + "常守条件" + mark + kCrLf + SZyoushu(n) + kCrLf + "違約金 " +
              FormatMoney(SPenalty(n));
    if (n == kHiddenSponsor) {
        p.button = "永久";
        p.buttonEnabled = false;
    } else {
        p.button = InApril(s) ? "解約" : "閲覧";
    }
    return p;
}

SponsorPlace FreePlace() {
    SponsorPlace p;
    p.name = "なし";
    p.terms = std::string("収入 0円") + kCrLf + "常守条件" + kCrLf + "なし" + kCrLf + "違約金 0円";
    p.button = "契約";
    return p;
}

// A balance and whether it is shown in red.
void Balance(int32_t now, int32_t before, std::string& text, Rgb& colour) {
    text = FormatMoney(MoneyInRange(int64_t{now} - before));
    colour = now < before ? kDeficitColour : kBalanceColour;
}

}  // namespace

OfficeReport MakeOfficeReport(const SaveData& s) {
    OfficeReport r;
    r.level = "Lv." + std::to_string(s.Level);
    r.levelCondition = LevelUpConditionText(s);
    r.budget = FormatMoney(LevelBudget(s));
    r.salaries = FormatMoney(MoneyInRange(SalaryBill(s)));
    r.upkeep = FormatMoney(MoneyInRange(int64_t{12} * MonthlyUpkeep(s)));
    r.tenant = FormatMoney(s.Wilds.TennantYuchi);
    Balance(s.Shikin, s.Lasts.LastM, r.monthBalance, r.monthColour);
    Balance(s.Shikin, s.Lasts.LastY, r.seasonBalance, r.seasonColour);

    size_t place = 0;
    for (int n = kSponsorCount; n >= 1 && place < r.places.size(); --n)
        if (s.Sponsors[n].Agreed) r.places[place++] = PlaceOf(s, n);
    for (; place < r.places.size(); ++place) r.places[place] = FreePlace();
    return r;
}

Verdict CanCancelSponsor(const SaveData& s, int n) {
    if (n < 1 || n >= kHiddenSponsor || !s.Sponsors[n].Agreed) return Greyed("解約できる契約がありません");
    if (!InApril(s)) return Greyed(kSponsorAprilOnly);
    return std::nullopt;
}

bool CancelSponsor(Game& g, int n) {
    if (Refused(g, CanCancelSponsor(g.Saves, n))) return false;
    if (!g.AskYesNo("現在のスポンサーを解約しますか？", "スポンサー解約", 12)) return false;
    g.Saves.Sponsors[n].Agreed = kFalse;
    return true;
}

std::optional<int> PressSponsorPlace(Game& g, int n) {
    if (n == kHiddenSponsor || n < 0 || n > kSponsorCount) return std::nullopt;  // "永久" is greyed
    if (!CanCancelSponsor(g.Saves, n)) {
        CancelSponsor(g, n);
        return std::nullopt;
    }
    return n == 0 ? 1 : n;
}

}  // namespace rm
