#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "players/coach_points.h"
#include "players/player_info.h"
#include "players/coaches.h"
#include "players/practice_menus.h"
#include "players/team_queries.h"
#include "scripted_screen.h"

namespace rm {
namespace {

using test::ScriptedScreen;

class TrainingTest : public ::testing::Test {
protected:
    ScriptedScreen screen;
    Game g{screen, 17};
    SaveData& s = g.Saves;

    void SetUp() override {
        s.Level = 1;
        s.Wilds.DateData = 13;
        for (int i = 0; i < 6; ++i) {
            TennisPlayer& p = s.Players[i];
            p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 10)};
            p.Age = -21;
            p.Point = {200, 30, 60, 90, 130, 160, 250, 0, 0};
        }
        s.Players[0].Regular = 1;
        // Coach k is named by family k and given name k + 20.
        for (int k = 1; k <= 10; ++k) {
            s.Coaches[k].NameNum = {static_cast<uint8_t>(k), static_cast<uint8_t>(k + 20)};
            s.Coaches[k].Point[1] = CoachAbility(k);
            s.Coaches[k].PaySlary = CoachSalary(k);
        }
    }
};

// Each menu's experience, replayed with a second source on the same seed.
TEST_F(TrainingTest, MenusHandTheirExperienceToTheSkills) {
    struct Step { int skill, divisor; };
    const std::vector<Step> menus[kPracticeMenuCount] = {
        {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}},
        {{1, 1}}, {{2, 1}}, {{3, 1}}, {{4, 1}},
        {{5, 1}, {6, 1}},
        {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}},
    };
    const int16_t effect = 41;
    for (int position : {0, 1}) {
        for (int menu = 0; menu < kPracticeMenuCount; ++menu) {
            Game game{screen, 99};
            Random mirror(99);
            TennisPlayer& p = game.Saves.Players[0];
            p = s.Players[0];
            p.Point[7] = static_cast<int16_t>(position);
            p.PracMenu = static_cast<uint8_t>(menu);
            PracticeMenu(game, 0, effect);
            std::array<int, 7> expected{};
            for (Step st : menus[menu]) {
                int gain = (mirror.RandomBetween(10, 0) + effect) / st.divisor;
                // A net player's shot and a baseline player's volley count half.
                if ((position == 1 && st.skill == 5) || (position == 0 && st.skill == 6)) gain = Nearest(gain / 2.0);
                expected[st.skill] = gain;
            }
            for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.Skill[k], expected[k]) << "menu " << menu << " skill " << k;
        }
    }
}

TEST_F(TrainingTest, AdvancedPracticeOpensAtLevelFour) {
    PracticeChoices c = BeginPracticeChoices(s);
    EXPECT_EQ(c.count, 6);
    for (int level : {1, 3}) {
        s.Level = static_cast<uint8_t>(level);
        EXPECT_EQ(OfferedMenuCount(s), 6);
        EXPECT_FALSE(ChooseMenuForAll(s, c, kAdvancedPractice));
        EXPECT_FALSE(ChooseMenu(s, c, 2, kAdvancedPractice));
        EXPECT_EQ(c.pending[2], 0);
    }
    s.Level = 4;
    EXPECT_EQ(OfferedMenuCount(s), 7);
    EXPECT_TRUE(ChooseMenuForAll(s, c, kAdvancedPractice));
    EXPECT_TRUE(ChooseMenu(s, c, 2, kPowerPractice));
    EXPECT_FALSE(ChooseMenu(s, c, 6, kPowerPractice));  // no seventh player
    EXPECT_EQ(c.pending[0], 6);
    EXPECT_EQ(c.pending[2], 2);
    EXPECT_EQ(PracMenuName(5), "ショット・ボレー練習");
    EXPECT_EQ(AllMenuButtonText(5), "全員シ・ボ");
    EXPECT_EQ(PracMenuName(7), "");
}

TEST_F(TrainingTest, PracticeSettingsCannotBeLeftWithoutACoach) {
    PracticeChoices c = BeginPracticeChoices(s);
    ChooseMenuForAll(s, c, kPowerPractice);
    EXPECT_FALSE(CanLeavePracticeSettings(s));
    EXPECT_FALSE(ConfirmPracticeChoices(g, c));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "コーチを決めてください");
    EXPECT_EQ(screen.messages[0].caption, "コーチ不在");
    EXPECT_EQ(screen.messages[0].fontSize, 12);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Players[i].PracMenu, 0);

    ASSERT_TRUE(HireCoach(g, 2));
    EXPECT_TRUE(CanLeavePracticeSettings(s));
    EXPECT_TRUE(ConfirmPracticeChoices(g, c));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Players[i].PracMenu, kPowerPractice);
    EXPECT_EQ(s.Players[6].PracMenu, 0);

    DismissCoach(s);
    EXPECT_EQ(HiredCoach(s), 0);
    EXPECT_FALSE(CanLeavePracticeSettings(s));
}

TEST_F(TrainingTest, PracticeRowsAndCoachArea) {
    PracticeRowTexts row = PracticeRow(s, 0);
    EXPECT_EQ(row.name, PlayerFullName(s, 0));
    EXPECT_EQ(row.grades, (std::array<std::string, 6>{"F", "E", "D", "C", "B", "S"}));
    EXPECT_EQ(row.position, "後衛");
    EXPECT_EQ(row.regular, "1番手");
    EXPECT_EQ(row.age, "22歳");
    EXPECT_EQ(PracticeRow(s, 1).regular, "-");

    EXPECT_EQ(CoachAreaName(s), "なし");
    EXPECT_EQ(CoachAreaGrade(s), "-");
    s.Coaches[9].Elects = kTrue;
    EXPECT_EQ(CoachAreaName(s), CoachFullName(s.Coaches[9]));
    EXPECT_EQ(CoachAreaGrade(s), "A");

    EXPECT_TRUE(CoachChoiceOpen(s));   // April
    s.Wilds.DateData = 17;             // May
    EXPECT_FALSE(CoachChoiceOpen(s));
    s.Wilds.DateData = 61;             // April of year 2
    EXPECT_TRUE(CoachChoiceOpen(s));
}

TEST_F(TrainingTest, CoachGridLeavesTheHiredCoachOut) {
    auto cells = CoachListCells(s);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(cells[c].coach, c + 1);
    EXPECT_EQ(cells[9].grade, "S");
    EXPECT_EQ(cells[0].salary, "450万円");

    s.Coaches[4].Elects = kTrue;
    cells = CoachListCells(s);
    const int16_t listed[9] = {1, 2, 3, 5, 6, 7, 8, 9, 10};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(cells[c].coach, listed[c]) << c;
    EXPECT_EQ(cells[9].coach, 0);
    EXPECT_EQ(cells[9].name, "");
    EXPECT_EQ(cells[3].salary, "5000万円");
    // No space in the grid, one in the question.
    s.Coaches[1].NameNum = {1, 1};
    cells = CoachListCells(s);
    EXPECT_EQ(cells[0].name, "田中拓也");
    EXPECT_EQ(CoachFullName(s.Coaches[1]), "田中 拓也");
}

TEST_F(TrainingTest, HiringAsksAndReplacesTheCoach) {
    s.Coaches[4].Elects = kTrue;
    screen.answers = {false};
    EXPECT_FALSE(HireCoach(g, 7));
    EXPECT_EQ(HiredCoach(s), 4);
    ASSERT_EQ(screen.questions.size(), 1u);
    EXPECT_EQ(screen.questions[0].text, CoachFullName(s.Coaches[7]) + "さんと契約します。\r\nよろしいですか？");
    EXPECT_EQ(screen.questions[0].caption, "");
    EXPECT_EQ(screen.questions[0].fontSize, 12);

    EXPECT_TRUE(HireCoach(g, 7));
    EXPECT_EQ(HiredCoach(s), 7);
    EXPECT_EQ(s.Coaches[4].Elects, kFalse);
    EXPECT_FALSE(HireCoach(g, 0));  // a blank cell hires nobody
    EXPECT_FALSE(HireCoach(g, 11));
    EXPECT_EQ(screen.questions.size(), 2u);
}

TEST(CoachPoints, LevelPrices) {
    const std::pair<int, int> prices[] = {{0, 100}, {9, 100}, {10, 110}, {150, 250}, {159, 250}, {250, 350}, {254, 350}};
    for (auto [level, price] : prices) EXPECT_EQ(LevelPrice(level), price) << level;
    EXPECT_EQ(UpCaption(250), "↑:250P");
}

TEST_F(TrainingTest, BuyingLevelsWithCoachPoints) {
    TennisPlayer& p = s.Players[1];
    p.Point[2] = 250;
    p.Skill[2] = 77;
    s.Wilds.CoachPoint = 349;
    EXPECT_NE(CanBuyLevel(s, 1, 2), std::nullopt);
    EXPECT_FALSE(Up(g, 1, 2));
    EXPECT_EQ(p.Point[2], 250);

    s.Wilds.CoachPoint = 350;
    EXPECT_EQ(CanBuyLevel(s, 1, 2), std::nullopt);
    EXPECT_TRUE(Up(g, 1, 2));
    EXPECT_EQ(p.Point[2], 251);
    EXPECT_EQ(p.Skill[2], 77);  // experience stays
    EXPECT_EQ(s.Wilds.CoachPoint, 0);
    EXPECT_EQ(g.Improved[1], 0);
    EXPECT_EQ(LevelPrice(p.Point[2]), 350);
    EXPECT_NE(CanBuyLevel(s, 1, 2), std::nullopt);
    EXPECT_EQ(CoachPointText(s), "ポイント　0P");

    // At the ceiling the button is offered but buys nothing.
    s.Wilds.CoachPoint = 5000;
    p.Point[6] = 255;
    EXPECT_EQ(CanBuyLevel(s, 1, 6), std::nullopt);
    EXPECT_FALSE(Up(g, 1, 6));
    EXPECT_EQ(p.Point[6], 255);
    EXPECT_EQ(s.Wilds.CoachPoint, 5000);
    p.Point[6] = 254;
    EXPECT_TRUE(Up(g, 1, 6));
    EXPECT_EQ(p.Point[6], 255);
    EXPECT_EQ(s.Wilds.CoachPoint, 4650);

    // An empty slot can be shown but its points would be lost.
    EXPECT_NE(CanBuyLevel(s, 6, 1), std::nullopt);
    EXPECT_FALSE(Up(g, 6, 1));
    EXPECT_EQ(s.Players[6].Point[1], 0);
    EXPECT_EQ(s.Wilds.CoachPoint, 4650);
    EXPECT_FALSE(Up(g, 1, 0));  // strength is not for sale
    EXPECT_FALSE(Up(g, 1, 7));
}

TEST_F(TrainingTest, PlayerCardTexts) {
    s.Players[2].Trouble = 3;
    s.Players[2].Point[7] = 1;
    PlayerCardTexts card = PlayerCard(s, 2);
    EXPECT_EQ(card.heading, "No.3　" + PlayerFullName(s, 2));
    EXPECT_EQ(card.position, "前衛");
    EXPECT_EQ(card.state, "状態　ケガ");
    EXPECT_EQ(card.age, "年齢 22歳");
    EXPECT_EQ(card.levels[5], 250);
    EXPECT_EQ(card.grades[5], "S");
    EXPECT_EQ(card.matchGrades[0], SkillGrade(PlayerRating(s.Players[2], 11)));
    EXPECT_EQ(PlayerCard(s, 0).state, "状態　健康");
}

}  // namespace
}  // namespace rm
