// The week's practice at hour 22: courts, coach points, training, fatigue,
// rest, injuries and the practice report.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace rm {

// Practice time each player gets from the courts usable by day and at night.
struct CourtTerms {
    int16_t day = 0;    // at most 70
    int16_t night = 0;  // at most 30
};
CourtTerms PracticeCourtTerms(int dayCourts, int nightCourts, int players);

void EveningProcessing(Game& g);

// The practice report the save keeps (CommentData 0 and 1) is Japanese in
// every language, as its bytes always were: the names of the injured with
// their weeks, "田中 拓也(3)", and of the improved, each followed by this
// gap. A screen in another language rebuilds it from those names.
inline constexpr const char* kReportGap = "　";

// Hands the evening to the clock's hour 22.
void ConnectTrainingRules(Game& g);

}  // namespace rm
