/*
 * Builds the match window's labels from MatchState and player data: bout number, the bout's two
 * players, rating grades, position and the two point calls. Each side's call is worked out from
 * both scores, because what one side shows depends on whether the other holds advantage.
 */
#include "matches/match_labels.h"

#include "matches/match_scoring.h"
#include "players/team_queries.h"

namespace rm {

Text BoutNumberText(const MatchState& m) { return Text(RM_TEXT("matches", "%1人目"), m.CurrentBout); }

Text BoutPlayerName(const MatchState& m, int side) {
    // Only side 0 (ours) and side 1 (theirs) exist; any other value gives an empty label instead
    // of reading outside Sides.
    if (side < 0 || side > 1) return {};
    return Text::Value(PlayerName(m.Sides[static_cast<size_t>(side)].Squad[m.Bout()]));
}

Text MatchGradeText(const TennisPlayer& p, int ratingKind) {
    // Only the three match ratings have captions; any other kind leaves source empty and returns
    // an empty label.
    const TextKey caption = ratingKind == kRatingServe      ? RM_TEXT("matches", "サーブ　%1")
                            : ratingKind == kRatingStroke   ? RM_TEXT("matches", "ストローク　%1")
                            : ratingKind == kRatingTenacity ? RM_TEXT("matches", "粘り　%1")
                                                            : TextKey{};
    if (!caption.source) return {};
    return Text(caption, Text::Verbatim(SkillGrade(PlayerRating(p, ratingKind))));
}

// Any position value other than 0 reads as a net player here.
Text MatchPositionText(const TennisPlayer& p) {
    return p.Point[kPosition] != 0 ? RM_TEXT("matches", "前衛") : RM_TEXT("matches", "後衛");
}

namespace {

bool WonTheGame(int16_t points) { return points == kGameWonFrom40 || points == kGameWonFromAdvantage; }

std::string CallOf(int16_t points, int16_t other, const char* advantage) {
    if (WonTheGame(points)) return "Game";
    if (points == kAdvantage) return advantage;
    // At deuce the side facing an advantage reads 40, both while the other side holds advantage
    // and on the point the other side wins from it.
    if (points == kDeuce && (other == kAdvantage || other == kGameWonFromAdvantage)) return "40";
    return PointCallText(points);
}

}  // namespace

PointCalls PointCallsOf(int16_t ourPoints, int16_t theirPoints) {
    return {CallOf(ourPoints, theirPoints, "\u25C0Adv."), CallOf(theirPoints, ourPoints, "Adv.\u25B6")};
}

PointCalls PointCallsOf(const MatchState& m) { return PointCallsOf(m.Sides[0].Points, m.Sides[1].Points); }

}  // namespace rm
