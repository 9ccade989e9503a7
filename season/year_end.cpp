#include "season/year_end.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/calendar.h"
#include "core/money.h"
#include "grounds/ground_queries.h"
#include "grounds/tenants.h"
#include "office/sponsor_catalogue.h"
#include "office/team_level.h"
#include "players/team_queries.h"
#include "season/game_end.h"
#include "season/month_end.h"
#include "season/season_history.h"

namespace rm {

namespace {

void RenewContracts(Game& g) {
    g.ShowMessage(RM_TEXT("season", "契約更新です。\r\n要らない選手は\r\n解雇してください。"),
                  RM_TEXT("season", "契約更新"), 12);
    // Without the dismissal list everyone simply stays.
    if (g.screen().HasWindow(WindowId::kaikoWin)) g.OpenWindow(WindowId::kaikoWin);
}

void PaySponsors(Game& g) {
    SaveData& s = g.Saves;
    const SponsorAccount a = SponsorYearEndAccount(s);
    ClearSponsorPromises(s);
    if (a.Income > 0) {
        g.ShowMessage(Text(RM_TEXT("season", "スポンサー収益として\r\n契約金%1\r\nが入ってきました"), Money{a.Income}), {},
                      12);
        AddMoney(s, a.Income);
    }
    if (a.Fines > 0) {
        g.ShowMessage(Text(RM_TEXT("season", "常守条件が守れなかったので\r\n違約金%1\r\nを払いました。"), Money{a.Fines}),
                      RM_TEXT("season", "約束は守りましょう"), 12);
        SpendMoney(s, a.Fines);
    }
}

void ReportSeason(Game& g) {
    const SaveData& s = g.Saves;
    // An unchanged balance counts as a surplus.
    const Text k = s.Lasts.LastY > s.Shikin ? RM_TEXT("season", "赤字") : RM_TEXT("season", "黒字");
    const int64_t change = std::llabs(int64_t{s.Lasts.LastY} - s.Shikin);
    // One sentence for each: in English the kind is a noun inside the sentence
    // and a title as the caption.
    const Money amount{MoneyInRange(change)};
    const Text said = s.Lasts.LastY > s.Shikin ? Text(RM_TEXT("season", "今年は%1の\r\n赤字でした。"), amount)
                                               : Text(RM_TEXT("season", "今年は%1の\r\n黒字でした。"), amount);
    g.ShowMessage(said, k, 12);
}

}  // namespace

int32_t RaisedSalary(int32_t salary, int r) {
    // Rounded as a real first: a salary near the top of the range would not
    // survive a 32-bit conversion before it is brought back into range.
    const double raised = std::nearbyint((r / 100.0 + 1) * salary);
    if (raised >= INT32_MAX) return INT32_MAX;
    if (raised <= INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(raised);
}

void SalaryRaise(Game& g) {
    SaveData& s = g.Saves;
    const int n = CountPlayers(s);
    for (int i = 0; i < n; ++i) {
        TennisPlayer& p = s.Players[i];
        p.PaySlary = RaisedSalary(p.PaySlary, g.RandomBetween(10, 0));
    }
}

bool BankruptcyCheck(Game& g) {
    if (g.Saves.Shikin >= 0) return false;
    g.ShowMessage(RM_TEXT("season", "破産です。"), RM_TEXT("season", "ゲームオーバー"), 18);
    g.Saves.TeamName.clear();
    return true;
}

void YearEnd(Game& g, const std::filesystem::path& resultsFolder) {
    SaveData& s = g.Saves;
    // The totals at the last season end, before this one copies them over.
    const GameData seasonStart = s.Lasts.LastYD[kAllCompetitions];
    if (YearOf(CurrentDate(s)) == kLastSeason) {
        RecordSeason(g, FinishedSeasonRow(g, seasonStart));
        GameEnd(g, resultsFolder);
        return;
    }
    if (BankruptcyCheck(g)) {
        // The slot is freed, and its history with it; the row is for whoever
        // watches the game end (the simulator's table).
        RecordSeason(g, FinishedSeasonRow(g, seasonStart));
        return;
    }
    SalaryRaise(g);
    RenewContracts(g);
    s.Wilds.TennantYuchi = 0;
    if (HasTenant(s, kTennisSchool)) {
        g.ShowMessage(Text(RM_TEXT("season", "学校からの副収入として\r\n%1が入ってきました！"), Money{kSchoolIncome}),
                      RM_TEXT("season", "やったね！"), 12);
        AddMoney(s, kSchoolIncome);
    }
    PaySponsors(g);
    SpendMoney(s, MoneyInRange(SalaryBill(s)));
    ReportSeason(g);
    s.Lasts.LastY = s.Shikin;
    s.Lasts.LastYD = s.Games;
    const int32_t budget = LevelBudget(s, g.difficulty);
    g.ShowMessage(Text(RM_TEXT("season", "今年のチーム予算は\r\n%1です"), Money{budget}), {}, 12);
    AddMoney(s, budget);
    RecordSeason(g, FinishedSeasonRow(g, seasonStart));
    WriteSeasonHistory(g);
}

void ConnectSeasonEnds(Game& g, std::filesystem::path resultsFolder) {
    g.hooks.MonthEnd = MonthEnd;
    g.hooks.YearEnd = [folder = std::move(resultsFolder)](Game& game) { YearEnd(game, folder); };
}

}  // namespace rm
