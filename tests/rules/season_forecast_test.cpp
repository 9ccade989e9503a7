#include <gtest/gtest.h>

#include <vector>

#include "core/calendar.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "grounds/building.h"
#include "office/office_report.h"
#include "office/season_forecast.h"
#include "scripted_screen.h"
#include "season/clock.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

constexpr int kAprilSeason2 = test::Week(2, 4, 1);

// Season 2 from its first morning, with nothing unforeseen: no match in the
// schedule, nobody scouted, no camp. The office and an outdoor court stand,
// an indoor court is being built (six weeks left), the rest is for sale; five
// players paid 4 (which no yearly raise changes) and a coach paid 450;
// sponsor 1 pays whatever happens, sponsor 4 has no district cup left to
// keep its condition with; a tennis school brings 5000.
class SeasonForecastTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g = MakeGame(screen, 11);
    SaveData& s = g.Saves;

    void SetUp() override {
        NewGame(g);
        s.TeamName = "テニス部";
        s.YourName = "監督";
        s.Level = 1;
        s.Wilds.DateData = kAprilSeason2;
        s.Wilds.TimesDate = 6;
        for (int w = 0; w < kDiaryWeeks; ++w) s.DiaryCell(w).Kind = 0;
        s.Games[1].Always = kFalse;
        test::BuildTeam(s, {.players = 5, .salary = 4});
        for (auto& c : s.Coaches) c.Elects = kFalse;
        s.Coaches[1].Elects = kTrue;
        s.Coaches[1].PaySlary = 450;
        for (auto& c : s.CoatData) c = {kLandForSale, 1000};
        s.CoatData[5] = {kOffice, 1000};
        s.CoatData[2] = {kOutdoorCourt, 1000};
        s.CoatData[0] = {kBuildingSite, SiteCondition(6, kIndoorCourt)};
        s.Wilds.Tenant = {kTennisSchool, kNoTenant, kNoTenant};
        s.Sponsors[1].Agreed = kTrue;
        s.Sponsors[4].Agreed = kTrue;
        s.Shikin = 3000;
        s.Lasts.LastY = 1000;
        s.Lasts.LastM = 3000;
    }
};

// Worked by hand: the site is finished at the seventh hour-17 step (May week
// 3), so April's upkeep is 25 + 5 and the eleven months after it 25 + 5 + 20:
// 30 + 550 = 580. At the check 3000 - 580 = 2420; then 5000 from the school,
// 2000 from sponsor 1, a fine of 1000 from sponsor 4 and 470 of salaries:
// 7950, a season balance of 7950 - 1000.
TEST_F(SeasonForecastTest, AprilForecastIsWhatTheSeasonEndFinds) {
    const SeasonForecast april = ForecastSeasonEnd(s);
    EXPECT_EQ(april.upkeepToCome, 580);
    EXPECT_EQ(april.fundsAtCheck, 2420);
    EXPECT_EQ(april.schoolIncome, 5000);
    EXPECT_EQ(april.sponsorIncome, 2000);
    EXPECT_EQ(april.sponsorFines, 1000);
    EXPECT_EQ(april.salaries, 470);
    EXPECT_EQ(april.fundsAfterPayments, 7950);
    EXPECT_EQ(april.seasonBalance, 6950);
    EXPECT_EQ(april.stillNeeded, 0);

    // Every morning of the season forecasts the same season end.
    int32_t atCheck = 0;
    const auto yearEnd = g.hooks.YearEnd;
    g.hooks.YearEnd = [&](Game& game) {
        atCheck = game.Saves.Shikin;
        yearEnd(game);
    };
    ClockState clock;
    std::vector<SeasonForecast> mornings;
    while (s.Wilds.DateData < kAprilSeason2 + 48) {
        HourlyStep(g, clock);
        if (s.Wilds.TimesDate == 6 && s.Wilds.DateData < kAprilSeason2 + 48) mornings.push_back(ForecastSeasonEnd(s));
    }
    ASSERT_FALSE(s.TeamName.empty());
    EXPECT_EQ(atCheck, 2420);
    EXPECT_EQ(s.Lasts.LastY, 7950);
    bool reported = false;
    for (const auto& m : screen.messages) reported |= m.text == "今年は6950万円の\r\n黒字でした。";
    EXPECT_TRUE(reported);
    ASSERT_EQ(mornings.size(), 47u);
    for (const SeasonForecast& f : mornings) {
        EXPECT_EQ(f.fundsAtCheck, 2420);
        EXPECT_EQ(f.fundsAfterPayments, 7950);
    }
}

// The same season short of money: the office says it in red, in words, and
// how much must still come in.
TEST_F(SeasonForecastTest, ADebtAtTheCheckIsToldWithWhatMustComeIn) {
    s.Shikin = 500;
    const SeasonForecast f = ForecastSeasonEnd(s);
    EXPECT_EQ(f.fundsAtCheck, -80);
    EXPECT_EQ(f.stillNeeded, 80);
    const OfficeReport r = MakeOfficeReport(s);
    EXPECT_EQ(r.forecastFunds, "-80万円 破産");
    EXPECT_EQ(r.forecastFundsColour, (Rgb{255, 0, 0}));
    EXPECT_EQ(r.forecastBalance, "4450万円");  // 500 - 580 + 5000 + 2000 - 1000 - 470 - 1000
    EXPECT_EQ(r.forecastBalanceColour, (Rgb{0, 0, 0}));
    EXPECT_EQ(r.forecastLine, "年度末までにあと80万円\r\n入らないと破産です。");
    EXPECT_EQ(r.forecastLineColour, (Rgb{255, 0, 0}));

    s.Shikin = 580;
    const OfficeReport enough = MakeOfficeReport(s);
    EXPECT_EQ(enough.forecastFunds, "0円");
    EXPECT_EQ(enough.forecastLine, "このままなら年度末に\r\n破産しません。");
    EXPECT_EQ(enough.forecastLineColour, (Rgb{0, 0, 0}));

    // The 99th season ends the game, not in bankruptcy and without payments.
    s.Shikin = 500;
    s.Wilds.DateData = test::Week(99, 4, 1);
    const SeasonForecast last = ForecastSeasonEnd(s);
    EXPECT_TRUE(last.lastSeason);
    EXPECT_EQ(last.fundsAtCheck, -80);
    EXPECT_EQ(last.stillNeeded, 0);
    EXPECT_EQ(last.fundsAfterPayments, -80);
    const OfficeReport lastReport = MakeOfficeReport(s);
    EXPECT_EQ(lastReport.forecastFunds, "-80万円");
    EXPECT_EQ(lastReport.forecastLine, "このままなら年度末に\r\n破産しません。");
}

// A sponsor's fine is counted once its condition can no longer be met: while
// a round leading to the win it asks for is still ahead (this week's until
// the match hour), neither its payment nor its fine is.
TEST_F(SeasonForecastTest, SponsorsCountOnceDecided) {
    const int springCup = test::Week(2, 3, 1);
    struct Case {
        const char* what;
        int week;
        int16_t hour;
        uint8_t code;  // in the spring cup's week
        bool promiseKept;
        int32_t income, fines;
    };
    const Case cases[] = {
        {"first round ahead", kAprilSeason2, 6, 10, false, 2000, 0},
        {"second round ahead", kAprilSeason2, 6, 11, false, 2000, 0},
        {"only the final ahead", kAprilSeason2, 6, 12, false, 2000, 1000},
        {"its morning", springCup, 6, 10, false, 2000, 0},
        {"after its match", springCup, 16, 10, false, 2000, 1000},
        {"condition kept", kAprilSeason2, 6, 0, true, 12000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Wilds.DateData = static_cast<int16_t>(c.week);
        s.Wilds.TimesDate = c.hour;
        s.DiaryCell(springCup).Kind = c.code;
        s.Sponsors[4].ClearPromise = c.promiseKept ? kTrue : kFalse;
        const SeasonForecast f = ForecastSeasonEnd(s);
        EXPECT_EQ(f.sponsorIncome, c.income);
        EXPECT_EQ(f.sponsorFines, c.fines);
    }
}

}  // namespace
}  // namespace rm
