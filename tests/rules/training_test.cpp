/*
 * Tests the practice and coaching rules on a fixed team: the experience each menu hands out, which
 * menus are offered at each level, and that choices are confirmed only once a coach is hired. It
 * also checks the texts of the practice rows, the coach area, the coach grid and the player card,
 * plus hiring and buying levels with coach points. The fixture builds a Game over a ScriptedScreen
 * with seed 17, at level 1 in week 13, with six players and ten coaches. Tests that need chance
 * script the exact draws into g.rng and check that all of them were used.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "players/coach_points.h"
#include "players/player_info.h"
#include "players/coaches.h"
#include "players/practice_menus.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

using test::ScriptedScreen;

class TrainingTest : public ::testing::Test {
protected:
    ScriptedScreen screen;
    Game g{screen, 17};
    // s refers to g.Saves. This works because members are built in declaration order, so g exists
    // before s binds to it.
    SaveData& s = g.Saves;

    void SetUp() override {
        s.Level = 1;
        s.Wilds.DateData = 13;
        // Six players of 22 with talent 0; their levels give the grades F, E,
        // D, C, B and S from stamina to volley.
        test::BuildTeam(s, {.talent = 0, .age = -21, .lineUp = false});
        // Index 0 is strength and indices 1 to 6 are the six graded levels, 30 to 250.
        for (int i = 0; i < 6; ++i) s.Players[i].Point = {200, 30, 60, 90, 130, 160, 250, 0, 0};
        // Player 0 is the first regular, shown as "1番手".
        s.Players[0].Regular = 1;
        // Coach k is named by family k and given name k + 20.
        for (int k = 1; k <= 10; ++k) {
            s.Coaches[k].NameNum = {static_cast<uint8_t>(k), static_cast<uint8_t>(k + 20)};
            s.Coaches[k].Point[1] = CoachAbility(k);
            s.Coaches[k].PaySlary = CoachSalary(k);
        }
    }
};

// Each menu's experience with the practice effect 41 and chosen draws, worked
// by hand from the menu table: 基本 is (draw + 41) / 4 cut down, 発展 the same
// over 3, a single-ability menu the whole draw + 41. A net player's shot and a
// baseline player's volley then count half, to the nearest (halves to even).
// The player is 22 with talent 0 (520 a level), so nothing levels up.
TEST_F(TrainingTest, MenusHandTheirExperienceToTheSkills) {
    struct Case {
        int menu;
        int16_t position;
        std::vector<int32_t> draws;
        std::array<int16_t, 7> experience;  // Skill(0..6) afterwards
    };
    // For 基本, the sums divided by 4 give 10 11 12 12 11 12, and a baseline player's volley of 12
    // halves to 6. For 発展, dividing by 3 gives 13 14 17 16 15 16.
    const std::vector<int32_t> six = {0, 3, 10, 7, 5, 9};  // sums 41 44 51 48 46 50
    const Case cases[] = {
        {kBasicPractice, 0, six, {0, 10, 11, 12, 12, 11, 6}},            // volley 12 → 6
        {kBasicPractice, kNetPlayer, six, {0, 10, 11, 12, 12, 6, 12}},   // shot 11 → 5.5 → 6
        {kAdvancedPractice, 0, six, {0, 13, 14, 17, 16, 15, 8}},         // volley 16 → 8
        {kAdvancedPractice, kNetPlayer, six, {0, 13, 14, 17, 16, 8, 16}},  // shot 15 → 7.5 → 8
        {kStaminaPractice, 0, {7}, {0, 48, 0, 0, 0, 0, 0}},
        {kPowerPractice, kNetPlayer, {7}, {0, 0, 48, 0, 0, 0, 0}},
        {kTechniquePractice, 0, {10}, {0, 0, 0, 51, 0, 0, 0}},
        {kAgilityPractice, 0, {0}, {0, 0, 0, 0, 41, 0, 0}},
        {kShotVolleyPractice, 0, {0, 10}, {0, 0, 0, 0, 0, 41, 26}},           // 51 → 25.5 → 26
        {kShotVolleyPractice, kNetPlayer, {0, 10}, {0, 0, 0, 0, 0, 20, 51}},  // 41 → 20.5 → 20
    };
    for (const Case& c : cases) {
        TennisPlayer& p = s.Players[0];
        p.Skill = {};
        p.Point[kPosition] = c.position;
        p.PracMenu = static_cast<uint8_t>(c.menu);
        for (int32_t d : c.draws) g.rng.ScriptDraws({d});
        // Trains player 0 with practice effect 41.
        PracticeMenu(g, 0, 41);
        EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u) << "menu " << c.menu << ": one draw per trained ability";
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(p.Skill[k], c.experience[k]) << "menu " << c.menu << " position " << c.position << " skill " << k;
    }
}

TEST_F(TrainingTest, AdvancedPracticeOpensAtLevelFour) {
    // A new set of choices covers the six players, and every pending menu starts at 0.
    PracticeChoices c = BeginPracticeChoices(s);
    EXPECT_EQ(c.count, 6);
    for (int level : {1, 3}) {
        s.Level = static_cast<uint8_t>(level);
        EXPECT_EQ(OfferedMenuCount(s), 6);
        // Below level 4 the advanced menu is refused for everyone and for a single player, and the
        // pending menu is left unchanged.
        EXPECT_FALSE(ChooseMenuForAll(s, c, kAdvancedPractice));
        EXPECT_FALSE(ChooseMenu(s, c, 2, kAdvancedPractice));
        EXPECT_EQ(c.pending[2], 0);
    }
    s.Level = 4;
    EXPECT_EQ(OfferedMenuCount(s), 7);
    EXPECT_TRUE(ChooseMenuForAll(s, c, kAdvancedPractice));
    EXPECT_TRUE(ChooseMenu(s, c, 2, kPowerPractice));
    EXPECT_FALSE(ChooseMenu(s, c, 6, kPowerPractice));  // no seventh player
    // The pending values are the menu numbers: 6 for advanced and 2 for power.
    EXPECT_EQ(c.pending[0], 6);
    EXPECT_EQ(c.pending[2], 2);
    EXPECT_EQ(PracMenuName(5), "ショット・ボレー練習");
    EXPECT_EQ(AllMenuButtonText(5), "全員シ・ボ");
    EXPECT_EQ(PracMenuName(7), "");
}

TEST_F(TrainingTest, PracticeSettingsCannotBeLeftWithoutACoach) {
    PracticeChoices c = BeginPracticeChoices(s);
    // Choices stay pending. No player's PracMenu changes until a confirm succeeds.
    ChooseMenuForAll(s, c, kPowerPractice);
    EXPECT_FALSE(CanLeavePracticeSettings(s));
    EXPECT_FALSE(ConfirmPracticeChoices(g, c));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "コーチを決めてください");
    EXPECT_EQ(screen.messages[0].caption, "コーチ不在");
    EXPECT_EQ(screen.messages[0].fontSize, 12);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Players[i].PracMenu, 0);

    // Hiring coach 2 clears the block, so the same choices now confirm.
    ASSERT_TRUE(HireCoach(g, 2));
    EXPECT_TRUE(CanLeavePracticeSettings(s));
    EXPECT_TRUE(ConfirmPracticeChoices(g, c));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Players[i].PracMenu, kPowerPractice);
    // Player 6 is outside the six-player team and keeps no menu.
    EXPECT_EQ(s.Players[6].PracMenu, 0);

    DismissCoach(s);
    EXPECT_EQ(HiredCoach(s), 0);
    EXPECT_FALSE(CanLeavePracticeSettings(s));
}

TEST_F(TrainingTest, PracticeRowsAndCoachArea) {
    PracticeRowTexts row = PracticeRow(s, 0);
    EXPECT_EQ(row.name, PlayerFullName(s, 0));
    // The levels 30, 60, 90, 130, 160 and 250 grade as F to S.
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

    // Coaches can be chosen only in April: year 1 May is closed, and year 2 April is open again.
    EXPECT_TRUE(CoachChoiceOpen(s));   // April
    s.Wilds.DateData = test::Week(1, 5, 1);
    EXPECT_FALSE(CoachChoiceOpen(s));
    s.Wilds.DateData = test::Week(2, 4, 1);
    EXPECT_TRUE(CoachChoiceOpen(s));
}

TEST_F(TrainingTest, CoachGridLeavesTheHiredCoachOut) {
    auto cells = CoachListCells(s);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(cells[c].coach, c + 1);
    EXPECT_EQ(cells[9].grade, "S");
    EXPECT_EQ(cells[0].salary, "450万円");

    s.Coaches[4].Elects = kTrue;
    cells = CoachListCells(s);
    // The hired coach 4 is left out and the coaches after it move up one cell. The last cell is
    // blank, with coach 0 and an empty name.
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
    // Answering no keeps coach 4.
    screen.answers = {false};
    EXPECT_FALSE(HireCoach(g, 7));
    EXPECT_EQ(HiredCoach(s), 4);
    ASSERT_EQ(screen.questions.size(), 1u);
    EXPECT_EQ(screen.questions[0].text, CoachFullName(s.Coaches[7]) + "さんと契約します。\r\nよろしいですか？");
    EXPECT_EQ(screen.questions[0].caption, "");
    EXPECT_EQ(screen.questions[0].fontSize, 12);

    EXPECT_TRUE(HireCoach(g, 7));
    EXPECT_EQ(HiredCoach(s), 7);
    // Hiring coach 7 releases coach 4, so only one coach is hired at a time.
    EXPECT_EQ(s.Coaches[4].Elects, kFalse);
    EXPECT_FALSE(HireCoach(g, 0));  // a blank cell hires nobody
    EXPECT_FALSE(HireCoach(g, 11));
    // A blank cell (0) and an out-of-range coach (11) are refused without asking, so the count
    // stays at the two earlier questions.
    EXPECT_EQ(screen.questions.size(), 2u);
}

TEST(CoachPoints, LevelPrices) {
    // The prices fit 100 plus the level with its last digit dropped: 150 gives 250, and 254 gives
    // 350.
    const std::pair<int, int> prices[] = {{0, 100}, {9, 100}, {10, 110}, {150, 250}, {159, 250}, {250, 350}, {254, 350}};
    for (auto [level, price] : prices) EXPECT_EQ(LevelPrice(level), price) << level;
    EXPECT_EQ(UpCaption(250), "↑:250P");
}

TEST_F(TrainingTest, BuyingLevelsWithCoachPoints) {
    TennisPlayer& p = s.Players[1];
    p.Point[2] = 250;
    p.Skill[2] = 77;
    // The price at level 250 is 350, so 349 is one point short. CanBuyLevel returns nullopt only
    // when a level can be bought.
    s.Wilds.CoachPoint = 349;
    EXPECT_NE(CanBuyLevel(s, 1, 2), std::nullopt);
    EXPECT_FALSE(Up(g, 1, 2));
    EXPECT_EQ(p.Point[2], 250);

    s.Wilds.CoachPoint = 350;
    EXPECT_EQ(CanBuyLevel(s, 1, 2), std::nullopt);
    // The purchase costs exactly 350 points, raises the level by one, keeps the experience and
    // leaves g.Improved unmarked.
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
    // At 255 CanBuyLevel still returns nullopt, so the button is offered, but Up changes neither
    // the level nor the points.
    EXPECT_EQ(CanBuyLevel(s, 1, 6), std::nullopt);
    EXPECT_FALSE(Up(g, 1, 6));
    EXPECT_EQ(p.Point[6], 255);
    EXPECT_EQ(s.Wilds.CoachPoint, 5000);
    p.Point[6] = 254;
    EXPECT_TRUE(Up(g, 1, 6));
    EXPECT_EQ(p.Point[6], 255);
    // 5000 − 350 = 4650, the price at level 254.
    EXPECT_EQ(s.Wilds.CoachPoint, 4650);

    // An empty slot can be shown but its points would be lost.
    EXPECT_NE(CanBuyLevel(s, 6, 1), std::nullopt);
    EXPECT_FALSE(Up(g, 6, 1));
    EXPECT_EQ(s.Players[6].Point[1], 0);
    EXPECT_EQ(s.Wilds.CoachPoint, 4650);
    EXPECT_FALSE(Up(g, 1, 0));  // strength is not for sale
    // Index 7 lies past the six bought levels.
    EXPECT_FALSE(Up(g, 1, 7));
}

TEST_F(TrainingTest, PlayerCardTexts) {
    // Trouble 3 shows as ケガ (injured) and Point[7] set to 1 shows as 前衛. The heading numbers
    // players from 1, so index 2 is "No.3".
    s.Players[2].Trouble = 3;
    s.Players[2].Point[7] = 1;
    PlayerCardTexts card = PlayerCard(s, 2);
    EXPECT_EQ(card.heading, "No.3　" + PlayerFullName(s, 2));
    EXPECT_EQ(card.position, "前衛");
    EXPECT_EQ(card.state, "状態　ケガ");
    EXPECT_EQ(card.age, "年齢 22歳");
    // levels and grades count the six levels from 0, so index 5 is the volley level 250.
    EXPECT_EQ(card.levels[5], 250);
    EXPECT_EQ(card.grades[5], "S");
    EXPECT_EQ(card.matchGrades[0], SkillGrade(PlayerRating(s.Players[2], 11)));
    EXPECT_EQ(PlayerCard(s, 0).state, "状態　健康");
}

}  // namespace
}  // namespace rm
