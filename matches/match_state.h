// One match day in play: both sides, the score and the shot in the air. Not
// saved; whoever runs the match (its window, or a headless run) holds it.
#pragma once

#include <array>
#include <cstdint>

#include "core/records.h"
#include "core/sound_cue.h"
#include "core/text.h"

namespace rm {

constexpr int kBouts = 5;         // bouts 1..5; element 0 of the arrays stays empty
constexpr int16_t kWinningCount = 3;  // games that win a bout, bouts that win the match
constexpr int16_t kFramesPerShot = 12;
constexpr int16_t kServePause = 10;   // the next serve comes when the pause reaches it

// Point counts beyond 0..3 (0, 15, 30, 40).
constexpr int16_t kGameWonFrom40 = 4;
constexpr int16_t kDeuce = 10;
constexpr int16_t kAdvantage = 11;
constexpr int16_t kGameWonFromAdvantage = 12;

// Kinds of the shot in the air. Kinds below kFirstErrorShot are good shots.
enum ShotKindCode : int16_t {
    kRallyShot = 0,
    kFirstServeIn = 1,
    kSecondServeIn = 2,
    kFirstErrorShot = 7,
    kIntoNet = 9,
    kOut = 10,
    kFault = 11,        // first serve; the second serve follows
    kDoubleFault = 12,
    kLastErrorShot = 13,
};
bool IsServePhase(int shotKind);

struct MatchSide {
    std::array<TennisPlayer, kBouts + 1> Squad{};    // Squad(n) plays bout n
    std::array<int16_t, kBouts + 1> BoutGames{};     // games won in bout n
    int16_t Points = 0;     // 0..3, kDeuce, kAdvantage
    int16_t Lane = 0;       // -1, 0, 1: where the player stands now
    int16_t ServeLane = 0;  // -1 or 1: where the next point starts; flips every point
};

struct MatchState;

// What the engine shows and draws. The match window implements it; a headless
// run keeps these empty bodies. Every call happens inside an engine step.
class MatchView {
public:
    virtual ~MatchView() = default;
    // Competition and round of today's code, when the match day starts.
    virtual void ShowHeading(int /*code*/) {}
    // A new bout: the two players, their charts, grades and positions, the
    // bout number, the names and the bouts won so far.
    virtual void ShowBout(const MatchState&) {}
    virtual void ShowPoints(const MatchState&) {}
    // Games of the current bout and which side serves.
    virtual void ShowGames(const MatchState&) {}
    virtual void ShowCall(const Text& /*text*/) {}
    virtual void HideCall() {}
    virtual void DrawCourt() {}
    virtual void DrawPlayer(int /*row*/, bool /*nearNet*/, bool /*leftSide*/, bool /*secondPose*/) {}
    // Offsets from the centre of the court: x along it, y across it.
    virtual void DrawBall(int /*x*/, int /*y*/) {}
    // The match is decided, before its result is told: the bouts each side
    // has won and the bout that decided it, with its players and games.
    virtual void ShowFinalScore(const MatchState&) {}
    // The match is over: the window closes (after the step that said so).
    virtual void Close() {}
    // The racket, the ball, the crowd and the result, as they happen.
    virtual void PlaySound(SoundCue) {}
};

// The view of a headless run.
MatchView& NoMatchView();

struct MatchState {
    explicit MatchState(MatchView& view = NoMatchView()) : view(&view) {}

    std::array<MatchSide, 2> Sides{};  // 0 the user's team, 1 the opponents
    int16_t CurrentBout = 0;  // 1..5 in play, 0 before the first
    bool UsServing = false;
    bool HitterIsUs = false;  // who hit the ball in the air
    int16_t ShotKind = kRallyShot;
    int16_t ShotFrame = 0;    // frame of the flight; 0: the next shot is due
    int16_t TargetLane = 0;
    bool ReturnMade = false;  // the receiver will return the ball in the air
    bool RallyGoesOn = false;
    bool RallyOn = false;     // false during the pause between points
    int16_t PauseTicks = 0;

    MatchView* view;
    // Set once the result has been applied: later ticks and the quick result do nothing.
    bool closed = false;
    // A won round whose next round is played straight away, today.
    bool nextRoundToday = false;
    // Inside a step. A message or question shown by the step lets the window's
    // timer fire again; such a tick must not start another step.
    bool stepping = false;

    MatchSide& Hitter() { return Sides[HitterIsUs ? 0 : 1]; }
    MatchSide& Receiver() { return Sides[HitterIsUs ? 1 : 0]; }
    const TennisPlayer& HitterPlayer() const { return Sides[HitterIsUs ? 0 : 1].Squad[Bout()]; }
    const TennisPlayer& ReceiverPlayer() const { return Sides[HitterIsUs ? 1 : 0].Squad[Bout()]; }
    // The bout as an index that is always inside the squads.
    size_t Bout() const { return CurrentBout >= 1 && CurrentBout <= kBouts ? static_cast<size_t>(CurrentBout) : 0; }
};

// Marks a match state as inside a step for as long as the guard lives.
class MatchStepGuard {
public:
    explicit MatchStepGuard(MatchState& m) : m_(m) { m_.stepping = true; }
    ~MatchStepGuard() { m_.stepping = false; }
    MatchStepGuard(const MatchStepGuard&) = delete;
    MatchStepGuard& operator=(const MatchStepGuard&) = delete;

private:
    MatchState& m_;
};

}  // namespace rm
