/*
 * Checks the match-code table: for each integer code, the tournament, round and result names,
 * prize, opponent range and what follows a win. It also checks schedule cells written into
 * SaveData's diary, the entry week of each competition by month, and the limit on booking practice
 * matches. Codes 0 to 6 are practice levels and 7 the ？？？ match. Tournaments take the runs 10–14,
 * 15–19, 20–25, 30–35 and 40–46, and 99 names none. Codes outside these runs read as empty.
 */
#include <gtest/gtest.h>

#include "matches/match_codes.h"

namespace rm {
namespace {

// Codes 8, 9, 26, 36, 47, 50, 98, 255 and -1 fall between or outside the runs and give empty
// strings for all three names.
TEST(MatchCodes, NamesAcrossTheTable) {
    struct Case { int code; const char* tournament; const char* round; const char* result; };
    const Case cases[] = {
        {0, "練習試合", "Lv.0", ""},
        {1, "練習試合", "Lv.1", ""},
        {5, "練習試合", "Lv.5", ""},
        {6, "練習試合", "Lv.Max", ""},
        {7, "？？？", "？？？", ""},
        {10, "春季大会", "一回戦", "一回戦敗退"},
        {12, "春季大会", "準決勝", "ベスト4"},
        {13, "春季大会", "決勝戦", "準優勝"},
        {14, "春季大会", "準決勝", "優勝"},
        {15, "秋季大会", "一回戦", "一回戦敗退"},
        {16, "秋季大会", "二回戦", "二回戦敗退"},
        {18, "秋季大会", "決勝戦", "準優勝"},
        {19, "秋季大会", "準決勝", "優勝"},
        {20, "関東選抜", "一回戦", "一回戦敗退"},
        {22, "関東選抜", "三回戦", "三回戦敗退"},
        {23, "関東選抜", "準決勝", "ベスト4"},
        {24, "関東選抜", "決勝戦", "準優勝"},
        {25, "関東選抜", "決勝戦", "優勝"},
        {33, "日本選手権", "準決勝", "ベスト4"},
        {35, "日本選手権", "決勝戦", "優勝"},
        {40, "ワールドテニス", "一回戦", "一回戦敗退"},
        {43, "ワールドテニス", "準々決勝", "ベスト8"},
        {44, "ワールドテニス", "準決勝", "ベスト4"},
        {45, "ワールドテニス", "決勝戦", "準優勝"},
        {46, "ワールドテニス", "", "優勝"},
        {99, "なし", "", ""},
        // Codes that never stand in a cell.
        {8, "", "", ""}, {9, "", "", ""}, {26, "", "", ""}, {36, "", "", ""},
        {47, "", "", ""}, {50, "", "", ""}, {98, "", "", ""}, {255, "", "", ""}, {-1, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentName(c.code), c.tournament) << c.code;
        EXPECT_EQ(RoundName(c.code), c.round) << c.code;
        EXPECT_EQ(RoundResultName(c.code), c.result) << c.code;
    }
}

// The last code of each tournament (14, 19, 25, 35, 46) has a prize but opponent range {0,0} and
// AfterWin::None: no further match follows it.
TEST(MatchCodes, PrizesOpponentsAndWhatFollowsAWin) {
    struct Case { int code; int32_t prize; OpponentRange opp; AfterWin after; };
    const Case cases[] = {
        {0, 0, {0, 0}, AfterWin::None},
        {1, 30, {110, 60}, AfterWin::MatchEnds},
        {6, 10000, {230, 150}, AfterWin::MatchEnds},
        {7, 100000000, {250, 230}, AfterWin::MatchEnds},
        {10, 0, {120, 60}, AfterWin::SameDay},
        {11, 50, {150, 60}, AfterWin::NextWeek},
        {13, 1000, {170, 80}, AfterWin::Champion},
        {14, 3000, {0, 0}, AfterWin::None},
        {16, 50, {150, 60}, AfterWin::NextWeek},
        {19, 3000, {0, 0}, AfterWin::None},
        {22, 500, {170, 80}, AfterWin::NextWeek},
        {24, 2500, {200, 100}, AfterWin::Champion},
        {25, 5000, {0, 0}, AfterWin::None},
        {31, 250, {165, 100}, AfterWin::SameDay},
        {35, 20000, {0, 0}, AfterWin::None},
        {40, 0, {225, 50}, AfterWin::SameDay},
        {42, 1000, {230, 100}, AfterWin::NextWeek},
        {45, 10000, {250, 180}, AfterWin::Champion},
        {46, 50000, {0, 0}, AfterWin::None},
        {99, 0, {0, 0}, AfterWin::None},
        {8, 0, {0, 0}, AfterWin::None}, {26, 0, {0, 0}, AfterWin::None}, {255, 0, {0, 0}, AfterWin::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchPrize(c.code), c.prize) << c.code;
        EXPECT_EQ(OpponentStrength(c.code), c.opp) << c.code;
        EXPECT_EQ(NextAfterWin(c.code), c.after) << c.code;
    }
    // Every round played the next week is followed by a code that names the
    // same tournament.
    for (int code : {11, 16, 22, 32, 42}) EXPECT_EQ(TournamentName(code + 1), TournamentName(code)) << code;
}

TEST(MatchCodes, ScheduleCells) {
    SaveData s;
    s.Wilds.DateData = 100;
    // Row 0 is the row that DiaryCell and TodaysMatchCode read for a week.
    EXPECT_TRUE(SetDiaryCell(s, 100, 0, 22, 7));
    EXPECT_EQ(TodaysMatchCode(s), 22);
    EXPECT_EQ(s.DiaryCell(100).Activates, 7);
    EXPECT_TRUE(SetDiaryCell(s, 4800, 2, 255, 0));
    EXPECT_EQ(s.Diary[2][4800].Kind, 255);

    // Out-of-range writes leave the schedule as it was.
    const SaveData before = s;
    // The accepted ranges are week 0 to 4800, row 0 to 2, kind 0 to 255 and a non-negative
    // Activates. Each call here breaks exactly one of them.
    EXPECT_FALSE(SetDiaryCell(s, 4801, 0, 1, 0));
    EXPECT_FALSE(SetDiaryCell(s, -1, 0, 1, 0));
    EXPECT_FALSE(SetDiaryCell(s, 100, 3, 1, 0));
    EXPECT_FALSE(SetDiaryCell(s, 100, 0, 256, 0));
    EXPECT_FALSE(SetDiaryCell(s, 100, 0, 1, -1));
    EXPECT_EQ(s.DiaryCell(100).Kind, before.DiaryCell(100).Kind);
    EXPECT_EQ(s.DiaryCell(100).Activates, before.DiaryCell(100).Activates);

    // A date of 4801 would read past the last week, so 0 is returned.
    s.Wilds.DateData = 4801;  // a corrupt date reads as no match instead of past the end
    EXPECT_EQ(TodaysMatchCode(s), 0);
}

TEST(MatchCodes, EntryWeeksAndNames) {
    const int16_t regional[13] = {0, 9, 9, 36, 36, 36, 36, 36, 36, 9, 9, 9, 9};
    const int16_t kanto[13] = {0, 23, 23, 23, 23, 23, 45, 45, 45, 45, 45, 45, 23};
    // Competition 1 enters in week 9 or 36 depending on the month, and 2 in week 23 or 45. 3 and 4
    // use a fixed week, and any other competition gives 0.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(EntryWeekOfYear(1, m), regional[m]) << m;
        EXPECT_EQ(EntryWeekOfYear(2, m), kanto[m]) << m;
        EXPECT_EQ(EntryWeekOfYear(3, m), 26);
        EXPECT_EQ(EntryWeekOfYear(4, m), 3);
    }
    EXPECT_EQ(EntryWeekOfYear(0, 4), 0);
    EXPECT_EQ(EntryWeekOfYear(5, 4), 0);
    EXPECT_EQ(CompetitionName(1), "地区大会");
    EXPECT_EQ(CompetitionName(2), "関東選抜");
    EXPECT_EQ(CompetitionName(4), "ワールドテニス");
    EXPECT_EQ(CompetitionName(0), "");
    EXPECT_EQ(CompetitionName(5), "");
}

class PracticeBookingTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.Wilds.DateData = 200;
        // Last season ended with 4 practice matches; this one has added n.
        s.Lasts.LastYD[0].Wins = 3;
        s.Lasts.LastYD[0].Lose = 1;
    }
    void PlayedThisSeason(int n) {
        s.Games[0].Wins = static_cast<int16_t>(3 + n / 2);
        s.Games[0].Lose = static_cast<int16_t>(1 + n - n / 2);
    }
    SaveData s;
};

TEST_F(PracticeBookingTest, CountsOnlyThisSeason) {
    PlayedThisSeason(7);
    EXPECT_EQ(PracticeCountThisSeason(s), 7);
    EXPECT_EQ(PracticeBookingState(s), PracticeBooking::Allowed);
    EXPECT_EQ(PracticeBookingText(PracticeBooking::Allowed), "来週は練習試合が可能です\xEF\xBD\xA1");
}

TEST_F(PracticeBookingTest, LimitOfTen) {
    PlayedThisSeason(10);
    EXPECT_EQ(PracticeBookingState(s), PracticeBooking::LimitReached);
    EXPECT_EQ(PracticeBookingText(PracticeBooking::LimitReached), "今年はすでに練習試合を\r\n10回行っています。");

    // With nine played, a practice code on this week's card makes the tenth. Code 1 (Lv.1) and
    // tournament code 10 do not count.
    PlayedThisSeason(9);
    s.DiaryCell(200).Kind = 3;  // a practice match on this week's card
    EXPECT_EQ(PracticeBookingState(s), PracticeBooking::LimitReached);
    s.DiaryCell(200).Kind = 1;  // Lv.1 this week is not counted
    EXPECT_EQ(PracticeBookingState(s), PracticeBooking::Allowed);
    s.DiaryCell(200).Kind = 10;
    EXPECT_EQ(PracticeBookingState(s), PracticeBooking::Allowed);
}

}  // namespace
}  // namespace rm
