#include "matches/match_labels.h"

#include "players/team_queries.h"

namespace rm {

std::string BoutNumberText(const MatchState& m) { return std::to_string(m.CurrentBout) + "人目"; }

std::string BoutPlayerName(const MatchState& m, int side) {
    if (side < 0 || side > 1) return "";
    return PlayerFullName(m.Sides[static_cast<size_t>(side)].Squad[m.Bout()]);
}

std::string MatchGradeText(const TennisPlayer& p, int ratingKind) {
    const char* caption = ratingKind == kRatingServe      ? "サーブ　"
                          : ratingKind == kRatingStroke   ? "ストローク　"
                          : ratingKind == kRatingTenacity ? "粘り　"
                                                          : nullptr;
    if (!caption) return "";
    return caption + SkillGrade(PlayerRating(p, ratingKind));
}

// Any position value other than 0 reads as a net player here.
std::string MatchPositionText(const TennisPlayer& p) { return p.Point[kPosition] != 0 ? "前衛" : "後衛"; }

}  // namespace rm
