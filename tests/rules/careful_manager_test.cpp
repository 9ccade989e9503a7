// The careful manager's choices on small clubs: the match model's facts, the
// coach it hires, the five it fields and their order, and the players it lets
// go.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/careful_manager.h"
#include "game/new_game.h"
#include "matches/line_up.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "support/team.h"

namespace rm {
namespace {

using careful::BestLineUp;

// The bout is first to three games with the serve changing every game, so
// between equal players the one who serves first wins more often than not,
// and exactly as often as he loses when the other serves first.
TEST(CarefulModel, TheFirstServeOfABoutIsWorthSomething) {
    const TennisPlayer a = test::AllLevels(100);
    const double first = careful::BoutChance(a, a, true), second = careful::BoutChance(a, a, false);
    EXPECT_GT(first, 0.5);
    EXPECT_NEAR(first + second, 1.0, 1e-12);
    // Games and matches: the plain counts.
    EXPECT_NEAR(careful::GameOnServe(0.5), 0.5, 1e-12);
    EXPECT_NEAR(careful::GameOnServe(1.0), 1.0, 1e-12);
    EXPECT_NEAR(careful::MatchChance({1, 1, 1, 0, 0}), 1.0, 1e-12);
    EXPECT_NEAR(careful::MatchChance({0.5, 0.5, 0.5, 0.5, 0.5}), 0.5, 1e-12);
    // A far stronger player wins nearly every bout, a far weaker one nearly none.
    EXPECT_GT(careful::BoutChanceAt(test::AllLevels(255), 13, 5), 0.99);
    EXPECT_LT(careful::BoutChanceAt(test::AllLevels(20), 13, 1), 0.05);
}

class CarefulClub : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 5};
    SaveData& s = g.Saves;
    void SetUp() override {
        NewGame(g);
        s.Level = 1;
        test::BuildTeam(s, {.players = 5, .level = 100, .salary = 400});
    }
};

// The cheapest coach until the club is rich; a salary is worth paying when
// the club holds three times it beyond a year of its other costs and the
// building its grounds want next.
TEST_F(CarefulClub, TheCoachItHires) {
    const struct {
        int32_t money;
        int coach;
    } cases[] = {
        {3000, 1},       // a new club: the cheapest (450)
        {30000, 5},      // 30000 - 2000 of salaries - 360 of upkeep - 11000 for an indoor court: up to 5546 a year
        {1000000, 10},   // rich: the best
    };
    for (const auto& c : cases) {
        s.Shikin = c.money;
        EXPECT_EQ(careful::CoachToHire(s), c.coach) << c.money;
    }
}

// Seven players for five places: the weakest stays on the bench, and so does
// an injured player (his serve, stroke and tenacity at 60 %) while fit players
// of nearly his level are there. The order is the best of every order of the
// five, and the line-up window's own moves put it on the board.
TEST_F(CarefulClub, TheFiveAndTheirOrder) {
    test::BuildTeam(s, {.players = 7, .level = 100, .salary = 400});
    s.Players[1] = test::AllLevels(60);
    s.Players[3] = test::AllLevels(110);
    s.Players[3].Trouble = 4;
    s.Players[5] = test::AllLevels(140);
    s.Players[6] = test::AllLevels(120);
    for (int i : {1, 3, 5, 6}) s.Players[static_cast<size_t>(i)].NameNum = {static_cast<int16_t>(i + 1), 1};
    const std::array<int, 5> best = BestLineUp(s, 13);
    std::array<int, 5> chosen = best;
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::array<int, 5>{0, 2, 4, 5, 6}));

    const double c = careful::LineUpChance(s, best, 13);
    std::array<int, 5> order = chosen;
    do EXPECT_LE(careful::LineUpChance(s, order, 13), c + 1e-12);
    while (std::next_permutation(order.begin(), order.end()));

    LineUpBoard b = OpenLineUp(s);
    careful::ArrangeLineUp(s, b, best);
    for (int pos = 1; pos <= 5; ++pos) EXPECT_EQ(RegularSlot(s, pos), best[static_cast<size_t>(pos - 1)]) << pos;
    EXPECT_EQ(s.Players[1].Regular, 0);
    EXPECT_EQ(s.Players[3].Regular, 0);
}

// At the renewal a player of 38, whose levels fall every month, goes first.
// At Lv.1 the club keeps five: a sixth only thins everyone's practice. From
// Lv.2 a club in credit keeps two young players beyond its team, and lets
// them go too when it cannot pay them. Spare in April: the smaller of this
// season's end (money - 360 of upkeep) and the next settlement's (that, +
// budget - 2800 of salaries - 360), less 1500.
TEST_F(CarefulClub, DismissalsAtTheRenewal) {
    test::BuildTeam(s, {.players = 7, .level = 100, .age = -25, .salary = 400});
    s.Players[2] = test::AllLevels(95);
    s.Players[2].Age = -37;  // 38 in season 1
    s.Players[4] = test::AllLevels(90);
    s.Players[6] = test::AllLevels(60);
    for (int i : {2, 4, 6}) {
        s.Players[static_cast<size_t>(i)].NameNum = {static_cast<int16_t>(i + 1), 1};
        s.Players[static_cast<size_t>(i)].PaySlary = 400;
    }
    const struct {
        int level;
        int32_t budget, money;
        std::vector<int> out;
    } cases[] = {
        {1, 2000, 0, {2, 6}},      // spare -3020
        {1, 2000, 10000, {2, 6}},  // spare 6980, still five at Lv.1
        {2, 5000, 1000, {2, 6}},   // spare -860: no bench
        {2, 5000, 2000, {2}},      // spare 140: a bench of two, the veteran goes
    };
    for (const auto& c : cases) {
        s.Level = static_cast<int16_t>(c.level);
        s.Shikin = c.money;
        EXPECT_EQ(careful::Dismissals(s, c.budget), c.out) << c.level << " " << c.money;
    }
}

// The grounds of a new game built to the last plot (the sites cost no
// upkeep, so the money to spare stays as it was).
void BuildAllLand(SaveData& s) {
    for (TennisCoat& c : s.CoatData)
        if (c.CoatKind == kLandForSale) c = {kBuildingSite, 0};
}

// New blood: nothing while the five are young and paid for. While the
// grounds still want a building, only when one of the five turns 35, and
// then the cheapest scout whatever the money; once they are built, from 30,
// the middle rank for players in their early twenties when the money allows
// (fee 10000 and some 1500 of contract money beyond the cushion), the
// cheapest when only 2000 can be spared.
TEST_F(CarefulClub, TheScoutItAsksFor) {
    test::BuildTeam(s, {.players = 5, .level = 100, .age = -25, .salary = 200});
    s.Shikin = 20000;
    EXPECT_FALSE(careful::ScoutRequestWanted(s, 2000));
    s.Players[3].Age = -33;  // 34 in season 1
    EXPECT_FALSE(careful::ScoutRequestWanted(s, 2000));
    s.Players[3].Age = -34;
    const auto saving = careful::ScoutRequestWanted(s, 2000);
    ASSERT_TRUE(saving);
    EXPECT_EQ(saving->rank, 0);
    EXPECT_EQ(saving->ageBand, 0);
    BuildAllLand(s);
    s.Players[3].Age = -29;  // 30
    EXPECT_TRUE(careful::ScoutRequestWanted(s, 2000));
    s.Players[3].Age = -28;  // 29
    EXPECT_FALSE(careful::ScoutRequestWanted(s, 2000));
    s.Players[3].Age = -31;
    const struct {
        int32_t money;
        std::optional<ScoutRequestChoice> choice;
    } cases[] = {
        {20000, ScoutRequestChoice{1, 2}},  // spare 18140
        {10000, ScoutRequestChoice{1, 0}},  // spare 8140: 普通 of any age, fee 6000
        {5000, ScoutRequestChoice{0, 0}},   // spare 3140: 弱い of any age, fee 2000
        {1000, std::nullopt},
    };
    for (const auto& c : cases) {
        s.Shikin = c.money;
        const auto got = careful::ScoutRequestWanted(s, 2000);
        ASSERT_EQ(got.has_value(), c.choice.has_value()) << c.money;
        if (got) {
            EXPECT_EQ(got->rank, c.choice->rank) << c.money;
            EXPECT_EQ(got->ageBand, c.choice->ageBand) << c.money;
        }
    }
}

// In June a young candidate stronger than the weakest of the team signs; a
// weak one of thirty does not, and nobody signs when the club cannot pay.
TEST_F(CarefulClub, TheCandidatesItSigns) {
    test::BuildTeam(s, {.players = 5, .level = 100, .age = -25, .salary = 400});
    s.SkautPlayer[0] = test::AllLevels(120);
    s.SkautPlayer[0].Age = -21;  // 22
    s.SkautPlayer[0].PaySlary = 500;
    s.SkautPlayer[1] = test::AllLevels(50);
    s.SkautPlayer[1].Age = -29;  // 30
    s.SkautPlayer[1].PaySlary = 250;
    for (int i : {0, 1}) s.SkautPlayer[static_cast<size_t>(i)].NameNum = {static_cast<int16_t>(i + 1), 1};
    s.Shikin = 10000;
    EXPECT_EQ(careful::CandidatesToSign(s, 2000), (std::vector<int>{0}));
    s.Shikin = 0;
    EXPECT_TRUE(careful::CandidatesToSign(s, 2000).empty());
}

// The shop waits for the first indoor court; then its items come in the
// order they pay back, and a drink replaces the rest of two worn-out players.
// A camp costs 100 a player and level; it is chosen when its fee is at most a
// twentieth of the money to spare (here the money less 1860).
TEST_F(CarefulClub, TheCampItChooses) {
    test::BuildTeam(s, {.players = 5, .level = 100, .age = -25, .salary = 200});
    const struct {
        int32_t money;
        int camp;
    } cases[] = {
        {22000, 2},  // spare 20140: 1000 for the dearer camp
        {20000, 1},  // spare 18140: 500 for the plain one
        {11860, 1},  // spare 10000
        {11000, 0},  // spare 9140: a twentieth is 457
    };
    for (const auto& c : cases) {
        s.Shikin = c.money;
        EXPECT_EQ(careful::CampToChoose(s, 2000), c.camp) << c.money;
    }
}

// An even player practises everything: the basic menu, and from Lv.4 the
// advanced one, which gives each ability a third instead of a quarter.
TEST_F(CarefulClub, AnEvenTeamPractisesEverything) {
    for (int level : {1, 4}) {
        s.Level = static_cast<int16_t>(level);
        const PracticeChoices c = careful::AdvisedMenus(s);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.pending[static_cast<size_t>(i)], level == 4 ? kAdvancedPractice : kBasicPractice) << level;
    }
}

TEST_F(CarefulClub, TheShopAndItsItems) {
    s.Shikin = 100000;
    EXPECT_EQ(careful::TenantToAttract(s, 2000), 0);  // no indoor court yet
    s.CoatData[0] = {kIndoorCourt, 1000};
    EXPECT_EQ(careful::TenantToAttract(s, 2000), kShop);
    EXPECT_TRUE(careful::ItemsToBuy(s, 2000).empty());  // nothing to buy without the shop
    s.Wilds.Tenant[0] = kShop;
    EXPECT_EQ(careful::ItemsToBuy(s, 2000),
              (std::vector<int>{kPracticeMachine, kTrainingEquipment, kLighting, kFirstAidKit}));
    for (int i : {kLighting, kTrainingEquipment, kFirstAidKit, kPracticeMachine}) s.Items[static_cast<size_t>(i)] = 1;
    s.Players[0].Point[kStrength] = 39;
    EXPECT_TRUE(careful::ItemsToBuy(s, 2000).empty());  // one worn-out player rests
    s.Players[1].Point[kStrength] = 20;
    EXPECT_EQ(careful::ItemsToBuy(s, 2000), (std::vector<int>{kNutritionDrink}));
}

}  // namespace
}  // namespace rm
