// Weeks named as the player reads them, so a test says "season 4, February
// week 4" instead of a bare week index with a comment beside it.
#pragma once

#include <cstdint>

namespace rm::test {

// The week index of `week` (1..4) of `month` (1..12) in `season`. A season runs
// from April to March, so January to March lie in the calendar year after its
// April: season 1 is April week 1 = 13 to March week 4 = 60. Worked by hand
// from the calendar rather than from the game's YearOf and MonthOf; the
// calendar test holds both to one table.
constexpr int16_t Week(int season, int month, int week) {
    const int yearsBefore = month >= 4 ? season - 1 : season;
    return static_cast<int16_t>(48 * yearsBefore + 4 * (month - 1) + week);
}

static_assert(Week(1, 4, 1) == 13);
static_assert(Week(1, 3, 4) == 60);
static_assert(Week(2, 4, 1) == 61);
static_assert(Week(99, 3, 4) == 4764);

}  // namespace rm::test
