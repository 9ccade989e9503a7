#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches/match_day.h"
#include "matches/match_engine.h"
#include "matches/match_labels.h"
#include "matches/match_scoring.h"
#include "support/team.h"
#include "scripted_screen.h"

namespace rm {
namespace {

// Remembers the calls, the final score shown and how often the window was
// told to close.
class RecordingView : public MatchView {
public:
    std::vector<std::string> calls;
    int closes = 0;
    int bouts = 0;
    // The scoreboard at the end: "bout N: won-lost, games us-them", and how
    // many messages had been told by then.
    std::vector<std::string> finals;
    const test::ScriptedScreen* screen = nullptr;
    void ShowCall(const Text& text) override { calls.push_back(Japanese(text)); }
    void ShowBout(const MatchState&) override { ++bouts; }
    // The point labels as last told, and as they stood when the result came.
    PointCalls points, pointsAtFinal;
    void ShowPoints(const MatchState& m) override { points = PointCallsOf(m); }
    void ShowFinalScore(const MatchState& m) override {
        pointsAtFinal = points;
        finals.push_back("bout " + std::to_string(m.CurrentBout) + ": " + std::to_string(BoutsWon(m, 0)) + "-" +
                         std::to_string(BoutsWon(m, 1)) + ", games " + std::to_string(m.Sides[0].BoutGames[m.Bout()]) +
                         "-" + std::to_string(m.Sides[1].BoutGames[m.Bout()]) + ", told " +
                         std::to_string(screen->messages.size()));
    }
    void Close() override { ++closes; }
};

class ScoringTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 3};
    SaveData& s = g.Saves;
    RecordingView view;
    MatchState m{view};

    void SetUp() override {
        view.screen = &screen;
        test::BuildTeam(s, {.players = 6, .level = 150});
        s.Wilds.DateData = 300;
        Today(1);
    }
    void Today(int code) { s.DiaryCell(300).Kind = static_cast<uint8_t>(code); }
    void Start() { StartMatchDay(g, m); }

    // The side's player wins the point with a shot the other cannot return.
    void PointTo(int side) {
        m.HitterIsUs = side == 0;
        m.ShotKind = kRallyShot;
        AwardPoint(g, m);
    }
    void PointsTo(int side, int n) {
        for (int i = 0; i < n; ++i) PointTo(side);
    }
    void GamesTo(int side, int n) { PointsTo(side, 4 * n); }
    std::string Score() { return PointCallText(m.Sides[0].Points) + "-" + PointCallText(m.Sides[1].Points); }
};

TEST_F(ScoringTest, DeuceAndAdvantage) {
    Start();
    PointsTo(0, 3);
    PointsTo(1, 2);
    EXPECT_EQ(Score(), "40-30");
    PointTo(1);
    EXPECT_EQ(Score(), "Deuce-Deuce");
    PointTo(0);
    EXPECT_EQ(Score(), "Adv.-Deuce");
    PointTo(1);
    EXPECT_EQ(Score(), "Deuce-Deuce");
    PointTo(1);
    EXPECT_EQ(Score(), "Deuce-Adv.");
    PointTo(1);  // from advantage the next point wins
    EXPECT_EQ(Score(), "0-0");
    EXPECT_EQ(m.Sides[1].BoutGames[1], 1);
    EXPECT_EQ(m.Sides[0].BoutGames[1], 0);
    EXPECT_EQ(m.PauseTicks, 3);  // a game's end gives a shorter pause

    PointsTo(0, 3);
    EXPECT_EQ(Score(), "40-0");
    PointTo(0);
    EXPECT_EQ(m.Sides[0].BoutGames[1], 1);
    EXPECT_EQ(PointCallText(4), "0");
    EXPECT_EQ(PointCallText(12), "0");
}

// The scoreboard's two point labels after a run of points ("0" ours, "1"
// theirs), worked by hand: at an advantage the side behind reads 40 and the
// arrow points to the side ahead (ours on the left); the point that decides
// the match stays on the board through the result.
TEST_F(ScoringTest, PointLabelsShowTheAdvantageAndTheLastPoint) {
    const std::string ourAdvantage = "\u25C0Adv.", theirAdvantage = "Adv.\u25B6";
    struct Case {
        int gamesBefore;  // games won before, all by the side that wins the last point
        const char* points;
        PointCalls shown;
        bool decided;
    };
    const Case cases[] = {
        {0, "0001", {"40", "15"}, false},
        {0, "000111", {"Deuce", "Deuce"}, false},
        {0, "0001110", {ourAdvantage, "40"}, false},
        {0, "0001111", {"40", theirAdvantage}, false},
        {0, "00011110", {"Deuce", "Deuce"}, false},
        {0, "00011100", {"0", "0"}, false},  // a game won: the next one starts
        // Two bouts and two games in: the point won decides the match.
        {8, "00010", {"Game", "15"}, true},
        {8, "000111" "0" "1" "1" "1", {"40", "Game"}, true},
        {8, "000111" "1" "0" "0" "0", {"Game", "40"}, true},
    };
    for (const Case& c : cases) {
        Start();
        view.finals.clear();
        view.pointsAtFinal = {};
        const std::string p = c.points;
        const int winner = p.back() - '0';
        GamesTo(winner, c.gamesBefore);
        for (char ch : p) PointTo(ch - '0');
        EXPECT_EQ(view.points, c.shown) << c.points << ": " << view.points.ours << " " << view.points.theirs;
        EXPECT_EQ(m.closed, c.decided) << c.points;
        if (c.decided) {
            EXPECT_EQ(view.pointsAtFinal, c.shown) << c.points;
        }
    }
}

TEST_F(ScoringTest, ServiceAlternatesAndBoutTwoOpensWithTheOpponent) {
    for (int lastServedByUs : {1, 0}) {
        Start();
        ASSERT_EQ(m.CurrentBout, 1);
        EXPECT_TRUE(m.UsServing);
        // 3–0 ends on the user's serve (games 1 and 3), 3–1 on the opponent's.
        if (!lastServedByUs) GamesTo(1, 1);
        GamesTo(0, 2);
        EXPECT_EQ(m.UsServing, lastServedByUs == 1);
        GamesTo(0, 1);
        ASSERT_EQ(m.CurrentBout, 2);
        EXPECT_FALSE(m.UsServing) << lastServedByUs;
        EXPECT_EQ(view.calls.back(), "勝利");
        // The new bout starts from the first lanes again.
        EXPECT_EQ(m.Sides[0].ServeLane, -1);
        EXPECT_EQ(m.Sides[1].ServeLane, 1);
        EXPECT_EQ(m.Sides[0].Points, 0);
    }
}

TEST_F(ScoringTest, ServeLanesFlipEveryPointAcrossGames) {
    Start();
    m.ShotKind = kRallyShot;
    m.HitterIsUs = true;
    m.ReturnMade = false;
    for (int point = 1; point <= 11; ++point) {
        EndPoint(g, m);
        EXPECT_EQ(m.Sides[0].ServeLane, point % 2 ? 1 : -1) << point;
        EXPECT_EQ(m.Sides[1].ServeLane, point % 2 ? -1 : 1) << point;
    }
    EXPECT_EQ(m.Sides[0].BoutGames[1], 2);
    // The twelfth point wins the bout; bout 2 starts from the first lanes.
    EndPoint(g, m);
    ASSERT_EQ(m.CurrentBout, 2);
    EXPECT_EQ(m.Sides[0].ServeLane, -1);
    EXPECT_EQ(m.Sides[1].ServeLane, 1);
}

TEST_F(ScoringTest, MatchEndsAtThreeBoutsAndRecordsTheDay) {
    struct Case {
        std::vector<int> bouts;
        int code;
        uint8_t activates;
        const char* message;
        const char* caption;
        const char* finalScore;  // shown before the message
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, 7, "練習試合\r\nLv.1\r\n勝利！", "おめでとう！", "bout 3: 3-0, games 3-0, told 0"},
        {{1, 0, 1, 0, 0}, 13, 5, "春季大会\r\n決勝戦\r\n優勝！！", "おめでとう！", "bout 5: 3-2, games 3-0, told 0"},
        {{1, 1, 0, 1}, 10, 2, "春季大会\r\n一回戦\r\n敗退…", "残念！！", "bout 4: 1-3, games 0-3, told 0"},
    };
    for (const Case& c : cases) {
        screen.messages.clear();
        view.finals.clear();
        view.closes = 0;
        Today(c.code);
        Start();
        for (size_t i = 0; i < c.bouts.size(); ++i) {
            EXPECT_FALSE(m.closed);
            GamesTo(c.bouts[i], 3);
            if (i == 0) {
                EXPECT_EQ(s.DiaryCell(300).Activates, c.bouts[0] == 0 ? 5 : 3);
            }
        }
        EXPECT_TRUE(m.closed);
        EXPECT_EQ(view.closes, 1);
        EXPECT_EQ(view.finals, std::vector<std::string>{c.finalScore});
        EXPECT_EQ(s.DiaryCell(300).Activates, c.activates);
        // Bouts no longer needed are not played.
        for (size_t b = c.bouts.size() + 1; b <= 5; ++b) {
            EXPECT_EQ(m.Sides[0].BoutGames[b], 0);
            EXPECT_EQ(m.Sides[1].BoutGames[b], 0);
        }
        ASSERT_FALSE(screen.messages.empty());
        EXPECT_EQ(screen.messages[0].text, c.message);
        EXPECT_EQ(screen.messages[0].caption, c.caption);
        EXPECT_EQ(screen.messages[0].fontSize, 14);
    }
    EXPECT_EQ(s.Games[0].Wins, 1);
    EXPECT_EQ(s.Games[1].Wins, 1);
    EXPECT_EQ(s.Games[1].Lose, 1);
    EXPECT_EQ(s.Games[5].Wins, 2);
}

TEST_F(ScoringTest, QuickResultWithEqualRatings) {
    Start();
    m.Sides[1].Squad = m.Sides[0].Squad;
    // Every test has the chance 4950: a draw of 4950 succeeds, 4951 fails; two
    // of three win the bout.
    g.rng.ScriptDraws({4950, 4950, 4951,   // bout 1: ours
                       4951, 0, 4951,      // bout 2: theirs
                       4951, 0, 4950,      // bout 3: ours
                       4951, 4951, 4951,   // bout 4: theirs
                       10000, 4950, 4950}); // bout 5: ours
    DecideRemainingBouts(g, m);
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
    const int16_t ours[] = {0, 3, 0, 3, 0, 3};
    const int16_t theirs[] = {0, 0, 3, 0, 3, 0};
    for (int b = 1; b <= 5; ++b) {
        EXPECT_EQ(m.Sides[0].BoutGames[b], ours[b]) << b;
        EXPECT_EQ(m.Sides[1].BoutGames[b], theirs[b]) << b;
    }
    EXPECT_TRUE(m.closed);
    EXPECT_EQ(s.DiaryCell(300).Activates, 5);
    EXPECT_EQ(screen.messages[0].text, "練習試合\r\nLv.1\r\n勝利！");
    // The scoreboard ends on the bout that decided the match.
    EXPECT_EQ(view.finals, std::vector<std::string>{"bout 5: 3-2, games 3-0, told 0"});
}

TEST_F(ScoringTest, QuickResultCarriesTheDifferenceFromBoutToBout) {
    Start();
    // 1–1 in bouts, bout 3 at 2–1 in games.
    GamesTo(0, 3);
    GamesTo(1, 3);
    GamesTo(0, 2);
    GamesTo(1, 1);
    ASSERT_EQ(m.CurrentBout, 3);
    for (int b = 3; b <= 5; ++b) m.Sides[1].Squad[b] = test::AllLevels(100);
    for (int b = 3; b <= 5; ++b) m.Sides[0].Squad[b] = test::AllLevels(100);
    // Bout 3: tenacity nearest(202 × 0.51) = 103 against 102, so the third
    // test sees d = 1 and the chance nearest(20 / 3 + 4950) = 4957.
    m.Sides[0].Squad[3].Point[kStamina] = 102;
    // Bout 4 is level, but d = 1 carries over: 4957 for every test.
    g.rng.ScriptDraws({4950, 4951, 4957,
                       4957, 4957, 4958});
    DecideRemainingBouts(g, m);
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(m.Sides[0].BoutGames[3], 3);
    EXPECT_EQ(m.Sides[1].BoutGames[3], 1);  // the loser's games stay
    EXPECT_EQ(m.Sides[0].BoutGames[4], 3);
    EXPECT_EQ(m.Sides[0].BoutGames[5], 0);  // not needed
    EXPECT_TRUE(m.closed);
    EXPECT_EQ(s.Games[0].Wins, 1);
    EXPECT_EQ(view.finals, std::vector<std::string>{"bout 4: 3-1, games 3-0, told 0"});
}

// A message of the match's end holds the step; the window's timer keeps
// firing meanwhile and the quick result could be asked for.
class ReentrantScreen : public test::ScriptedScreen {
public:
    Game* g = nullptr;
    MatchState* m = nullptr;
    int changedWhileWaiting = 0;
    void ShowMessage(const std::string& t, const std::string& c, int f) override {
        ScriptedScreen::ShowMessage(t, c, f);
        const MatchState before = *m;
        for (int i = 0; i < 30; ++i) MatchTick(*g, *m);
        DecideRemainingBouts(*g, *m);
        if (before.PauseTicks != m->PauseTicks || before.ShotFrame != m->ShotFrame ||
            before.Sides[0].BoutGames != m->Sides[0].BoutGames || before.Sides[1].BoutGames != m->Sides[1].BoutGames)
            ++changedWhileWaiting;
    }
};

TEST(MatchTickGuard, NoStepWhileTheScreenWaits) {
    ReentrantScreen screen;
    Game g{screen, 17};
    test::BuildTeam(g.Saves, {.players = 5, .level = 200});
    g.Saves.Wilds.DateData = 300;
    g.Saves.DiaryCell(300).Kind = 3;
    MatchState m;
    screen.g = &g;
    screen.m = &m;
    PlayMatchHeadless(g, m);
    EXPECT_TRUE(m.closed);
    EXPECT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.changedWhileWaiting, 0);
    EXPECT_EQ(g.Saves.Games[0].Wins + g.Saves.Games[0].Lose, 1);
    EXPECT_EQ(g.Saves.Games[5].Wins + g.Saves.Games[5].Lose, 1);
    // A closed match stays closed.
    const MatchState after = m;
    MatchTick(g, m);
    DecideRemainingBouts(g, m);
    EXPECT_EQ(m.PauseTicks, after.PauseTicks);
    EXPECT_EQ(g.Saves.Games[5].Wins + g.Saves.Games[5].Lose, 1);
}

TEST(HeadlessMatch, PlaysToTheEndAndLeavesThePlayersAsTheyWere) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        test::ScriptedScreen screen;
        Game g{screen, seed};
        test::BuildTeam(g.Saves, {.players = 6, .level = 140});
        g.Saves.Players[2].Trouble = 1;
        g.Saves.Wilds.DateData = 300;
        g.Saves.DiaryCell(300).Kind = 3;  // opponents 160..80
        const auto players = g.Saves.Players;
        MatchState m;
        const int32_t ticks = PlayMatchHeadless(g, m);
        EXPECT_TRUE(m.closed);
        EXPECT_GT(ticks, 100);
        const int won = BoutsWon(m, 0), lost = BoutsWon(m, 1);
        EXPECT_TRUE((won == 3) != (lost == 3)) << won << "-" << lost;
        EXPECT_EQ(g.Saves.DiaryCell(300).Activates, 4 + won - lost);
        for (int b = 1; b <= 5; ++b) {
            const int a = m.Sides[0].BoutGames[b], c = m.Sides[1].BoutGames[b];
            EXPECT_TRUE(b > won + lost ? a == 0 && c == 0 : (a == 3) != (c == 3)) << b;
        }
        for (int i = 0; i < 21; ++i) EXPECT_EQ(players[i].Point, g.Saves.Players[i].Point);
    }
}

}  // namespace
}  // namespace rm
