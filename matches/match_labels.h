// The labels of the match window, built from the match state.
#pragma once

#include <string>

#include "core/records.h"
#include "core/text.h"
#include "matches/match_state.h"

namespace rm {

Text BoutNumberText(const MatchState& m);          // "3人目"
Text BoutPlayerName(const MatchState& m, int side);  // the players of the bout
// "サーブ　A", "ストローク　B", "粘り　C" for the rating kinds 11, 12, 13.
Text MatchGradeText(const TennisPlayer& p, int ratingKind);
Text MatchPositionText(const TennisPlayer& p);     // "前衛" or "後衛"

// The two large point labels. At an advantage the side behind is at 40 and
// the advantage carries an arrow towards the side that has it (ours stand on
// the left), so that the serve mark between them is not read as its arrow;
// the point that wins a game reads "Game" until the points start again.
struct PointCalls {
    std::string ours, theirs;
    bool operator==(const PointCalls&) const = default;
};
PointCalls PointCallsOf(int16_t ourPoints, int16_t theirPoints);
PointCalls PointCallsOf(const MatchState& m);

}  // namespace rm
