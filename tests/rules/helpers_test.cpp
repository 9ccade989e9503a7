/*
 * Checks the small rule helpers: money text and its cap, week numbers as calendar dates, hour and
 * weather names, the random source, skill grades and player ratings, team and coach queries, the
 * name catalogue, court picture indexes, and skill growth through PlayerSkill. The random tests
 * pin seeded repeatability and show that scripted draws are used before the engine's own. The
 * growth fixture gives one player a level threshold of 480, so the worked numbers below follow
 * from it.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/calendar.h"
#include "core/day_names.h"
#include "core/money.h"
#include "grounds/ground_queries.h"
#include "office/team_level.h"
#include "players/name_catalogue.h"
#include "players/skill_growth.h"
#include "players/team_queries.h"
#include "support/week.h"

namespace rm {
namespace {

// Amounts count in units of 10,000 yen, and from 100000000 up only the two largest units are
// printed.
TEST(Money, FormatMoneyTable) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0円"},
        {9999, "9999万円"},
        {-5, "-5万円"},
        {3000, "3000万円"},
        {-3000, "-3000万円"},
        {10000, "1億0000万円"},
        {12345, "1億2345万円"},
        {100000, "10億0000万円"},
        {99999999, "9999億9999万円"},
        {100000000, "1兆0000億円"},
        {123456789, "1兆2345億円"},
        {1000000000, "10兆0000億円"},
        {-100000001, "-1兆0001億円"},  // rounds away from zero when negative
        {1000000001, "10兆0000億円"},
        {-2147483647 - 1, "10兆0000億円"},
    };
    for (auto [x, text] : cases) EXPECT_EQ(FormatMoney(x), text) << x;
}

TEST(Money, AddCapsSpendHasNoFloor) {
    SaveData s;
    s.Shikin = 999999000;
    // 999999000 + 5000 is past the cap of 1000000000, so the total stops there, and adding
    // 2000000000 to the cap also leaves it unchanged.
    AddMoney(s, 5000);
    EXPECT_EQ(s.Shikin, 1000000000);
    AddMoney(s, 2000000000);  // would overflow 32 bits
    EXPECT_EQ(s.Shikin, 1000000000);
    s.Shikin = 100;
    SpendMoney(s, 300);
    EXPECT_EQ(s.Shikin, -200);
}

TEST(Calendar, YearMonthWeek) {
    struct Case { int d, year, month, week; };
    // Week 13 is year 1, month 4, week 1, with four weeks to a month and 48 to a year: 4764 is
    // 4751 weeks on, giving year 98 + 1, month (1187 % 12 + 4) wrapped to 3, and week 4751 % 4 + 1
    // = 4.
    const Case cases[] = {
        {13, 1, 4, 1}, {16, 1, 4, 4}, {17, 1, 5, 1}, {48, 1, 12, 4}, {49, 1, 1, 1},
        {57, 1, 3, 1}, {60, 1, 3, 4}, {61, 2, 4, 1}, {96, 2, 12, 4}, {4764, 99, 3, 4},
    };
    for (auto c : cases) {
        EXPECT_EQ(YearOf(c.d), c.year) << c.d;
        EXPECT_EQ(MonthOf(c.d), c.month) << c.d;
        EXPECT_EQ(WeekOf(c.d), c.week) << c.d;
        EXPECT_EQ(test::Week(c.year, c.month, c.week), c.d) << "the tests' own names for weeks";
    }
    // CeilAway rounds away from zero on both sides.
    EXPECT_EQ(CeilAway(2.1), 3);
    EXPECT_EQ(CeilAway(-2.1), -3);
    EXPECT_EQ(CeilAway(0), 0);
}

TEST(Calendar, HourAndWeatherNames) {
    EXPECT_EQ(TimeOfDayName(0), "夜中");
    EXPECT_EQ(TimeOfDayName(5), " 朝　");
    EXPECT_EQ(TimeOfDayName(22), " 夜　");
    // Hours and weathers outside their tables give an empty name.
    EXPECT_EQ(TimeOfDayName(24), "");
    EXPECT_TRUE(IsDaytime(6));
    EXPECT_FALSE(IsDaytime(19));
    EXPECT_EQ(WeatherName(3), "晴れ");
    EXPECT_EQ(WeatherName(4), "");
}

TEST(Random, RangeAndHalfWeightedEnds) {
    Random r(42);
    std::map<int, int> seen;
    const int n = 200000;
    // The bounds are given larger first; 200000 draws keep the expected shares within the
    // tolerances below.
    for (int i = 0; i < n; ++i) seen[r.RandomBetween(10, 0)]++;
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 10);
    // Inner values 1/10 each, the ends 1/20 each.
    EXPECT_NEAR(seen[5] / double(n), 0.1, 0.005);
    EXPECT_NEAR(seen[0] / double(n), 0.05, 0.004);
    EXPECT_NEAR(seen[10] / double(n), 0.05, 0.004);
    // The smaller bound first gives the same range.
    for (int i = 0; i < 1000; ++i) {
        int v = r.RandomBetween(151, 158);
        EXPECT_GE(v, 151);
        EXPECT_LE(v, 158);
    }
}

TEST(Random, SameSeedSameDrawsAndChance) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.RandomBetween(1000, 0), b.RandomBetween(1000, 0));
    int hits = 0;
    for (int i = 0; i < 100000; ++i) hits += a.RandomChance(2000);
    // 0.20005 is 2001 of 10001: draws run 0..10000 and succeed at or below the chance.
    EXPECT_NEAR(hits / 100000.0, 0.20005, 0.006);
}

TEST(Random, ScriptedDrawsComeFirstThenTheEngineResumes) {
    Random a(7), b(7);
    a.ScriptDraws({0, 1, 10000, 42});
    EXPECT_TRUE(a.RandomChance(0));       // a chance of 0 still succeeds on a draw of 0
    EXPECT_FALSE(a.RandomChance(0));      // ... and fails on 1
    EXPECT_FALSE(a.RandomChance(9999));   // 10000 is above every chance short of certainty
    EXPECT_EQ(a.RandomBetween(3, 0), 42);  // scripted values ignore the bounds
    EXPECT_EQ(a.ScriptedDrawsLeft(), 0u);
    // b was never scripted, so the script took nothing from a's engine and the two stay in step.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.RandomBetween(1000, 0), b.RandomBetween(1000, 0));
}

TEST(Ratings, GradesAndDerivedRatings) {
    // These pin the edges of the bands: 250 is S and 249 is A, while 51 is E and 50 is F.
    EXPECT_EQ(SkillGrade(250), "S");
    EXPECT_EQ(SkillGrade(249), "A");
    EXPECT_EQ(SkillGrade(200), "B");
    EXPECT_EQ(SkillGrade(121), "C");
    EXPECT_EQ(SkillGrade(81), "D");
    EXPECT_EQ(SkillGrade(51), "E");
    EXPECT_EQ(SkillGrade(50), "F");
    EXPECT_EQ(GradeColor("体力 C"), (Rgb{199, 100, 0}));
    EXPECT_EQ(GradeColor(""), (Rgb{0, 0, 0}));

    TennisPlayer p;
    p.Point = {200, 100, 100, 100, 60, 90, 150, 1, 0};
    EXPECT_EQ(PlayerRating(p, 10), 150);             // net player: volley
    EXPECT_EQ(PlayerRating(p, 11), 102);             // 21 + 81
    EXPECT_EQ(PlayerRating(p, 12), Nearest(150 * 0.71 + 10 + 20));
    EXPECT_EQ(PlayerRating(p, 13), Nearest(60 * 0.51 + 100 * 0.51));
    EXPECT_EQ(PlayerRating(p, 7), 0);
    // Trouble lowers the derived rating 11 from 102 to 61.
    p.Trouble = 2;
    EXPECT_EQ(PlayerRating(p, 11), 61);
    EXPECT_EQ(PlayerRating(p, 3), 100);  // plain levels are not cut
}

TEST(TeamQueries, SlotsCoachesAndLevels) {
    // On an empty save, no coach gives 0, and a missing regular gives slot 20 but 0 among the
    // players.
    SaveData s;
    EXPECT_EQ(HiredCoach(s), 0);
    EXPECT_EQ(RegularSlot(s, 3), 20);
    EXPECT_EQ(RegularSlotAmongPlayers(s, 3), 0);
    for (int i = 0; i < 6; ++i) s.Players[i].NameNum[0] = 1;
    s.Players[20].NameNum[0] = 1;  // slot 20 never counts
    s.Players[4].Regular = 3;
    EXPECT_EQ(CountPlayers(s), 6);
    EXPECT_EQ(RegularSlot(s, 3), 4);
    s.Coaches[2].Elects = kTrue;
    s.Coaches[5].Elects = 1;  // only exactly -1 counts as hired
    EXPECT_EQ(HiredCoach(s), 2);
    EXPECT_EQ(CoachSalary(10), 100000);
    EXPECT_EQ(CoachAbility(11), 0);
    s.Level = 4;
    EXPECT_EQ(LevelBudget(s, Difficulty::Normal), 15000);
    EXPECT_EQ(LevelUpConditionText(s), "Lv.5になるための条件\r\nチーム人数15人以上で\r\nワールドテニス優勝");
}

TEST(Names, CatalogueEdges) {
    // Numbers outside the catalogue give empty names.
    for (int n : {0, 67, 150, 159, 160, 200, -1}) EXPECT_EQ(FirNames(n), "") << n;
    for (int n : {0, 51, 150, 200}) EXPECT_EQ(FamNames(n), "") << n;
    EXPECT_EQ(FamNames(150), "");
    EXPECT_EQ(FamNames(45), " 森 ");
    EXPECT_EQ(FirNames(165), "ゼルカノーレ");
    TennisPlayer p;
    p.NameNum = {150, 151};
    // With no family name the full name is only the first name's text.
    EXPECT_EQ(PlayerFullName(p), " ジェームス");
}

TEST(Grounds, SceneIndexAndCounts) {
    SaveData s;
    s.Wilds.TimesDate = 12;
    // These follow the same scene table as the grounds map: an outdoor court at noon is 1, or 6 in
    // rain.
    EXPECT_EQ(CourtSceneIndex(s, 1), 1);
    EXPECT_EQ(CourtSceneIndex(s, 7), 23);
    s.Wilds.WeatherData = 2;
    EXPECT_EQ(CourtSceneIndex(s, 1), 6);
    s.Wilds.TimesDate = 18;
    EXPECT_EQ(CourtSceneIndex(s, 2), 13);
    s.Wilds.TimesDate = 0;
    EXPECT_EQ(CourtSceneIndex(s, 11), 35);
    EXPECT_EQ(CourtSceneIndex(s, 5), 31);
    for (auto& c : s.CoatData) c = {8, 1000};
    s.CoatData[2] = {1, 99};
    s.CoatData[3] = {7, 50};
    // Only the court at 99 counts as bad; the kind-7 plot at 50 is not counted and still gives its
    // bonus of 20.
    EXPECT_EQ(BadCourtCount(s), 1);
    EXPECT_EQ(TrainingRoomBonus(s), 20);
}

// One player, 22 years old at week 13 with a level threshold of 480, is the subject of every
// growth test.
class GrowthTest : public ::testing::Test {
protected:
    SilentScreen screen;
    Game g{screen, 1};
    TennisPlayer& p = g.Saves.Players[0];
    void SetUp() override {
        g.Saves.Wilds.DateData = test::Week(1, 4, 1);
        p.NameNum = {1, 1};
        p.Age = -21;                  // 22 years old
        p.Point[8] = 40;              // T = 480
    }
};

TEST_F(GrowthTest, OffPositionHalvesAndCarriesOver) {
    p.Point[7] = 1;
    p.Point[5] = 100;
    p.Skill[5] = 470;
    // Off position the 25 is halved to 12.5 and 12 is added: 470 + 12 = 482 passes 480, so the
    // level rises to 101 and 2 carries over. Halves round to even, as the next steps show with 0.5
    // to 0 and 1.5 to 2.
    PlayerSkill(g, 0, 5, 25);
    EXPECT_EQ(p.Point[5], 101);
    EXPECT_EQ(p.Skill[5], 2);
    EXPECT_EQ(g.Improved[0], kTrue);

    PlayerSkill(g, 0, 5, 1);  // halved to 0
    EXPECT_EQ(p.Skill[5], 2);
    PlayerSkill(g, 0, 5, 3);  // 1.5 rounds to 2
    EXPECT_EQ(p.Skill[5], 4);
}

TEST_F(GrowthTest, SeveralLevelsAndTheCeiling) {
    p.Point[1] = 10;
    // 1000 is two levels of 480 with 40 over, so the level goes from 10 to 12.
    PlayerSkill(g, 0, 1, 1000);
    EXPECT_EQ(p.Point[1], 12);
    EXPECT_EQ(p.Skill[1], 40);
    p.Point[2] = 255;
    // At the ceiling of 255, experience still gathers but stops at 479, one short of a level.
    PlayerSkill(g, 0, 2, 100);
    EXPECT_EQ(p.Skill[2], 100);
    PlayerSkill(g, 0, 2, 500);
    EXPECT_EQ(p.Point[2], 255);
    EXPECT_EQ(p.Skill[2], 479);
}

TEST_F(GrowthTest, ThresholdRisesWithTheDecade) {
    p.Age = -18;  // 19 in year 1
    // At 19 the threshold is 470, and one year later, at 20, it is 480.
    EXPECT_EQ(LevelUpThreshold(g.Saves, 0), 470);
    g.Saves.Wilds.DateData = test::Week(2, 4, 1);  // 20 years old
    EXPECT_EQ(LevelUpThreshold(g.Saves, 0), 480);
}

}  // namespace
}  // namespace rm
