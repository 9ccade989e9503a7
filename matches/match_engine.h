// The match played shot by shot: the sides of a match day with their generated
// opponents, the serve, the rally and who wins each point. One call of
// MatchTick is one tick of the match window's timer.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "matches/match_state.h"

namespace rm {

// Opens a match day on today's code: both sides, then bout 1.
void StartMatchDay(Game& g, MatchState& m);
// One timer tick: a frame of the flight, the next shot, or the pause. Does
// nothing once the match is over or while an earlier step still waits on
// the screen.
void MatchTick(Game& g, MatchState& m);

// The steps of a tick, open for tests.
void SetUpSides(Game& g, MatchState& m);
void StartPoint(Game& g, MatchState& m);
void StartRallyShot(Game& g, MatchState& m);
void AdvanceShotFrame(Game& g, MatchState& m);
void EndPoint(Game& g, MatchState& m);
void AwardPoint(Game& g, MatchState& m);

// Chance in ten-thousandths that the receiver returns the shot in the air.
int16_t ReturnChance(const MatchState& m);
int16_t ReturnChance(const TennisPlayer& hitter, const TennisPlayer& receiver, int shotKind);
// Chance of each of the two error tests of a rally shot; below 0 never happens.
int16_t ErrorChance(const TennisPlayer& hitter);
// The frame at which the shot in the air is decided.
int16_t ResolutionFrame(const MatchState& m);
// The ball meets the court at the frame just drawn.
bool BouncesNow(const MatchState& m);

// Where the ball is drawn at a frame of the flight, as offsets from the centre.
struct BallOffset {
    int x, y;
    bool operator==(const BallOffset&) const = default;
};
BallOffset BallAt(const MatchState& m);

bool IsNetPlayer(const TennisPlayer& p);
// Both players on their baselines, in the lanes the next point starts from.
void DrawAtServeLanes(MatchState& m);
// The call shown when a point, or a first serve, ends on this kind of shot.
Text ShotCallText(int shotKind);

}  // namespace rm
