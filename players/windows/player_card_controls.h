// The control numbers of the labels Force(n) in the two windows that show one
// player's card, the details window and the coach-point allotment.
#pragma once

#include "core/record_codes.h"

namespace rm::ui::card {

enum Control : int {
    kAge = 0,
    kPosition = 7,
    kHeading = 8,       // "No.", number, full name
    kCoachPoints = 9,   // the allotment window only
    kStrengthBar = 10,  // the details window only
    kState = 15,
};
constexpr int Grade(int ability) { return ability; }          // Force(1..6): abilities kStamina..kVolley
constexpr int MatchGrade(int rating) { return rating; }       // Force(11..13): kRatingServe..kRatingTenacity
constexpr int Level(int ability) { return 20 + ability; }     // Force(21..26)
constexpr int Bar(int ability) { return 30 + ability; }       // Force(31..36)
constexpr int kForceCount = Bar(kLastAbility) + 1;

}  // namespace rm::ui::card
