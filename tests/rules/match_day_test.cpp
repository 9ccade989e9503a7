/*
 * Drives match days through HourlyStep and MatchDayCheck, with and without the match-day window.
 * It covers the same-day run of rounds, the write of the next week's round, and the jump of the
 * clock to hour 16. It also checks the speed and closing rules of the match window, and that
 * everything the rules write passes FindSaveProblems. The fixture wires the rules with
 * ConnectRules and puts a team of level 255 on week kToday at hour 8, so one step reaches hour
 * nine.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/match_speed.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "game/save_check.h"
#include "matches/line_up.h"
#include "matches/match_codes.h"
#include "matches/match_day.h"
#include "support/team.h"
#include "support/week.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "season/clock.h"

namespace rm {
namespace {

// A screen without the match-day windows, as in a game with no display.
class HeadlessScreen : public test::ScriptedScreen {
public:
    // Every window but MatchDay reports present, so the match is played without opening anything.
    bool HasWindow(WindowId id) const override { return id != WindowId::MatchDay; }
};

constexpr int kToday = 500;

class MatchDayTest : public ::testing::Test {
protected:
    HeadlessScreen screen;
    Game g{screen, 21};
    SaveData& s = g.Saves;
    ClockState clock;

    void SetUp() override {
        ConnectRules(g);
        s.TeamName = "テニ";
        s.Level = 1;
        test::BuildTeam(s, {.players = 6, .level = 255});
        s.Wilds.DateData = kToday;
        s.Wilds.TimesDate = 8;
    }
    void Today(int code) { s.DiaryCell(kToday).Kind = static_cast<uint8_t>(code); }
};

TEST_F(MatchDayTest, HourNineWithoutADisplayPlaysTheMatch) {
    Today(1);
    HourlyStep(g, clock);
    // The clock jumps from 9 to 16 once the match has been played.
    EXPECT_EQ(s.Wilds.TimesDate, 16);  // the day goes on after the match
    EXPECT_EQ(s.Games[0].Wins + s.Games[0].Lose, 1);
    EXPECT_GE(s.DiaryCell(kToday).Activates, 1);
    EXPECT_TRUE(screen.opened.empty());
}

TEST_F(MatchDayTest, HourNineWithTheWindowsOpensThem) {
    test::ScriptedScreen windows;
    g.SetScreen(windows);
    Today(1);
    HourlyStep(g, clock);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0], WindowId::MatchDay);
    EXPECT_EQ(s.Games[5].Wins + s.Games[5].Lose, 0);
}

TEST_F(MatchDayTest, NoMatchOnACodeThatIsNotPlayed) {
    // None of these codes is played: the hour only advances from 8 to 9, and the card keeps its
    // code.
    for (int code : {int{kPlayedEarlier}, 14, 46, 8}) {
        s.Wilds.TimesDate = 8;
        Today(code);
        EXPECT_FALSE(IsMatchDay(s)) << code;
        HourlyStep(g, clock);
        EXPECT_EQ(s.Wilds.TimesDate, 9) << code;
        EXPECT_EQ(s.DiaryCell(kToday).Kind, code);
    }
    EXPECT_EQ(s.Games[5].Wins + s.Games[5].Lose, 0);
}

// Codes 20, 21 and 22 are same-day rounds, giving three wins. Code 22 is followed next week, so
// kToday + 1 receives 23 and today's cell becomes kPlayedEarlier.
TEST_F(MatchDayTest, SameDayRoundsFollowUntilTheRoundOfNextWeek) {
    Today(20);
    s.Players[1].Regular = 0;  // a vacancy the headless run fills
    MatchDayCheck(g);
    EXPECT_FALSE(CanCloseLineUp(s).has_value());
    EXPECT_EQ(s.Games[kKantoCup].Wins, 3);  // 一回戦, 二回戦, 三回戦
    EXPECT_EQ(s.DiaryCell(kToday).Kind, kPlayedEarlier);
    EXPECT_EQ(s.DiaryCell(kToday + 1).Kind, 23);
    EXPECT_EQ(s.Wilds.TimesDate, 16);
    // Three wins, one message each; the first two rounds pay nothing yet.
    int wins = 0;
    for (const auto& m : screen.messages) wins += m.caption == "おめでとう！";
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(s.Games[kKantoCup].Shokin, 0);
}

TEST_F(MatchDayTest, ALostFirstRoundEndsTheDay) {
    // A team of level 0 loses the first round. The cell keeps code 20, and Activates records the
    // one match.
    test::BuildTeam(s, {.players = 5, .level = 0});
    Today(20);
    MatchDayCheck(g);
    EXPECT_EQ(s.Games[kKantoCup].Lose, 1);
    EXPECT_EQ(s.DiaryCell(kToday).Kind, 20);
    EXPECT_EQ(s.DiaryCell(kToday).Activates, 1);  // 0–3
    EXPECT_EQ(screen.messages.back().text, "関東選抜一回戦敗退なので賞金はありません");
    EXPECT_EQ(s.Wilds.TimesDate, 16);
}

TEST(MatchWindowRules, SpeedAndClosing) {
    test::ScriptedScreen screen;
    Game g{screen, 1};
    struct Case { int16_t stored, opening; };
    // Stored speeds 3, 20 and 50 open as they are. Any other value, here 0, 7 or -3, opens at 50.
    for (Case c : {Case{0, 50}, Case{3, 3}, Case{20, 20}, Case{50, 50}, Case{7, 50}, Case{-3, 50}}) {
        g.SystemSaves.GameSpeed = c.stored;
        EXPECT_EQ(MatchTimerMs(g.SystemSaves), c.opening) << c.stored;
    }
    g.Saves.Wilds.TimesDate = 9;
    LeaveMatchWindow(g, 3);
    EXPECT_EQ(g.SystemSaves.GameSpeed, 3);
    EXPECT_EQ(g.Saves.Wilds.TimesDate, 16);

    // The close box of a running match is refused, yet the day moves on.
    MatchState m;
    g.Saves.Wilds.TimesDate = 9;
    EXPECT_FALSE(MatchWindowMayClose(g, m, 20));
    EXPECT_EQ(g.SystemSaves.GameSpeed, 20);
    EXPECT_EQ(g.Saves.Wilds.TimesDate, 16);
    m.closed = true;
    EXPECT_TRUE(MatchWindowMayClose(g, m, 50));
    EXPECT_EQ(g.SystemSaves.GameSpeed, 50);
}

// Everything the match rules write is something the save check accepts.
TEST(MatchDaySaves, EveryOutcomeIsAPlayableSave) {
    SilentScreen screen;
    Game g{screen, 33};
    g.ResetSaves();
    NewGame(g);
    SaveData& s = g.Saves;
    s.TeamName = "テニ";
    s.YourName = "監督";
    ASSERT_TRUE(FindSaveProblems(s).empty());
    int week = 100;
    auto playAll = [&](int level) {
        test::BuildTeam(s, {.players = 15, .level = level});
        for (int code = 0; code < 100; ++code) {
            s.Wilds.DateData = static_cast<int16_t>(week);
            s.DiaryCell(week).Kind = static_cast<uint8_t>(code);
            if (!IsMatchDay(s)) {
                s.DiaryCell(week).Kind = 0;
                continue;
            }
            PlayMatchDayHeadless(g);
            week += 2;
        }
    };
    playAll(255);
    playAll(0);
    // The mystery team often enough to fill the prize totals.
    test::BuildTeam(s, {.players = 15, .level = 255});
    for (int i = 0; i < 25; ++i) {
        s.Wilds.DateData = static_cast<int16_t>(week);
        s.DiaryCell(week).Kind = kMysteryMatch;
        PlayMatchDayHeadless(g);
        week += 2;
    }
    EXPECT_EQ(s.Level, 5);
    EXPECT_GT(s.Games[kAllCompetitions].Wins, 30);
    EXPECT_GT(s.Games[kAllCompetitions].Lose, 20);
    // At 100000000 per win, 25 mystery matches would exceed int32's 2147483647, so the total stops
    // at that maximum.
    EXPECT_EQ(s.Games[kPracticeMatches].Shokin, 2147483647);
    for (const SaveFinding& f : FindSaveProblems(s)) ADD_FAILURE() << f.text;
}

// A season with no display: every match day of the schedule is played.
TEST(MatchDaySaves, ASeasonRunsWithoutADisplay) {
    SilentScreen screen;
    Game g{screen, 44};
    ConnectRules(g);
    g.ResetSaves();
    NewGame(g);
    g.Saves.TeamName = "テニ";
    g.Saves.YourName = "監督";
    ClockState clock;
    g.Saves.DiaryCell(test::Week(1, 5, 4)).Kind = 2;  // a practice match
    while (g.Saves.Wilds.DateData < test::Week(1, 2, 1)) HourlyStep(g, clock);
    const GameData& all = g.Saves.Games[kAllCompetitions];
    EXPECT_EQ(g.Saves.Games[kPracticeMatches].Wins + g.Saves.Games[kPracticeMatches].Lose, 1);
    EXPECT_GE(g.Saves.Games[kDistrictCup].Wins + g.Saves.Games[kDistrictCup].Lose, 1);  // autumn, week 36
    // The all-competitions totals must equal the sum of the rows at indices 0 and 1.
    EXPECT_EQ(all.Wins + all.Lose, g.Saves.Games[0].Wins + g.Saves.Games[0].Lose + g.Saves.Games[1].Wins +
                                       g.Saves.Games[1].Lose);
    for (const SaveFinding& f : FindSaveProblems(g.Saves)) ADD_FAILURE() << f.text;
}

}  // namespace
}  // namespace rm
