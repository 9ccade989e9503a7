#include "season/year_end.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/calendar.h"
#include "core/money.h"
#include "grounds/ground_queries.h"
#include "office/sponsor_catalogue.h"
#include "office/team_level.h"
#include "players/team_queries.h"
#include "season/game_end.h"
#include "season/month_end.h"
#include "season/season_history.h"

namespace rm {

namespace {

constexpr int32_t kSchoolIncome = 5000;

void RenewContracts(Game& g) {
    g.ShowMessage(std::string("契約更新です。") + kCrLf + "要らない選手は" + kCrLf + "解雇してください。", "契約更新", 12);
    // Without the dismissal list everyone simply stays.
    if (g.screen().HasWindow(WindowId::kaikoWin)) g.OpenWindow(WindowId::kaikoWin);
}

void PaySponsors(Game& g) {
    SaveData& s = g.Saves;
    const SponsorAccount a = SponsorYearEndAccount(s);
    ClearSponsorPromises(s);
    if (a.Income > 0) {
        g.ShowMessage(std::string("スポンサー収益として") + kCrLf + "契約金" + FormatMoney(a.Income) + kCrLf +
                          "が入ってきました",
                      "", 12);
        AddMoney(s, a.Income);
    }
    if (a.Fines > 0) {
        g.ShowMessage(std::string("常守条件が守れなかったので") + kCrLf + "違約金" + FormatMoney(a.Fines) + kCrLf +
                          "を払いました。",
                      "約束は守りましょう", 12);
        SpendMoney(s, a.Fines);
    }
}

void ReportSeason(Game& g) {
    const SaveData& s = g.Saves;
    // An unchanged balance counts as a surplus.
    const std::string k = s.Lasts.LastY > s.Shikin ? "赤字" : "黒字";
    const int64_t change = std::llabs(int64_t{s.Lasts.LastY} - s.Shikin);
    g.ShowMessage("今年は" + FormatMoney(MoneyInRange(change)) + "の" + kCrLf + k + "でした。", k, 12);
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
    g.ShowMessage("破産です。", "ゲームオーバー", 18);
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
        g.ShowMessage(std::string("学校からの副収入として") + kCrLf + "5000万円が入ってきました！", "やったね！", 12);
        AddMoney(s, kSchoolIncome);
    }
    PaySponsors(g);
    SpendMoney(s, MoneyInRange(SalaryBill(s)));
    ReportSeason(g);
    s.Lasts.LastY = s.Shikin;
    s.Lasts.LastYD = s.Games;
    const int32_t budget = LevelBudget(s);
    g.ShowMessage(std::string("今年のチーム予算は") + kCrLf + FormatMoney(budget) + "です", "", 12);
    AddMoney(s, budget);
    RecordSeason(g, FinishedSeasonRow(g, seasonStart));
    WriteSeasonHistory(g);
}

void ConnectSeasonEnds(Game& g, std::filesystem::path resultsFolder) {
    g.hooks.MonthEnd = MonthEnd;
    g.hooks.YearEnd = [folder = std::move(resultsFolder)](Game& game) { YearEnd(game, folder); };
}

}  // namespace rm
