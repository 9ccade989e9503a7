// Points into games, games into bouts, bouts into the match; the order of
// service; the end of the match and the quick result.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "matches/match_state.h"

namespace rm {

int16_t BoutsWon(const MatchState& m, int side);
bool MatchDecided(const MatchState& m);

// After every point.
void CheckGameEnd(Game& g, MatchState& m);
// Adds a game to a side in the current bout; the third ends the bout.
void AddBoutGame(Game& g, MatchState& m, int side);
void StartNextBout(Game& g, MatchState& m);
// After every game: records the day's score and, once a side has three bouts,
// announces the result, applies it and closes the match.
void CheckMatchEnd(Game& g, MatchState& m);
// "結果だけ見る": decides the bouts still open from the players' ratings.
void DecideRemainingBouts(Game& g, MatchState& m);

// The large point labels: "0", "15", "30", "40", "Deuce", "Adv.".
std::string PointCallText(int points);

}  // namespace rm
