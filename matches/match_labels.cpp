#include "matches/match_labels.h"

#include "players/team_queries.h"

namespace rm {

Text BoutNumberText(const MatchState& m) { return Text(RM_TEXT("matches", "%1人目"), m.CurrentBout); }

Text BoutPlayerName(const MatchState& m, int side) {
    if (side < 0 || side > 1) return {};
    return Text::Value(PlayerName(m.Sides[static_cast<size_t>(side)].Squad[m.Bout()]));
}

Text MatchGradeText(const TennisPlayer& p, int ratingKind) {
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

}  // namespace rm
