#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches/match_engine.h"
#include "matches/match_scoring.h"
#include "season/clock.h"
#include "support/team.h"
#include "scripted_screen.h"

namespace rm {
namespace {

using test::AllLevels;
using test::Levels;

// Hears the match: each cue by name, a bounce with the frame it landed on,
// and how many messages had been shown when it sounded.
class ListeningView : public MatchView {
public:
    explicit ListeningView(const MatchState& m, const test::ScriptedScreen& screen) : m_(m), screen_(screen) {}
    std::vector<std::string> heard;
    std::vector<size_t> messagesBefore;
    void PlaySound(SoundCue cue) override {
        std::string name = SoundCueName(cue);
        if (cue == SoundCue::kBounce) name += "@" + std::to_string(m_.ShotFrame);
        heard.push_back(name);
        messagesBefore.push_back(screen_.messages.size());
    }

private:
    const MatchState& m_;
    const test::ScriptedScreen& screen_;
};

using Heard = std::vector<std::string>;

class MatchSoundsTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 5};
    MatchState m;
    ListeningView view{m, screen};

    void SetUp() override { m.view = &view; }

    // Bout 1 between two players of level 100 unless told otherwise.
    void Bout(const TennisPlayer& us = AllLevels(100), const TennisPlayer& them = AllLevels(100)) {
        m.CurrentBout = 1;
        m.Sides[0].Squad[1] = us;
        m.Sides[1].Squad[1] = them;
        m.Sides[0].ServeLane = -1;
        m.Sides[1].ServeLane = 1;
        m.UsServing = true;
    }
    // The pause is over: the next tick serves.
    void ServeDue() {
        m.RallyOn = false;
        m.PauseTicks = kServePause;
        m.ShotKind = kRallyShot;
    }
    // The user's player is at the ball: the next tick hits it.
    void ShotDue() {
        m.RallyOn = true;
        m.RallyGoesOn = true;
        m.HitterIsUs = true;
        m.ShotFrame = 0;
        m.TargetLane = 0;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) MatchTick(g, m);
    }
};

// Draws, in order: first serve (in at 7000 or below), the return; for a
// rally shot: the net test, the out test (each 750 for level 100: a draw of
// 0 meets it, 10000 never), the return, the target lane.
TEST_F(MatchSoundsTest, AServeReturnedAndAWinner) {
    Bout();
    ServeDue();
    g.rng.ScriptDraws({7000, 0});
    Ticks(9);  // the serve, frames 2..9: returned at 9
    EXPECT_EQ(view.heard, (Heard{"serve", "bounce@8"}));
    g.rng.ScriptDraws({10000, 10000, 10000, 2});
    Ticks(12);  // the return, frames 2..12: not reached
    EXPECT_EQ(view.heard, (Heard{"serve", "bounce@8", "stroke", "bounce@8", "applause"}));
    EXPECT_EQ(m.Sides[1].Points, 1);
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
}

TEST_F(MatchSoundsTest, ServesAcesAndFaults) {
    Bout();
    ServeDue();
    g.rng.ScriptDraws({7000, 10000});
    Ticks(12);
    EXPECT_EQ(view.heard, (Heard{"serve", "bounce@8", "ace_applause"}));  // the crowd louder for an ace

    view.heard.clear();
    ServeDue();
    g.rng.ScriptDraws({7001, 10000});
    Ticks(12);  // a first-serve fault lands long: no point, no applause
    EXPECT_EQ(view.heard, (Heard{"serve", "bounce@12", "fault"}));
    g.rng.ScriptDraws({9001, 10000});
    Ticks(3 + 12);  // the rest of the pause, then the second serve
    EXPECT_EQ(view.heard, (Heard{"serve", "bounce@12", "fault", "serve", "bounce@12", "fault", "applause"}));
    EXPECT_EQ(m.Sides[1].Points, 1);
}

TEST_F(MatchSoundsTest, RallyShots) {
    const TennisPlayer base = AllLevels(100);
    const TennisPlayer net = Levels(100, 100, 100, 100, 100, 100, kNetPlayer);
    struct Case {
        const char* what;
        const TennisPlayer* hitter;
        const TennisPlayer* receiver;
        std::vector<int32_t> draws;
        int ticks;
        Heard heard;
    };
    const Case cases[] = {
        {"ground stroke winner", &base, &base, {10000, 10000, 10000, 2}, 12, {"stroke", "bounce@8", "applause"}},
        // A volley starts at frame 4 and sounds shorter; it still bounces in court.
        {"volley winner", &net, &base, {10000, 10000, 10000, 2}, 9, {"volley", "bounce@8", "applause"}},
        {"into the net", &base, &base, {0, 10000, 10000, 2}, 5, {"stroke", "net", "applause"}},
        {"out", &base, &base, {10000, 0, 10000, 2}, 12, {"stroke", "bounce@12", "applause"}},
        // A net player takes it at frame 7, before the bounce.
        {"volleyed back", &base, &net, {10000, 10000, 0, 2, 10000, 10000, 10000, 2}, 8, {"stroke", "volley"}},
    };
    for (const Case& c : cases) {
        m = MatchState(view);
        view.heard.clear();
        Bout(*c.hitter, *c.receiver);
        ShotDue();
        for (int32_t d : c.draws) g.rng.ScriptDraws({d});
        Ticks(c.ticks);
        EXPECT_EQ(view.heard, c.heard) << c.what;
        EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u) << c.what;
    }
}

class MatchEndSoundsTest : public MatchSoundsTest {
protected:
    void SetUp() override {
        MatchSoundsTest::SetUp();
        test::BuildTeam(g.Saves, {.players = 6, .level = 150});
        g.Saves.Wilds.DateData = 300;
        g.Saves.DiaryCell(300).Kind = 1;
        StartMatchDay(g, m);
        view.heard.clear();
    }
    // Two bouts each way, the fifth at 2-2 in games and 40-0 in points for `side`.
    void MatchPoint(int side) {
        for (int s : {0, 1}) {
            m.Sides[static_cast<size_t>(s)].BoutGames = {0, 0, 0, 0, 0, 0};
            m.Sides[static_cast<size_t>(s)].BoutGames[static_cast<size_t>(1 + s)] = 3;
            m.Sides[static_cast<size_t>(s)].BoutGames[static_cast<size_t>(3 + s)] = 3;
            m.Sides[static_cast<size_t>(s)].BoutGames[5] = 2;
        }
        m.CurrentBout = 5;
        m.Sides[static_cast<size_t>(side)].Points = 3;
        m.Sides[static_cast<size_t>(1 - side)].Points = 0;
        // The side's winner is in the air, one frame from the end of the court.
        m.RallyOn = true;
        m.HitterIsUs = side == 0;
        m.ShotKind = kRallyShot;
        m.ReturnMade = false;
        m.RallyGoesOn = true;
        m.ShotFrame = kFramesPerShot - 1;
    }
};

TEST_F(MatchEndSoundsTest, TheLastPointThenTheResultBeforeItsMessage) {
    for (int side : {0, 1}) {
        StartMatchDay(g, m);
        view.heard.clear();
        view.messagesBefore.clear();
        screen.messages.clear();
        MatchPoint(side);
        MatchTick(g, m);
        ASSERT_TRUE(m.closed) << side;
        EXPECT_EQ(view.heard, (Heard{"applause", "game_end", side == 0 ? "match_won" : "match_lost"}));
        ASSERT_FALSE(screen.messages.empty());
        EXPECT_EQ(view.messagesBefore.back(), 0u) << "the result sounds as its message opens";
    }
}

TEST_F(MatchEndSoundsTest, TheQuickResultPlaysOnlyTheResult) {
    DecideRemainingBouts(g, m);
    ASSERT_TRUE(m.closed);
    ASSERT_EQ(view.heard.size(), 1u);
    const bool won = BoutsWon(m, 0) == 3;
    EXPECT_EQ(view.heard[0], won ? "match_won" : "match_lost");
}

TEST(WeekSounds, ANewWeekChimesThroughTheScreen) {
    test::ScriptedScreen screen;
    Game g{screen, 9};
    test::BuildTeam(g.Saves, {.players = 6, .level = 100});
    g.Saves.Wilds.DateData = 1;  // not a month's end
    WeekChange(g);
    EXPECT_EQ(screen.sounds, std::vector<SoundCue>{SoundCue::kWeekChime});
}

}  // namespace
}  // namespace rm
