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

}  // namespace rm
