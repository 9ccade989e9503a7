/*
 * Checks what follows a match. AdvanceTournament moves today's diary code on to the next round and
 * pays practice, mystery-team and final prizes. ApplyMatchWin and ApplyMatchLoss count the result
 * under the competition and the total, and a win can unlock competitions and sponsors or raise the
 * team level. PayPrize pays for the stage a defeat reached and may offer a permanent entry that
 * writes first rounds into later seasons. Prizes are in units of 万円. The scripted screen records
 * every message and question so the tests can compare their text, caption and font size.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "matches/match_outcome.h"
#include "matches/season_records.h"
#include "support/team.h"
#include "scripted_screen.h"
#include "support/week.h"

namespace rm {
namespace {

// Week 20 of season 11. The permanent-entry checks build their expected cells from this week, with
// this season's week w at cell 480 + w.
constexpr int kToday = test::Week(11, 5, 4);

class OutcomeTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 5};
    SaveData& s = g.Saves;

    // Sets up a six-player team at level 100, team level 1 and 1000 in funds, then writes today's
    // date. The table-driven tests call this again to reset between cases.
    void SetUp() override {
        test::BuildTeam(s, {.players = 6, .level = 100});
        s.Level = 1;
        s.Shikin = 1000;
        s.Wilds.DateData = kToday;
    }
    void Today(int code) { s.DiaryCell(kToday).Kind = static_cast<uint8_t>(code); }
    // Collects the text of every message shown so far, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : screen.messages) t.push_back(m.text);
        return t;
    }
};

TEST_F(OutcomeTest, AdvanceTournamentByKindOfCode) {
    struct Case {
        int code;
        int today, nextWeek;  // the cells afterwards
        NextRound next;
        int32_t prize;
    };
    const Case cases[] = {
        {3, 3, 0, NextRound::None, 300},              // practice: the prize, nothing else
        {kMysteryMatch, 7, 0, NextRound::None, 100000000},
        {10, 11, 0, NextRound::SameDay, 0},           // next round today
        {21, 22, 0, NextRound::SameDay, 0},
        {44, 45, 0, NextRound::SameDay, 0},
        {11, 99, 12, NextRound::None, 0},             // next round next week
        {16, 99, 17, NextRound::None, 0},
        {22, 99, 23, NextRound::None, 0},
        {32, 99, 33, NextRound::None, 0},
        {42, 99, 43, NextRound::None, 0},
        {13, 14, 0, NextRound::None, 3000},           // a final: the champion's marker and prize
        {18, 19, 0, NextRound::None, 3000},
        {24, 25, 0, NextRound::None, 5000},
        {34, 35, 0, NextRound::None, 20000},
        {45, 46, 0, NextRound::None, 50000},
        {99, 99, 0, NextRound::None, 0},              // no match is played at these
        {14, 14, 0, NextRound::None, 0},
    };
    for (const Case& c : cases) {
        // Funds and level are restored. Games and next week's cell are cleared so each case's
        // prize and codes stand alone.
        SetUp();
        s.Games = {};
        s.DiaryCell(kToday + 1) = DiaryData{};
        Today(c.code);
        // Some codes move today's cell on and return SameDay. Others, where the next round is a
        // week away, leave 99 today and write the next code into next week, as 11 writes 12.
        EXPECT_EQ(AdvanceTournament(g), c.next) << c.code;
        EXPECT_EQ(s.DiaryCell(kToday).Kind, c.today) << c.code;
        EXPECT_EQ(s.DiaryCell(kToday + 1).Kind, c.nextWeek) << c.code;
        EXPECT_EQ(s.Games[kAllCompetitions].Shokin, c.prize) << c.code;
    }
}

TEST_F(OutcomeTest, PracticePrize) {
    Today(3);
    AdvanceTournament(g);
    ASSERT_EQ(screen.messages.size(), 1u);
    // The prize of 300 is shown as 300万円 and added to funds: 1000 + 300 = 1300.
    EXPECT_EQ(screen.messages[0].text, "賞金300万円ゲット！");
    EXPECT_EQ(screen.messages[0].caption, "");
    EXPECT_EQ(screen.messages[0].fontSize, 13);
    EXPECT_EQ(s.Games[0].Shokin, 300);
    EXPECT_EQ(s.Shikin, 1300);
    EXPECT_TRUE(screen.questions.empty());
    // The practice prize appears under tab 0 and under tab 5, the total, but not under tab 1.
    EXPECT_EQ(ResultsPrizeText(s, 0), "賞金　300万円");
    EXPECT_EQ(ResultsPrizeText(s, 5), "賞金　300万円");
    EXPECT_EQ(ResultsPrizeText(s, 1), "賞金　0円");
}

TEST_F(OutcomeTest, MysteryTeamPrizeAndSponsor) {
    // Winning against the mystery team drops sponsors 1 and 4 and signs sponsor 7.
    s.Sponsors[1].Agreed = s.Sponsors[4].Agreed = kTrue;
    s.Shikin = 999000000;
    Today(kMysteryMatch);
    ApplyMatchWin(g);
    AdvanceTournament(g);
    EXPECT_FALSE(s.Sponsors[1].Agreed);
    EXPECT_FALSE(s.Sponsors[4].Agreed);
    EXPECT_TRUE(s.Sponsors[7].Agreed);
    EXPECT_EQ(s.Games[0].Shokin, 100000000);
    EXPECT_EQ(s.Games[5].Shokin, 100000000);
    EXPECT_EQ(s.Shikin, 1000000000);  // the funds stop at their limit
    EXPECT_EQ(Texts(), (std::vector<std::string>{"スポンサーにゼルカノーレがつきました", "賞金1兆0000億円ゲット！"}));

    // Beaten again: the sponsors stay as they are.
    screen.messages.clear();
    // A second win shows no message and only adds to the win count.
    ApplyMatchWin(g);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(s.Games[0].Wins, 2);
}

TEST_F(OutcomeTest, PrizeTotalsStopAtTheLargestValue) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // AddToPrizeTotal saturates. Reaching or passing the int32 maximum gives the maximum, while
    // kMax − 100000001 + 100000000 = kMax − 1 stays just below it.
    EXPECT_EQ(AddToPrizeTotal(kMax - 100000000, 100000000), kMax);
    EXPECT_EQ(AddToPrizeTotal(kMax - 99999999, 100000000), kMax);
    EXPECT_EQ(AddToPrizeTotal(kMax - 100000001, 100000000), kMax - 1);
    // Twenty-one wins against the mystery team pass the range.
    Today(kMysteryMatch);
    // Twenty-two payouts of 100000000 make 2200000000, above 2147483647, so both totals stop at
    // the maximum.
    for (int i = 0; i < 22; ++i) AdvanceTournament(g);
    EXPECT_EQ(s.Games[0].Shokin, kMax);
    EXPECT_EQ(s.Games[5].Shokin, kMax);
    EXPECT_EQ(ResultsPrizeText(s, 0), "賞金　10兆0000億円");
    EXPECT_EQ(g.SeasonPrize, 2200000000);  // what was paid goes on counting
}

TEST_F(OutcomeTest, UnlocksOnceAndLevels) {
    struct Case {
        int code;
        int level, players;
        int levelAfter;
        std::vector<std::string> messages;
    };
    const std::string sponsor = "契約できるスポンサーが増えました！";
    const Case cases[] = {
        {5, 1, 6, 1, {"Lv.Maxと対戦可能になりました！"}},
        {11, 1, 6, 1, {"関東選抜に出場可能になりました！", sponsor}},
        {16, 1, 6, 1, {"関東選抜に出場可能になりました！", sponsor}},
        {13, 1, 6, 2, {"日本選手権に出場可能になりました！", "レベル２に上がりました！"}},
        {18, 3, 6, 3, {"日本選手権に出場可能になりました！"}},
        {22, 1, 6, 1, {sponsor}},
        {24, 1, 10, 3, {sponsor, "レベル３に上がりました！"}},  // straight from 1 to 3
        {24, 2, 9, 2, {sponsor}},                                // too few players
        {32, 1, 6, 1, {sponsor}},
        {34, 3, 10, 4, {"ワールドテニスに出場可能になりました！", sponsor, "レベル４に上がりました！"}},
        {34, 4, 10, 4, {"ワールドテニスに出場可能になりました！", sponsor}},
        {43, 1, 6, 1, {sponsor}},
        {45, 4, 15, 5, {sponsor, "レベル５に上がりました！"}},
        {45, 4, 14, 4, {sponsor}},
        {10, 1, 6, 1, {}},
        {42, 1, 6, 1, {}},
    };
    // Each case resets Games and Sponsors and rebuilds the team with its player count, which
    // decides level raises together with the team level. For example, code 24 from level 1 with 10
    // players jumps to 3, but level 2 with 9 players stays at 2.
    for (const Case& c : cases) {
        s.Games = {};
        s.Sponsors = {};
        test::BuildTeam(s, {.players = c.players, .level = 100});
        s.Level = static_cast<uint8_t>(c.level);
        screen.messages.clear();
        Today(c.code);
        ApplyMatchWin(g);
        EXPECT_EQ(s.Level, c.levelAfter) << c.code;
        EXPECT_EQ(Texts(), c.messages) << c.code;
        for (const auto& m : screen.messages) {
            EXPECT_EQ(m.caption, "おめでとうございます！");
            EXPECT_EQ(m.fontSize, 12);
        }
        // The competition index is the code's tens digit: 24 counts under Games[2], 45 under
        // Games[4].
        const int k = c.code / 10;
        EXPECT_EQ(s.Games[k].Wins, 1) << c.code;
        EXPECT_EQ(s.Games[kAllCompetitions].Wins, 1) << c.code;

        // Won again: only the counters move.
        screen.messages.clear();
        ApplyMatchWin(g);
        EXPECT_EQ(s.Games[k].Wins, 2) << c.code;
        // After its first win, code 45 has raised the team to level 5, so the second win brings
        // the mystery-team challenge that a later test checks.
        if (c.code != 45) {
            EXPECT_TRUE(screen.messages.empty()) << c.code;
        }
    }
}

TEST_F(OutcomeTest, SponsorPromisesKeptByWins) {
    // A code 16 win sets sponsor 1's ContactBasis, and keeps sponsor 4's promise because that
    // sponsor has agreed. A code 42 win keeps sponsor 7's.
    s.Sponsors[4].Agreed = s.Sponsors[7].Agreed = kTrue;
    Today(16);
    ApplyMatchWin(g);
    EXPECT_TRUE(s.Sponsors[1].ContactBasis);
    EXPECT_TRUE(s.Sponsors[4].ClearPromise);
    Today(42);
    ApplyMatchWin(g);
    EXPECT_TRUE(s.Sponsors[7].ClearPromise);
    Today(22);
    ApplyMatchWin(g);
    EXPECT_TRUE(s.Sponsors[2].ContactBasis);
    EXPECT_FALSE(s.Sponsors[5].ClearPromise);  // not under contract
}

TEST_F(OutcomeTest, WorldFinalAtTopLevelBringsTheMysteryTeam) {
    test::BuildTeam(s, {.players = 15, .level = 100});
    s.Level = 4;
    Today(45);
    // The first world-final win raises level 4 to 5 and schedules nothing. Only the next win, made
    // at level 5, writes the mystery match into next week.
    ApplyMatchWin(g);
    EXPECT_EQ(s.Level, 5);
    EXPECT_EQ(s.DiaryCell(kToday + 1).Kind, 0);

    screen.messages.clear();
    ApplyMatchWin(g);
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "謎の集団が対戦を挑んできました…");
    EXPECT_EQ(screen.messages[0].caption, "???");
    EXPECT_EQ(screen.messages[0].fontSize, 14);
    EXPECT_EQ(s.DiaryCell(kToday + 1).Kind, kMysteryMatch);
    EXPECT_EQ(s.DiaryCell(kToday + 49).Kind, 0);  // next week only
}

TEST_F(OutcomeTest, LossesPayTheStageReached) {
    Today(10);
    // The loss counts under Games[1] and under the total, Games[5]. PayPrize then reports the
    // stage reached.
    ApplyMatchLoss(g);
    PayPrize(g);
    EXPECT_EQ(s.Games[1].Lose, 1);
    EXPECT_EQ(s.Games[5].Lose, 1);
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "春季大会一回戦敗退なので賞金はありません");
    EXPECT_EQ(screen.messages[0].caption, "結果");
    EXPECT_EQ(screen.messages[0].fontSize, 13);
    EXPECT_TRUE(screen.questions.empty());  // a first-round defeat is not a good result

    screen.messages.clear();
    Today(16);
    // Always is set, so no permanent-entry question follows. The second-round defeat pays 50, and
    // funds become 1000 + 50 = 1050.
    s.Games[1].Always = kTrue;
    PayPrize(g);
    EXPECT_EQ(screen.messages[0].text, "秋季大会\r\n二回戦敗退なので\r\n賞金50万円ゲット！");
    EXPECT_EQ(s.Games[1].Shokin, 50);
    EXPECT_EQ(s.Shikin, 1050);
    EXPECT_TRUE(screen.questions.empty());
    // Spring and autumn both count for the 地区大会.
    EXPECT_EQ(ResultsRecordText(s, 1), "成績 0勝 1敗");
    EXPECT_EQ(ResultsPrizeText(s, 1), "賞金　50万円");
}

TEST_F(OutcomeTest, OfferOfPermanentEntry) {
    struct Case {
        int code;
        bool asked;
        const char* question;
        int fontSize;
        std::vector<std::pair<int, int>> weeks;  // week of the year, code written on a yes
    };
    const Case cases[] = {
        {12, true, "今後も常に地区大会\r\nに出場しますか？", 12, {{9, 10}, {36, 15}}},
        {19, true, "今後も常に地区大会\r\nに出場しますか？", 12, {{9, 10}, {36, 15}}},
        {23, true, "今後も常に関東選抜\r\nに出場しますか？", 12, {{23, 20}, {45, 20}}},
        {25, true, "今後も常に関東選抜\r\nに出場しますか？", 12, {{23, 20}, {45, 20}}},
        {33, true, "今後も常に日本選手権\r\nに出場しますか？", 14, {{26, 30}}},
        {43, true, "今後も常にワールドテニス\r\nに出場しますか？", 14, {{3, 40}}},
        {46, true, "今後も常にワールドテニス\r\nに出場しますか？", 14, {{3, 40}}},
        {11, false, "", 0, {}},
        {22, false, "", 0, {}},
        {42, false, "", 0, {}},
    };
    // Each pass resets Games and Diary. A case that asks is run once declining and once accepting;
    // a case that does not ask stops after its first pass.
    for (const Case& c : cases) {
        for (bool yes : {false, true}) {
            s.Games = {};
            s.Diary = {};
            screen.questions.clear();
            screen.answers = {yes};
            Today(c.code);
            PayPrize(g);
            ASSERT_EQ(screen.questions.size(), c.asked ? 1u : 0u) << c.code;
            if (!c.asked) break;
            EXPECT_EQ(screen.questions[0].text, c.question);
            EXPECT_EQ(screen.questions[0].caption, "今後の大会出場。");
            EXPECT_EQ(screen.questions[0].fontSize, c.fontSize);
            const int k = c.code / 10;
            EXPECT_EQ(s.Games[k].Always != 0, yes) << c.code;
            // Week 20 of season 11 now: the first rounds from the next one on.
            for (auto [week, code] : c.weeks) {
                // At week 20, a week below 21 has already passed this season, so its first written
                // cell is next season's. The passed cell, checked last, stays 0.
                const int thisYear = 480 + week, next = thisYear + 48;
                EXPECT_EQ(s.DiaryCell(week < 21 ? next : thisYear).Kind, yes ? code : 0) << c.code << " " << week;
                // This is the last cell not above 4800 in the same week of the season. For week 9,
                // thisYear is 489 and 4800 − 4311 % 48 = 4800 − 39 = 4761.
                EXPECT_EQ(s.DiaryCell(4800 - (4800 - thisYear) % 48).Kind, yes ? code : 0) << c.code;
                EXPECT_EQ(s.DiaryCell(week < 21 ? thisYear : thisYear - 48).Kind, 0) << c.code;
            }
            // Entered for good already: not asked again.
            screen.questions.clear();
            s.Games[k].Always = kTrue;
            PayPrize(g);
            EXPECT_TRUE(screen.questions.empty());
        }
    }
}

// A fresh SaveData shows zero prize and a 0–0 record under every tab. Tab 5 is the total, which
// the results window opens first.
TEST(SeasonRecords, TextsOfANewRecord) {
    SaveData s;
    const char* tabs[] = {"練習", "地区", "関東", "全国", "海外", "総合"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(ResultsTabCaption(j), tabs[j]);
        EXPECT_EQ(ResultsPrizeText(s, j), "賞金　0円");
        EXPECT_EQ(ResultsRecordText(s, j), "成績 0勝 0敗");
    }
    s.Games[4].Wins = 12;
    s.Games[4].Lose = 3;
    EXPECT_EQ(ResultsRecordText(s, 4), "成績 12勝 3敗");
    // An index outside the six tabs gives an empty string.
    EXPECT_EQ(ResultsTabCaption(6), "");
    EXPECT_EQ(ResultsRecordText(s, -1), "");
    EXPECT_EQ(kOpeningResultsCategory, 5);
}

}  // namespace
}  // namespace rm
