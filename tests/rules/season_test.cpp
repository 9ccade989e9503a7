/*
 * Tests season 1 rules on a Game built over a scripted screen with seed 1234: the new game's
 * starting record and schedule, entering and clearing diary cells, the yearly event labels and
 * actions, the hourly clock over one week and across a season end, the clock face's hands and the
 * name checks. Each test sets up the saves it reads itself; the ones that need a full new game
 * call StartNewGame first.
 */
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/save_codec.h"
#include "core/schedule.h"
#include "game/new_game.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "season/clock.h"
#include "season/events.h"
#include "support/week.h"

namespace rm {
namespace {

class SeasonTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    // s is a reference to g.Saves, so whatever a test writes through s is what every call taking g
    // then reads.
    Game g{screen, 1234};
    SaveData& s = g.Saves;
    // Resets the saves before NewGame, then fills in the two names the new-game window would
    // supply.
    void StartNewGame() {
        g.ResetSaves();
        NewGame(g);
        s.TeamName = "テニ";
        s.YourName = "監督";
    }
};

TEST_F(SeasonTest, NewGameStartingState) {
    StartNewGame();
    EXPECT_EQ(s.Wilds.DateData, 13);
    EXPECT_EQ(s.Wilds.TimesDate, 6);
    EXPECT_EQ(s.Shikin, 3000);
    EXPECT_EQ(s.Lasts.LastY, 3000);
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(CountPlayers(s), 6);
    for (int i = 0; i < 6; ++i) {
        const auto& p = s.Players[i];
        EXPECT_GE(p.NameNum[0], 1);
        EXPECT_LE(p.NameNum[0], 49);
        EXPECT_GE(PlayerAge(s, i), 21);
        EXPECT_LE(PlayerAge(s, i), 30);
        EXPECT_EQ(p.Point[0], 200);
        EXPECT_EQ(p.Regular, i < 5 ? i + 1 : 0);
        EXPECT_EQ(p.Point[7], p.Point[5] < p.Point[6] ? 1 : 0);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_GE(p.Point[k], 40);
            EXPECT_LE(p.Point[k], 150);
        }
    }
    EXPECT_EQ(HiredCoach(s), 0);
    EXPECT_EQ(s.Coaches[10].PaySlary, 100000);
    EXPECT_EQ(s.Coaches[1].Point[1], 30);
    EXPECT_EQ(s.CoatData[2].CoatKind, 1);
    EXPECT_EQ(s.CoatData[5].CoatKind, 6);
    EXPECT_EQ(s.CoatData[0].CoatKind, 8);
    // Pins the encoded save's size, so any change to the save layout fails here.
    EXPECT_EQ(EncodeSave(s).size(), 30686u);
    // The schedule: spring from week 57 on, autumn from week 36 on.
    EXPECT_EQ(s.DiaryCell(9).Kind, 0);
    // If the cells recur every 48 weeks, spring runs 57 to 4761, (4761 − 57) / 48 + 1 = 99 cells,
    // and autumn runs 36 to 4788, (4788 − 36) / 48 + 1 = 100 cells: the 99 + 100 counted below.
    EXPECT_EQ(s.DiaryCell(57).Kind, 10);
    EXPECT_EQ(s.DiaryCell(4761).Kind, 10);
    EXPECT_EQ(s.DiaryCell(36).Kind, 15);
    EXPECT_EQ(s.DiaryCell(4788).Kind, 15);
    int cells = 0;
    for (int d = 0; d <= 4800; ++d) cells += s.DiaryCell(d).Kind != 0;
    EXPECT_EQ(cells, 99 + 100);
}

TEST_F(SeasonTest, EnterGameOnceAndClearing) {
    s.Wilds.DateData = 13;
    EnterGame(s, 20, false, 3);
    EXPECT_EQ(s.DiaryCell(20).Kind, 3);
    // Week 68 is week 20 a season later, since a season spans 48 weeks (13 to 60, then 61); the
    // entry writes only the given week.
    EXPECT_EQ(s.DiaryCell(68).Kind, 0);
    EnterGame(s, 20, false, 0);
    EXPECT_EQ(s.DiaryCell(20).Kind, 0);
    EnterGame(s, 14, false, 7);  // next week
    EXPECT_EQ(s.DiaryCell(14).Kind, 7);
}

TEST_F(SeasonTest, YearlyEventLabels) {
    s.Wilds.DateData = 13;
    // Week 102 is week 54 of season 2, which does carry the scout request.
    EXPECT_EQ(GyoziName(s, 54), "なし");  // no scout request in season 1
    EXPECT_EQ(GyoziName(s, 60), "契約更新日");
    EXPECT_EQ(GyoziName(s, 16), "合宿地決定");
    EXPECT_EQ(GyoziName(s, 18), "なし");
    s.Wilds.Gashuku = 1;
    EXPECT_EQ(GyoziName(s, 18), "合宿");
    EXPECT_EQ(GyoziName(s, 25), "なし");
    s.Wilds.DateData = 61;
    EXPECT_EQ(GyoziName(s, 102), "スカウト依頼日");
    EXPECT_EQ(GyoziName(s, 78), "なし");  // study abroad from season 3
}

TEST_F(SeasonTest, YearlyEventsAct) {
    StartNewGame();
    s.Wilds.DateData = test::Week(1, 2, 2);
    GyoziAct(g);
    EXPECT_TRUE(screen.messages.empty());
    s.Wilds.DateData = test::Week(2, 2, 2);
    GyoziAct(g);
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].caption, "スカウトへの依頼");
    EXPECT_EQ(screen.opened.back(), WindowId::IraiWin);

    // A camp booked before is cleared at this week of season 2.
    s.Wilds.Gashuku = 2;
    s.Wilds.DateData = test::Week(2, 5, 4);
    GyoziAct(g);
    EXPECT_EQ(s.Wilds.Gashuku, 0);

    // The student's copy has Skill[3] raised to 99, yet the returning player in slot 6 has 0
    // there, and the student slot is emptied.
    s.Ryugakusei = s.Players[0];
    s.Ryugakusei.Skill[3] = 99;
    s.Wilds.DateData = test::Week(2, 7, 1);
    GyoziAct(g);
    EXPECT_EQ(CountPlayers(s), 7);
    EXPECT_EQ(s.Players[6].Skill[3], 0);
    EXPECT_EQ(s.Ryugakusei.NameNum[0], 0);
    EXPECT_EQ(screen.messages.back().text, "留学生が帰ってきました。");
}

TEST_F(SeasonTest, HourlyCycleOfOneWeek) {
    StartNewGame();
    int evenings = 0, months = 0, years = 0, matches = 0;
    g.hooks.EveningProcessing = [&](Game&) { ++evenings; };
    g.hooks.MonthEnd = [&](Game&) { ++months; };
    g.hooks.YearEnd = [&](Game&) { ++years; };
    // Jumping to hour 16 stands for a played match, which keeps the count of hours stepped below
    // 24 when a match day comes.
    g.hooks.MatchDayCheck = [&](Game& gg) { ++matches; gg.Saves.Wilds.TimesDate = 16; };
    ClockState clock;
    clock.intervalMs = kDaySpeedMs;
    int hours = 0;
    while (clock.intervalMs != kClockStopped) {
        if (ClockTickStep(g, clock)) ++hours;
        if (s.Wilds.TimesDate == 22) { EXPECT_EQ(clock.intervalMs, kNightSpeedMs); }
    }
    // From hour 6 back to hour 6 of the next week: 24 stepped hours, with one evening on the way.
    EXPECT_EQ(hours, 24);
    EXPECT_EQ(s.Wilds.TimesDate, 6);
    EXPECT_EQ(s.Wilds.DateData, 14);
    EXPECT_EQ(evenings, 1);
    EXPECT_EQ(months + years + matches, 0);

    // Run to the end of March week 4 of season 1: month end before year end.
    std::vector<std::string> order;
    g.hooks.MonthEnd = [&](Game&) { order.push_back("month"); };
    g.hooks.YearEnd = [&](Game&) { order.push_back("year"); };
    // One step from hour 23 of week 60 crosses into week 61 at hour 0 and runs both ends.
    s.Wilds.DateData = 60;
    s.Wilds.TimesDate = 23;
    HourlyStep(g, clock);
    EXPECT_EQ(order, (std::vector<std::string>{"month", "year"}));
    EXPECT_EQ(s.Wilds.DateData, 61);
    EXPECT_EQ(s.Wilds.TimesDate, 0);
}

TEST_F(SeasonTest, MatchWeekSkipsRandomEventsAndEndedGameStops) {
    StartNewGame();
    // Kind 1 in this week's cell makes it a match week, so the hour-8 step goes through
    // MatchDayCheck.
    s.DiaryCell(13).Kind = 1;
    g.hooks.MatchDayCheck = [](Game& gg) { gg.Saves.Wilds.TimesDate = 16; };
    ClockState clock;
    s.Wilds.TimesDate = 8;
    HourlyStep(g, clock);
    EXPECT_EQ(s.Wilds.TimesDate, 16);
    HourlyStep(g, clock);
    EXPECT_EQ(s.Wilds.TimesDate, 17);

    g.hooks.YearEnd = [](Game& gg) { gg.Saves.TeamName.clear(); };
    // Week 4764 is the last of season 99 (4717 to 4764); the hook empties the team name, as the
    // end of the game does.
    s.Wilds.DateData = 4764;
    s.Wilds.TimesDate = 23;
    HourlyStep(g, clock);
    EXPECT_TRUE(s.TeamName.empty());
}

TEST(ClockHands, TwelveAndSix) {
    // The hands turn about (41, 41): at twelve the minute tip is 35 above at y 6 and the hour tip
    // 22 above at y 19, and at six the hour tip is 22 below at y 63.
    auto h = ClockHands(0, 0);
    EXPECT_NEAR(h.minuteX, 41, 1e-9);
    EXPECT_NEAR(h.minuteY, 6, 1e-9);
    EXPECT_NEAR(h.hourY, 19, 1e-9);
    h = ClockHands(6, 0);  // 120 ticks: the hour hand at six
    EXPECT_NEAR(h.hourX, 41, 1e-6);
    EXPECT_NEAR(h.hourY, 63, 1e-6);
}

TEST(NewGameNames, StorageProblems) {
    // An empty answer means the name can be stored; only blanks are accepted, while an emoji or
    // 70000 characters are refused.
    EXPECT_EQ(NameStorageProblem("テニス部", NameField::Team), "");
    EXPECT_EQ(NameStorageProblem("   ", NameField::Team), "");
    EXPECT_NE(NameStorageProblem("😀", NameField::Team), "");
    EXPECT_NE(NameStorageProblem(std::string(70000, 'a'), NameField::Manager), "");
}

}  // namespace
}  // namespace rm
