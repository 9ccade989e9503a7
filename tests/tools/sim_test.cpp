#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/calendar.h"
#include "core/save_codec.h"
#include "game/new_game.h"
#include "grounds/building.h"
#include "players/team_queries.h"
#include "tools/sim_args.h"
#include "tools/sim_game.h"
#include "tools/sim_match_stats.h"
#include "tools/sim_seeds.h"

namespace rm::sim {
namespace {

std::string Lines(const GameRun& run) {
    std::string text;
    for (const SeasonLine& l : run.seasons) text += SeasonLineText(l) + "\n";
    return text;
}

// Two runs of a seed are the same game to the byte; another seed is another game.
TEST(Simulator, SameSeedSameGame) {
    GameOptions o;
    o.seed = 11;
    o.seasons = 2;
    const GameRun a = PlayGame(o), b = PlayGame(o);
    ASSERT_EQ(a.seasons.size(), 2u);
    EXPECT_EQ(Lines(a), Lines(b));
    EXPECT_EQ(EncodeSave(a.record), EncodeSave(b.record));
    o.seed = 12;
    EXPECT_NE(EncodeSave(PlayGame(o).record), EncodeSave(a.record));
}

// The manager plays the season it was asked for: matches every season, the
// record named and at April of the season after, every week's invariants kept.
TEST(Simulator, PlaysItsSeasonsKeepingTheInvariants) {
    GameOptions o;
    o.seed = 3;
    o.seasons = 2;
    int weeks = 0;
    o.check = [&](const SaveData& s) {
        ++weeks;
        return InvariantProblem(s);
    };
    const GameRun run = PlayGame(o);
    ASSERT_EQ(run.seasons.size(), 2u);
    EXPECT_FALSE(run.bankrupt);
    EXPECT_EQ(run.record.TeamName, "シム");
    EXPECT_EQ(run.record.Wilds.DateData, kFirstWeek + 2 * 48);
    EXPECT_EQ(weeks, 2 * 48 + 1);  // every morning, and the record handed back
    for (const SeasonLine& l : run.seasons) {
        EXPECT_GT(l.wins + l.losses, 0) << "season " << l.season;
        EXPECT_EQ(l.money, l.season == 2 ? run.record.Shikin : l.money);
    }
    EXPECT_EQ(run.seasons[0].season, 1);
    EXPECT_EQ(run.seasons[1].season, 2);
}

// A club in debt at its first season end is bankrupt: one season, and the
// record as the game saves it then, its slot freed.
TEST(Simulator, BankruptcyStopsTheGame) {
    GameOptions o;
    o.seed = 5;
    o.seasons = 10;
    o.adjust = [](SaveData& s) { s.Shikin = -500000; };
    const GameRun run = PlayGame(o);
    EXPECT_TRUE(run.bankrupt);
    ASSERT_EQ(run.seasons.size(), 1u);
    EXPECT_LT(run.seasons[0].money, 0);
    EXPECT_TRUE(run.record.TeamName.empty());
}

// A club that can pay no coach keeps one all the same, the cheapest, so
// its practice menus can still be set.
TEST(Simulator, AClubThatCanPayNoCoachKeepsTheCheapest) {
    GameOptions o;
    o.seed = 5;
    o.seasons = 1;
    o.adjust = [](SaveData& s) {
        s.Shikin = -500000;
        for (int c = kFirstCoach; c <= kLastCoach; ++c) s.Coaches[static_cast<size_t>(c)].PaySlary = 5000;
        s.Coaches[6].PaySlary = 100;
    };
    std::set<int> hired;
    o.check = [&](const SaveData& s) {
        if (CurrentDate(s) > kFirstWeek) hired.insert(HiredCoach(s));
        return std::string();
    };
    PlayGame(o);
    EXPECT_EQ(hired, std::set<int>{6});
}

// A season's prize is what it paid, also once the game's prize totals have
// stopped at the largest 32-bit value: they decide nothing else, so the same
// seed plays the same season.
TEST(Simulator, TheSeasonsPrizeOutlivesTheStoppedTotals) {
    GameOptions o;
    o.seed = 4;
    o.seasons = 1;
    const GameRun plain = PlayGame(o);
    ASSERT_EQ(plain.seasons.size(), 1u);
    ASSERT_GT(plain.seasons[0].prize, 0);
    o.adjust = [](SaveData& s) {
        for (GameData& d : s.Games) d.Shokin = std::numeric_limits<int32_t>::max();
    };
    const GameRun stopped = PlayGame(o);
    EXPECT_EQ(Lines(stopped), Lines(plain));
}

// The end of the 99th season ends the game without a bankruptcy, even when
// more seasons were asked for; the record is saved freed, as the game does.
TEST(Simulator, TheLastSeasonEndsTheGame) {
    GameOptions o;
    o.seed = 5;
    o.seasons = 3;
    o.adjust = [](SaveData& s) { s.Wilds.DateData = kLastWeek - 47; };  // April week 1 of season 99
    const GameRun run = PlayGame(o);
    EXPECT_FALSE(run.bankrupt);
    ASSERT_EQ(run.seasons.size(), 1u);
    EXPECT_EQ(run.seasons[0].season, 99);
    EXPECT_TRUE(run.record.TeamName.empty());
}

TEST(Simulator, BrokenInvariantsAreNamed) {
    SilentScreen screen;
    Game g(screen, 1);
    NewGame(g);
    g.Saves.Coaches[3].Elects = kTrue;  // the practice settings are left with a coach
    const SaveData good = g.Saves;
    ASSERT_EQ(InvariantProblem(good), "");
    struct Case {
        const char* name;
        void (*breakIt)(SaveData&);
        const char* expected;
    };
    const Case cases[] = {
        {"four players", [](SaveData& s) { s.Players[4] = s.Players[5] = {}; }, "players: 4 outside 5..20"},
        {"a gap", [](SaveData& s) { s.Players[7] = s.Players[0]; }, "Players(7): a player after the gap at slot 6"},
        {"level 256", [](SaveData& s) { s.Players[2].Point[kPower] = 256; }, "Players(2).Point(2) = 256 outside 0..255"},
        {"level -1", [](SaveData& s) { s.Players[0].Point[kVolley] = -1; }, "Players(0).Point(6) = -1 outside 0..255"},
        {"strength over its top", [](SaveData& s) { s.Players[1].Point[kStrength] = 201; }, "Players(1): strength 201 outside 0..200"},
        {"strength below 0", [](SaveData& s) { s.Players[3].Point[kStrength] = -1; }, "Players(3): strength -1 outside 0..200"},
        {"coach points", [](SaveData& s) { s.Wilds.CoachPoint = 10001; }, "CoachPoint = 10001 outside 0..10000"},
        {"money", [](SaveData& s) { s.Shikin = 1000000001; }, "Shikin = 1000000001 above 1,000,000,000"},
        {"two coaches", [](SaveData& s) { s.Coaches[7].Elects = kTrue; }, "2 coaches hired"},
        {"no coach", [](SaveData& s) { s.Coaches[3].Elects = kFalse; }, "no coach hired"},
        {"a site of no kind", [](SaveData& s) { s.CoatData[0] = {kBuildingSite, SiteCondition(1, 6)}; }, "CoatData(0): building site 16"},
        {"a site too long", [](SaveData& s) { s.CoatData[4] = {kBuildingSite, SiteCondition(3, 1)}; }, "CoatData(4): building site 31"},
        {"before the first week", [](SaveData& s) { s.Wilds.DateData = 12; }, "DateData = 12 outside 13..4764"},
        {"after the last week", [](SaveData& s) { s.Wilds.DateData = 4765; }, "DateData = 4765 outside 13..4764"},
    };
    for (const Case& c : cases) {
        SaveData s = good;
        c.breakIt(s);
        EXPECT_EQ(InvariantProblem(s), c.expected) << c.name;
    }
    // The edges that hold: a finished site's last week, money at the cap, points at the cap.
    SaveData s = good;
    s.CoatData[0] = {kBuildingSite, SiteCondition(6, kIndoorCourt)};
    s.Shikin = 1000000000;
    s.Wilds.CoachPoint = 10000;
    s.Wilds.DateData = 4764;
    EXPECT_EQ(InvariantProblem(s), "");
}

// The many-seed run gives the same games on one thread and on two.
TEST(SimulatorSeeds, SameGamesWhateverTheThreads) {
    const auto one = PlaySeeds(1, 4, 1, 1);
    const auto two = PlaySeeds(1, 4, 1, 2);
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(SeasonsCsv(one), SeasonsCsv(two));
    EXPECT_EQ(SeedSummaryText(one), SeedSummaryText(two));
    EXPECT_EQ(one[2].seed, 3u);
}

TEST(SimulatorSeeds, Quartiles) {
    // 1..5: the middle and the quarter points fall on values.
    const Quartiles q = QuartilesOf({5, 1, 4, 2, 3});
    EXPECT_DOUBLE_EQ(q.q1, 2);
    EXPECT_DOUBLE_EQ(q.median, 3);
    EXPECT_DOUBLE_EQ(q.q3, 4);
    // Four values: halfway and a quarter of the way between neighbours.
    const Quartiles r = QuartilesOf({10, 20, 30, 40});
    EXPECT_DOUBLE_EQ(r.q1, 17.5);
    EXPECT_DOUBLE_EQ(r.median, 25);
    EXPECT_DOUBLE_EQ(r.q3, 32.5);
    EXPECT_DOUBLE_EQ(QuartilesOf({}).median, 0);
}

TEST(MatchStatistics, QuickResultAtTheFirstBoutTakesNoTicks) {
    MatchStatsOptions o;
    o.code = 3;
    o.level = 120;
    o.quickAt = 1;
    o.count = 50;
    const MatchStats st = PlayMatches(o);
    EXPECT_EQ(st.matches, 50);
    EXPECT_EQ(st.ticksMean, 0);
    EXPECT_EQ(st.ticksSd, 0);
    EXPECT_EQ(st.completedGames, 0);
    EXPECT_EQ(st.aces + st.doubleFaults, 0);
    // Every bout is decided by the quick result: at least three a match.
    EXPECT_GE(st.boutsDecided, 3 * 50);
}

// What the engine's own counts must add up to, whatever the draws: every
// completed game took at least four points, every match has a final score
// of three bouts to fewer, and a far stronger side wins every match.
TEST(MatchStatistics, CountsAddUp) {
    MatchStatsOptions o;
    o.code = 1;
    o.level = 250;
    o.count = 20;
    const MatchStats st = PlayMatches(o);
    EXPECT_EQ(st.wins, 20);
    EXPECT_GE(st.pointsInCompletedGames, 4 * st.completedGames);
    EXPECT_GE(st.points, st.pointsInCompletedGames);
    EXPECT_LE(st.aces + st.doubleFaults, st.points);
    EXPECT_GE(st.completedGames, 20 * 3 * 3);  // three bouts of three games at least
    int scored = 0;
    for (const auto& [score, n] : st.scores) {
        EXPECT_TRUE(score == "3-0" || score == "3-1" || score == "3-2") << score;
        scored += n;
    }
    EXPECT_EQ(scored, 20);
    EXPECT_GT(st.ticksMean, 0);
}

// Pins what a fixed seed gives, so a change to the engine that moves its
// statistics is seen.
TEST(MatchStatistics, FixedSeedGivesFixedStatistics) {
    MatchStatsOptions o;
    o.code = 10;
    o.level = 100;
    o.count = 40;
    o.seed = 7;
    const std::string golden = MatchStatsJson(PlayMatches(o));
    EXPECT_EQ(MatchStatsJson(PlayMatches(o)), golden);
    EXPECT_EQ(golden, R"({
  "matches": 40,
  "win_fraction": 0.475,
  "ticks_mean": 3083.95,
  "ticks_sd": 664.8329,
  "points_per_game_mean": 6.09,
  "deuce_game_fraction": 0.2183,
  "aces_mean": 49.725,
  "ace_fraction": 0.4456,
  "double_faults_mean": 3.45,
  "bout_win_fraction": 0.5153,
  "match_scores": {
    "0-3": 3,
    "1-3": 9,
    "2-3": 9,
    "3-0": 7,
    "3-1": 8,
    "3-2": 4
  }
})");
}

// The survival table of the lab: seasons survived (min, quartiles, max), the
// highest level each game reached, Lv.5 and the games that played every
// season, on four games worked by hand.
TEST(SimulatorSeeds, TheSurvivalTable) {
    auto game = [](size_t seasons, int top, bool bankrupt) {
        SeedGame g;
        for (size_t i = 0; i < seasons; ++i) {
            SeasonLine l;
            l.season = static_cast<int>(i) + 1;
            l.level = i + 1 == seasons ? top : 1;
            g.seasons.push_back(l);
        }
        g.bankrupt = bankrupt;
        return g;
    };
    const std::vector<SeedGame> games{game(2, 1, true), game(5, 2, true), game(10, 5, false), game(10, 4, false)};
    EXPECT_EQ(SurvivalTableText(SurvivalOf(games, 10), 10),
              "seasons survived: min 2, quartiles 4.2 / 7.5 / 10.0, max 10\n"
              "highest level: Lv.1 1, Lv.2 1, Lv.3 0, Lv.4 1, Lv.5 1\n"
              "reached Lv.5: 1 (25.0%)\n"
              "played all 10 seasons: 2 (50.0%)\n");
}

// The table over a few real seeds: the careful manager, the hasty one and the
// careful one without a habit each play their own games, every one of them
// through to its end or its bankruptcy; the same seeds give the same table.
TEST(SimulatorSeeds, TheLabsTableOverAFewSeeds) {
    GameOptions careful, naive, without;
    naive.style.naive = true;
    without.style.levers.off.set(static_cast<size_t>(careful::Lever::LineUpModel));
    const auto a = PlaySeeds(1, 3, 3, 2, careful), b = PlaySeeds(1, 3, 3, 1, careful);
    const std::string table = SurvivalTableText(SurvivalOf(a, 3), 3);
    EXPECT_EQ(table, SurvivalTableText(SurvivalOf(b, 3), 3));
    EXPECT_NE(table.find("played all 3 seasons: "), std::string::npos);
    for (const SeedGame& g : a) EXPECT_TRUE(g.bankrupt || g.seasons.size() == 3u) << g.seed;
    EXPECT_NE(SeasonsCsv(PlaySeeds(1, 3, 3, 2, naive)), SeasonsCsv(a));
    EXPECT_NE(SeasonsCsv(PlaySeeds(1, 3, 3, 2, without)), SeasonsCsv(a));
    EXPECT_EQ(MoneyBySeasonText(a[0]).rfind("seed 1: season level money\n", 0), 0u);
    // Every lever has a name the command line takes back.
    for (int i = 0; i < careful::kLeverCount; ++i)
        EXPECT_EQ(careful::LeverNamed(careful::LeverName(static_cast<careful::Lever>(i))), static_cast<careful::Lever>(i));
    EXPECT_FALSE(careful::LeverNamed("coach"));
}

TEST(MatchStatistics, PlayableCodes) {
    for (int code : {1, 6, 7, 10, 13, 18, 24, 45}) EXPECT_TRUE(IsPlayableCode(code)) << code;
    for (int code : {0, 8, 9, 14, 19, 25, 35, 46, 47, 99, 255, -1, 256}) EXPECT_FALSE(IsPlayableCode(code)) << code;
}

TEST(SimulatorArguments, NumbersAndRanges) {
    EXPECT_EQ(ParseNumber<int>("99", 1, 99), 99);
    for (const char* bad : {"", "0", "100", "-1", "1x", " 1", "+3", "1e2", "0x10"})
        EXPECT_FALSE(ParseNumber<int>(bad, 1, 99)) << bad;
    const auto r = ParseSeedRange("1-20");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, 1u);
    EXPECT_EQ(r->last, 20u);
    EXPECT_TRUE(ParseSeedRange("5-5"));
    for (const char* bad : {"5-4", "1", "-3", "1-", "a-b", "1--2"}) EXPECT_FALSE(ParseSeedRange(bad)) << bad;
}

}  // namespace
}  // namespace rm::sim
