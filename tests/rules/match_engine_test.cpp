#include <gtest/gtest.h>

#include "matches/match_engine.h"
#include "matches/match_scoring.h"
#include "support/team.h"
#include "players/team_queries.h"
#include "scripted_screen.h"

namespace rm {
namespace {

using test::Levels;

TEST(ReturnChance, WorkedValues) {
    // Stroke nearest(200 × 0.71 + 40 × 0.2) = 150; level sum 200 + 40 = 240.
    const TennisPlayer stroker = Levels(0, 0, 40, 0, 200, 0);
    // Tenacity nearest((120 + 115) × 0.51) = 120; level sum 235.
    const TennisPlayer tenacious = Levels(120, 0, 0, 115, 0, 0);
    EXPECT_EQ(PlayerRating(stroker, kRatingStroke), 150);
    EXPECT_EQ(PlayerRating(tenacious, kRatingTenacity), 120);
    EXPECT_EQ(ReturnChance(stroker, tenacious, kRallyShot), 5300);  // (120 − 105 + 250) × 20

    // Serve nearest(222 × 0.81) = 180; level sum 222.
    const TennisPlayer server = Levels(0, 222, 0, 0, 0, 0);
    EXPECT_EQ(PlayerRating(server, kRatingServe), 180);
    // Tenacity nearest(196 × 0.51) = 100, level sum 200 + 100 + 76 + 96 = 472: 250 above.
    const TennisPlayer strongReceiver = Levels(100, 0, 76, 96, 200, 0);
    EXPECT_EQ(ReturnChance(server, strongReceiver, kFirstServeIn), 4400);  // (150 − 180 + 250) × 20
    // Level sum 196, not above the server's: no bonus.
    const TennisPlayer plainReceiver = Levels(100, 0, 0, 96, 0, 0);
    EXPECT_EQ(ReturnChance(server, plainReceiver, kSecondServeIn), 4840);  // (100 − 108 + 250) × 20
}

TEST(ReturnChance, DefenceBonusByLevelSums) {
    // First serve 180 against tenacity 100; the receiver's technique moves only
    // his level sum, 196 + technique, against the server's 222.
    const TennisPlayer server = Levels(0, 222, 0, 0, 0, 0);
    struct Case { int above; int16_t chance; };
    const Case cases[] = {
        {0, 3400},    // not above: nothing
        {1, 3600},    // above: 10
        {100, 3600},
        {101, 3900},  // more than 100 above: 25
        {200, 3900},
        {201, 4400},  // more than 200 above: 50
    };
    for (const Case& c : cases) {
        const TennisPlayer receiver = Levels(100, 0, 26 + c.above, 96, 0, 0);
        EXPECT_EQ(ReturnChance(server, receiver, kFirstServeIn), c.chance) << c.above;
    }
    // An injured server serves at 60% (nearest(180 × 0.6) = 108) but his level
    // sum stays whole, so the receiver 201 above still gains 50.
    TennisPlayer injured = server;
    injured.Trouble = 1;
    EXPECT_EQ(ReturnChance(injured, Levels(100, 0, 227, 96, 0, 0), kFirstServeIn), 5840);
}

TEST(ReturnChance, ErrorShotsAndLimits) {
    const TennisPlayer anyone = Levels(100, 100, 100, 100, 100, 100);
    for (int kind : {kIntoNet, kOut, kFault, kDoubleFault, kLastErrorShot})
        EXPECT_EQ(ReturnChance(anyone, anyone, kind), 0) << kind;
    const TennisPlayer empty;
    const TennisPlayer best = Levels(255, 255, 255, 255, 255, 255);
    EXPECT_EQ(ReturnChance(empty, best, kRallyShot), 10000);  // (310 + 250) × 20, limited
    EXPECT_EQ(ReturnChance(best, empty, kFirstServeIn), 0);   // (0 − 260 + 250) × 20, limited
}

class MatchStepTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 7};
    MatchState m;

    // Bout 1 in play between two given players, the user's side hitting.
    void Players(const TennisPlayer& us, const TennisPlayer& them) {
        m.CurrentBout = 1;
        m.Sides[0].Squad[1] = us;
        m.Sides[1].Squad[1] = them;
        m.HitterIsUs = true;
        m.RallyOn = true;
    }
};

TEST_F(MatchStepTest, ErrorChancesByStroke) {
    // Stroke 0: each test 1250. Stroke 250 (255, 255, 217): 0, which only a draw
    // of 0 meets. Stroke 251: below 0, never.
    const TennisPlayer stroke0 = Levels(0, 0, 0, 0, 0, 0);
    const TennisPlayer stroke250 = Levels(100, 255, 217, 100, 255, 0);
    const TennisPlayer stroke251 = Levels(100, 255, 222, 100, 255, 0);
    ASSERT_EQ(PlayerRating(stroke250, kRatingStroke), 250);
    ASSERT_EQ(PlayerRating(stroke251, kRatingStroke), 251);
    EXPECT_EQ(ErrorChance(stroke0), 1250);
    EXPECT_EQ(ErrorChance(stroke250), 0);
    EXPECT_EQ(ErrorChance(stroke251), -5);

    struct Case { const TennisPlayer* hitter; int32_t netDraw, outDraw; int16_t kind; };
    const Case cases[] = {
        {&stroke0, 1250, 1251, kIntoNet},
        {&stroke0, 1251, 1250, kOut},
        {&stroke0, 0, 0, kOut},  // out replaces a net
        {&stroke0, 1251, 1251, kRallyShot},
        {&stroke250, 0, 1, kIntoNet},
        {&stroke250, 1, 1, kRallyShot},
        {&stroke251, 0, 0, kRallyShot},
    };
    for (const Case& c : cases) {
        Players(*c.hitter, stroke0);
        m.TargetLane = 1;
        g.rng.ScriptDraws({c.netDraw, c.outDraw, 10000, 3});
        StartRallyShot(g, m);
        EXPECT_EQ(m.ShotKind, c.kind) << c.netDraw << " " << c.outDraw;
        EXPECT_EQ(m.Sides[0].Lane, 1);  // the hitter ran to the ball
        EXPECT_EQ(m.Sides[1].Lane, 0);
        EXPECT_EQ(m.TargetLane, 1);     // 3 − 2
        EXPECT_EQ(m.ShotFrame, 1);
        EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
    }
    // A net player volleys from nearer the net.
    Players(Levels(100, 100, 100, 100, 100, 100, kNetPlayer), stroke0);
    g.rng.ScriptDraws({10000, 10000, 10000, 2});
    StartRallyShot(g, m);
    EXPECT_EQ(m.ShotFrame, 4);
    EXPECT_EQ(m.TargetLane, 0);
}

TEST_F(MatchStepTest, FirstServeFaultThenSecondServe) {
    const TennisPlayer p = Levels(100, 100, 100, 100, 100, 100);
    Players(p, p);
    m.UsServing = true;
    m.Sides[0].ServeLane = -1;
    m.Sides[1].ServeLane = 1;

    g.rng.ScriptDraws({7000, 0});
    StartPoint(g, m);
    EXPECT_EQ(m.ShotKind, kFirstServeIn);
    EXPECT_TRUE(m.ReturnMade);
    EXPECT_EQ(m.TargetLane, 1);  // cross-court to the receiver

    m.ShotKind = kRallyShot;
    g.rng.ScriptDraws({7001, 10000});
    StartPoint(g, m);
    ASSERT_EQ(m.ShotKind, kFault);
    EXPECT_FALSE(m.ReturnMade);
    // The fault ends the serve, not the point.
    EndPoint(g, m);
    EXPECT_EQ(m.Sides[0].Points, 0);
    EXPECT_EQ(m.Sides[1].Points, 0);
    EXPECT_EQ(m.ShotKind, kFault);
    EXPECT_EQ(m.PauseTicks, 7);
    EXPECT_EQ(m.Sides[0].ServeLane, -1);

    g.rng.ScriptDraws({9001, 10000});
    StartPoint(g, m);
    ASSERT_EQ(m.ShotKind, kDoubleFault);
    EndPoint(g, m);
    EXPECT_EQ(m.Sides[1].Points, 1);  // a double fault is the receiver's point
    EXPECT_EQ(m.ShotKind, kRallyShot);
    EXPECT_EQ(m.Sides[0].ServeLane, 1);

    m.ShotKind = kFault;
    g.rng.ScriptDraws({9000, 10000});
    StartPoint(g, m);
    EXPECT_EQ(m.ShotKind, kSecondServeIn);
}

// A return chance of 0 still succeeds on a draw of 0 (about once in 20,000):
// the fault is then returned like a good serve and the rally goes on.
TEST_F(MatchStepTest, AFaultReturnedOnADrawOfZeroPlaysOn) {
    const TennisPlayer p = test::AllLevels(100);
    Players(p, p);
    m.UsServing = true;
    m.Sides[0].ServeLane = -1;
    m.Sides[1].ServeLane = 1;
    m.ShotKind = kRallyShot;
    g.rng.ScriptDraws({7001, 0});  // the first serve faults; its return chance is 0
    StartPoint(g, m);
    ASSERT_EQ(m.ShotKind, kFault);
    EXPECT_TRUE(m.ReturnMade);
    for (int f = 2; f <= 9; ++f) AdvanceShotFrame(g, m);  // a returned shot is decided at frame 9
    EXPECT_EQ(m.ShotFrame, 0);
    EXPECT_FALSE(m.HitterIsUs);
    EXPECT_TRUE(m.RallyOn);
    g.rng.ScriptDraws({10000, 10000, 10000, 2});
    MatchTick(g, m);  // the receiver hits it back
    EXPECT_EQ(m.ShotKind, kRallyShot);
    EXPECT_EQ(m.ShotFrame, 1);
    EXPECT_EQ(m.Sides[0].Points, 0);
    EXPECT_EQ(m.Sides[1].Points, 0);
}

TEST_F(MatchStepTest, ResolutionFrames) {
    const TennisPlayer base = Levels(100, 100, 100, 100, 100, 100);
    const TennisPlayer net = Levels(100, 100, 100, 100, 100, 100, kNetPlayer);
    struct Case { const TennisPlayer* receiver; int16_t kind; bool returned; int16_t frame; };
    const Case cases[] = {
        {&base, kRallyShot, true, 9}, {&net, kRallyShot, true, 7}, {&net, kFirstServeIn, true, 9},
        {&base, kFault, true, 9},     {&base, kRallyShot, false, 12}, {&net, kSecondServeIn, false, 12},
        {&base, kIntoNet, true, 5},   {&net, kIntoNet, false, 5},   {&base, kOut, false, 12},
    };
    for (const Case& c : cases) {
        Players(base, *c.receiver);
        m.ShotKind = c.kind;
        m.ReturnMade = c.returned;
        EXPECT_EQ(ResolutionFrame(m), c.frame) << c.kind << " " << c.returned;
    }
}

TEST_F(MatchStepTest, ReturnedNetBallWaitsOneFrame) {
    const TennisPlayer p = Levels(100, 100, 100, 100, 100, 100);
    Players(p, p);
    m.ShotKind = kIntoNet;
    m.ReturnMade = true;
    m.RallyGoesOn = true;
    m.ShotFrame = 4;
    AdvanceShotFrame(g, m);  // frame 5 decides a net ball
    EXPECT_EQ(m.ShotFrame, -1);
    EXPECT_FALSE(m.HitterIsUs);
    EXPECT_TRUE(m.RallyOn);
    MatchTick(g, m);
    EXPECT_EQ(m.ShotFrame, 0);
    EXPECT_EQ(m.ShotKind, kIntoNet);
    g.rng.ScriptDraws({10000, 10000, 10000, 1});
    MatchTick(g, m);  // the opponent hits it back
    EXPECT_EQ(m.ShotKind, kRallyShot);
    EXPECT_EQ(m.ShotFrame, 1);
}

TEST_F(MatchStepTest, UnreturnedShotEndsThePointAtTheBaseline) {
    const TennisPlayer p = Levels(100, 100, 100, 100, 100, 100);
    Players(p, p);
    m.ShotKind = kRallyShot;
    m.ReturnMade = false;
    m.RallyGoesOn = true;
    m.ShotFrame = 1;
    for (int f = 2; f <= 11; ++f) {
        AdvanceShotFrame(g, m);
        ASSERT_EQ(m.ShotFrame, f);
    }
    AdvanceShotFrame(g, m);
    EXPECT_FALSE(m.RallyOn);
    EXPECT_EQ(m.ShotFrame, 0);
    EXPECT_EQ(m.Sides[0].Points, 1);  // the hitter's good shot
    EXPECT_EQ(m.PauseTicks, 7);
}

TEST_F(MatchStepTest, BallFlightOffsets) {
    m.HitterIsUs = true;
    m.Sides[0].Lane = -1;
    m.TargetLane = 1;
    m.ShotFrame = 1;
    EXPECT_EQ(BallAt(m), (BallOffset{23 - 140, -50}));  // 280 / 12 rounded; −55 + 5
    m.ShotFrame = 12;
    EXPECT_EQ(BallAt(m), (BallOffset{140, 60}));
    m.HitterIsUs = false;
    m.Sides[1].Lane = 0;
    m.TargetLane = -1;
    m.ShotFrame = 2;
    EXPECT_EQ(BallAt(m), (BallOffset{140 - 47, -10}));
}

class SidesTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 11};
    SaveData& s = g.Saves;
    MatchState m;

    void SetUp() override {
        test::BuildTeam(s, {.players = 6, .level = 120});
        s.Wilds.DateData = 300;
    }
    void Today(int code) { s.DiaryCell(300).Kind = static_cast<uint8_t>(code); }
};

TEST_F(SidesTest, OpponentsFromTheirDraws) {
    Today(1);
    // Bout 1 draws its six levels, then a family and a given name; so does each bout.
    g.rng.ScriptDraws({100, 100, 100, 100, 80, 90, 12, 34});
    for (int i = 2; i <= 5; ++i) g.rng.ScriptDraws({100, 100, 100, 100, 100, 100, 1, 1});
    SetUpSides(g, m);
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
    const TennisPlayer& first = m.Sides[1].Squad[1];
    EXPECT_EQ(first.Point[kStamina], 5 + 100 - 15);
    EXPECT_EQ(first.Point[kShot], 70);
    EXPECT_EQ(first.Point[kVolley], 80);
    EXPECT_EQ(first.Point[kPosition], kNetPlayer);  // shot below volley
    EXPECT_EQ(first.NameNum[0], 12);
    EXPECT_EQ(first.NameNum[1], 34);
    EXPECT_EQ(m.Sides[1].Squad[5].Point[kStamina], 25 + 100 - 15);
    EXPECT_EQ(m.Sides[1].Squad[5].Point[kPosition], 0);
    EXPECT_EQ(m.Sides[1].Squad[0].NameNum[0], 0);

    // The mystery team draws no names; the foreign tournament only a given name.
    Today(kMysteryMatch);
    for (int i = 1; i <= 5; ++i) g.rng.ScriptDraws({240, 240, 240, 240, 240, 240});
    SetUpSides(g, m);
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.Sides[1].Squad[i].NameNum[0], 150);
        EXPECT_EQ(m.Sides[1].Squad[i].NameNum[1], 160 + i);
    }
    EXPECT_EQ(PlayerFullName(m.Sides[1].Squad[1]), " テニスロボ");

    Today(43);
    for (int i = 1; i <= 5; ++i) g.rng.ScriptDraws({200, 200, 200, 200, 200, 200, 153});
    SetUpSides(g, m);
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(m.Sides[1].Squad[3].NameNum[0], 150);
    EXPECT_EQ(m.Sides[1].Squad[3].NameNum[1], 153);
}

TEST_F(SidesTest, OpponentStrengthFollowsTheBout) {
    Today(45);  // 250, 180
    for (int round = 0; round < 20; ++round) {
        SetUpSides(g, m);
        for (int i = 1; i <= 5; ++i)
            for (int j = kFirstAbility; j <= kLastAbility; ++j) {
                const int level = m.Sides[1].Squad[i].Point[j];
                EXPECT_GE(level, 5 * i + 180 - 15);
                EXPECT_LE(level, 5 * i + 250 - 15);
            }
    }
}

TEST_F(SidesTest, RegularsPlayAsCopiesAndAVacancyAsNobody) {
    Today(1);
    s.Players[1].Regular = 0;  // position 2 vacant
    s.Players[5].Regular = 4;  // slot 5 takes position 4 from slot 3
    s.Players[3].Regular = 0;
    s.Players[0].Trouble = 1;
    SetUpSides(g, m);
    EXPECT_EQ(m.Sides[0].Squad[1].NameNum, s.Players[0].NameNum);
    EXPECT_EQ(m.Sides[0].Squad[1].Trouble, 1);
    EXPECT_EQ(m.Sides[0].Squad[4].NameNum, s.Players[5].NameNum);
    for (int j = 0; j <= 8; ++j) EXPECT_EQ(m.Sides[0].Squad[2].Point[j], 0);
    m.Sides[0].Squad[1].Point[kStamina] = 1;
    EXPECT_EQ(s.Players[0].Point[kStamina], 120);
}

}  // namespace
}  // namespace rm
