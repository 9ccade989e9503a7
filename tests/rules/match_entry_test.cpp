/*
 * Checks the entry rules for practice matches and official competitions, using a scripted screen
 * that records each question and supplies the answers. The tests cover which buttons are enabled,
 * the text that greys them out, the wording and font size of each question, and which diary cells
 * a yes writes or clears. The fixture sets a date and a record of four practice matches carried
 * over from last season. Practice bookings always land in the cell after today's. Competition
 * entries write first-round codes into later seasons' weeks, and a withdrawal removes them again.
 */
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "matches/match_codes.h"
#include "matches/match_entry.h"
#include "scripted_screen.h"
#include "support/week.h"

namespace rm {
namespace {

class EntryTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 9};
    SaveData& s = g.Saves;

    void SetUp() override {
        s.Wilds.DateData = test::Week(4, 2, 4);
        s.Lasts.LastYD[0].Wins = 3;  // last season ended with four practice matches
        s.Lasts.LastYD[0].Lose = 1;
        s.Games[0].Wins = 3;
        s.Games[0].Lose = 1;
    }
    // Adds n matches to the four already counted, so wins and losses sum to 4 + n. For example, n
    // = 7 gives 6 wins and 5 losses, 11 in all, which the frame caption shows as 7 played this
    // season.
    void PlayedThisSeason(int n) {
        s.Games[0].Wins = static_cast<int16_t>(3 + n / 2);
        s.Games[0].Lose = static_cast<int16_t>(1 + n - n / 2);
    }
};

TEST_F(EntryTest, PracticeLevelButtons) {
    const char* captions[] = {"Lv.1", "Lv.2", "Lv.3", "Lv.4", "Lv.5", "Lv.Max"};
    for (int level = 0; level < kPracticeLevels; ++level) {
        EXPECT_EQ(PracticeLevelCaption(level), captions[level]);
        // A value from CanChoosePracticeLevel is a refusal. Only Lv.Max is refused until
        // Games[0].Matchble is set.
        EXPECT_EQ(CanChoosePracticeLevel(s, level).has_value(), level == kLevelMax) << level;
    }
    // Indices outside 0 to kPracticeLevels − 1 are refused as well.
    EXPECT_TRUE(CanChoosePracticeLevel(s, 6).has_value());
    EXPECT_TRUE(CanChoosePracticeLevel(s, -1).has_value());
    s.Games[0].Matchble = kTrue;
    EXPECT_FALSE(CanChoosePracticeLevel(s, kLevelMax).has_value());
}

TEST_F(EntryTest, PracticeLimitAndAvailability) {
    PlayedThisSeason(7);
    EXPECT_EQ(PracticeFrameCaption(s), "練習試合　　7(回)/10(回中)");
    EXPECT_EQ(PracticeAvailabilityText(s), "来週は練習試合が可能です｡");
    // With seven played and next week free, there is no refusal.
    EXPECT_FALSE(CanBookPracticeMatch(s, 0));

    PlayedThisSeason(9);
    s.DiaryCell(200).Kind = 2;  // the tenth is this week's
    // Nine played plus the practice already booked in this week's cell make ten, so a further
    // booking is refused. The frame caption still counts nine.
    EXPECT_EQ(CanBookPracticeMatch(s, 0), Greyed("今年はすでに練習試合を\r\n10回行っています。"));
    EXPECT_EQ(PracticeFrameCaption(s), "練習試合　　9(回)/10(回中)");

    s.DiaryCell(200).Kind = 0;
    // Cell 201 is next week, and a code in it refuses the booking. The availability text changes
    // to the same message.
    s.DiaryCell(201).Kind = 10;
    EXPECT_EQ(CanBookPracticeMatch(s, 0), Greyed("来週はすでに予定が入って\r\nいるので試合はできません。"));
    EXPECT_EQ(PracticeAvailabilityText(s), "来週はすでに予定が入って\r\nいるので試合はできません。");
}

TEST_F(EntryTest, BookingAsksAndWritesNextWeekOnly) {
    // The single scripted answer declines the question, so next week's cell stays empty.
    screen.answers = {false};
    EXPECT_FALSE(BookPracticeMatch(g, 2));
    ASSERT_EQ(screen.questions.size(), 1u);
    EXPECT_EQ(screen.questions[0].text, "来週練習試合を\r\n行いますか？");
    EXPECT_EQ(screen.questions[0].caption, "");
    EXPECT_EQ(screen.questions[0].fontSize, 14);
    EXPECT_EQ(s.DiaryCell(201).Kind, 0);

    // This time the question is accepted. Level 2 is written as code 3 with Activates 0; Lv.Max,
    // further down, writes 6.
    EXPECT_TRUE(BookPracticeMatch(g, 2));
    EXPECT_EQ(s.DiaryCell(201).Kind, 3);
    EXPECT_EQ(s.DiaryCell(201).Activates, 0);

    // Refused without a question: the week is taken, the level locked or unknown.
    screen.questions.clear();
    // Next week now holds the booking just made, so level 0 is refused.
    EXPECT_FALSE(BookPracticeMatch(g, 0));
    EXPECT_EQ(s.DiaryCell(201).Kind, 3);
    s.DiaryCell(201).Kind = 0;
    EXPECT_FALSE(BookPracticeMatch(g, kLevelMax));
    EXPECT_FALSE(BookPracticeMatch(g, 6));
    EXPECT_TRUE(screen.questions.empty());
    s.Games[0].Matchble = kTrue;
    EXPECT_TRUE(BookPracticeMatch(g, kLevelMax));
    EXPECT_EQ(s.DiaryCell(201).Kind, 6);
}

TEST_F(EntryTest, OfficialButtons) {
    // Always marks a standing entry. It turns the button into a withdrawal, with 常時出場中 as its
    // condition.
    s.Games[1].Matchble = s.Games[1].Always = kTrue;
    s.Games[3].Matchble = kTrue;
    const EntryButton district = OfficialEntryButton(s, 1);
    EXPECT_TRUE(district.enabled);
    EXPECT_EQ(district.caption, "地区大会を辞退する");
    EXPECT_EQ(district.condition, "常時出場中");
    const EntryButton kanto = OfficialEntryButton(s, 2);
    // 関東選抜 is not Matchble, so its button is disabled and shows its unlocking condition.
    // CanEnterCompetition greys it out with the same text.
    EXPECT_FALSE(kanto.enabled);
    EXPECT_EQ(kanto.caption, "関東選抜に申込む");
    EXPECT_EQ(kanto.condition, "条件　春・秋季大会でベスト4");
    EXPECT_EQ(CanEnterCompetition(s, 2), Greyed("条件　春・秋季大会でベスト4"));
    EXPECT_TRUE(OfficialEntryButton(s, 3).enabled);
    EXPECT_EQ(OfficialEntryButton(s, 3).condition, "条件　春・秋季大会で優勝");
    EXPECT_EQ(OfficialEntryButton(s, 4).caption, "ワールドテニスに申込む");
    EXPECT_EQ(OfficialEntryButton(s, 4).condition, "条件　日本選手権で優勝");
    // Indices 0 and 5 give disabled buttons here.
    EXPECT_FALSE(OfficialEntryButton(s, 0).enabled);
    EXPECT_FALSE(OfficialEntryButton(s, 5).enabled);
    // The captions a button can show, which the window measures its row by.
    EXPECT_EQ(EntryButtonCaptions(1), (std::vector<Text>{"地区大会に申込む", "地区大会を辞退する"}));
    EXPECT_EQ(EntryButtonCaptions(4), (std::vector<Text>{"ワールドテニスに申込む", "ワールドテニスを辞退する"}));
    EXPECT_TRUE(EntryButtonCaptions(0).empty());
    EXPECT_EQ(EntryDatesText(1), "日時\r\n3月1週\r\n9月4週");
    EXPECT_EQ(EntryDatesText(2), "日時\r\n6月3週\r\n12月1週");
    EXPECT_EQ(EntryDatesText(3), "日時\r\n7月2週");
    EXPECT_EQ(EntryDatesText(4), "日時\r\n1月3週");

    // A locked competition is refused without a question.
    EXPECT_FALSE(EnterCompetition(g, 2));
    EXPECT_TRUE(screen.questions.empty());
}

TEST_F(EntryTest, EnteringOnce) {
    s.Games[1].Matchble = kTrue;
    s.Wilds.DateData = test::Week(4, 3, 4);
    const int springRound = test::Week(5, 9, 4);
    screen.answers = {false};
    // The first question is declined, so the first-round cell stays empty.
    EXPECT_FALSE(EnterCompetition(g, 1));
    EXPECT_EQ(s.DiaryCell(springRound).Kind, 0);
    // Accepting writes one first round only. The same week a season later stays empty, and Always
    // stays clear.
    EXPECT_TRUE(EnterCompetition(g, 1));
    ASSERT_EQ(screen.questions.size(), 2u);
    EXPECT_EQ(screen.questions[1].text, "9月4週に春季大会を\r\n行います。よろしいですか？");
    EXPECT_EQ(screen.questions[1].fontSize, 12);
    EXPECT_EQ(s.DiaryCell(springRound).Kind, 10);  // the spring code
    EXPECT_EQ(s.DiaryCell(springRound + 48).Kind, 0);  // once only
    EXPECT_FALSE(s.Games[1].Always);

    // In the first-round week itself the entry goes to next year's round.
    s.Games[3].Matchble = kTrue;
    s.Wilds.DateData = test::Week(5, 7, 2);
    // Today is 日本選手権's first-round week itself, so code 30 goes into the same week of the next
    // season.
    EXPECT_TRUE(EnterCompetition(g, 3));
    EXPECT_EQ(screen.questions.back().text, "7月2週に日本選手権を\r\n行います。よろしいですか？");
    EXPECT_EQ(s.DiaryCell(test::Week(5, 7, 2)).Kind, 0);
    EXPECT_EQ(s.DiaryCell(test::Week(6, 7, 2)).Kind, 30);
}

TEST_F(EntryTest, WithdrawingClearsEveryLaterFirstRound) {
    s.Games[1].Matchble = s.Games[1].Always = kTrue;
    s.Wilds.DateData = test::Week(4, 3, 4);
    // Standing entries fill week 9 and week 36 of every season up to cell 4800.
    for (int d = 9; d <= 4800; d += 48) s.DiaryCell(d).Kind = 10;
    for (int d = 36; d <= 4800; d += 48) s.DiaryCell(d).Kind = 15;
    s.DiaryCell(228).Kind = 10;  // a one-time entry made before
    s.DiaryCell(205).Kind = 12;  // a round already under way stays

    screen.answers = {false};
    EXPECT_FALSE(EnterCompetition(g, 1));
    EXPECT_TRUE(s.Games[1].Always);
    EXPECT_EQ(s.DiaryCell(228).Kind, 10);

    // Withdrawing clears Always but keeps Matchble. It empties every cell from 206 on: both
    // standing codes and the one-time entry at 228. Cell 205's code 12 and the past cell 201 are
    // left alone.
    EXPECT_TRUE(EnterCompetition(g, 1));
    EXPECT_EQ(screen.questions[1].text,
              "地区大会の出場を辞退します、\r\nよろしいですか？\r\n次に出場したいときは\r\nまた申込みが必要です。");
    EXPECT_EQ(screen.questions[1].fontSize, 10);
    EXPECT_FALSE(s.Games[1].Always);
    EXPECT_TRUE(s.Games[1].Matchble);
    for (int d = 206; d <= 4800; ++d) EXPECT_EQ(s.DiaryCell(d).Kind, 0) << d;
    EXPECT_EQ(s.DiaryCell(205).Kind, 12);
    EXPECT_EQ(s.DiaryCell(201).Kind, 10);  // the past is left alone
    EXPECT_EQ(OfficialEntryButton(s, 1).caption, "地区大会に申込む");

    // 関東選抜: both of its weeks go.
    s.Games[2].Matchble = s.Games[2].Always = kTrue;
    s.DiaryCell(215).Kind = s.DiaryCell(237).Kind = s.DiaryCell(263).Kind = 20;
    // Withdrawing from 関東選抜 clears its weeks 23 and 45 in both seasons.
    EXPECT_TRUE(EnterCompetition(g, 2));
    EXPECT_EQ(s.DiaryCell(215).Kind, 0);
    EXPECT_EQ(s.DiaryCell(237).Kind, 0);
    EXPECT_EQ(s.DiaryCell(263).Kind, 0);
}

}  // namespace
}  // namespace rm
