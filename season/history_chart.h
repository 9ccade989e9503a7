// The money axis of the season history's chart. A club's money may run from
// a few million yen to trillions over its seasons: on a straight scale the
// early seasons would lie flat on zero. Such a history is drawn on a signed
// logarithmic scale (a tick at each power of ten, debts below zero the same
// way), any other on a straight one; either way the ticks are amounts as the
// game writes them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/season_row.h"
#include "core/text.h"

namespace rm {

struct MoneyTick {
    double at = 0;   // on the axis
    Text label;      // the amount as the game writes it, short: 1億円, ¥100M
};

struct MoneyScale {
    bool logarithmic = false;
    double low = 0, high = 1;  // the axis's range
    std::vector<MoneyTick> ticks;
};

// The scale for these seasons' money (in 万円): logarithmic when some season
// holds an amount other than 0 below a hundredth of the largest, which a
// straight scale would draw within a hundredth of the axis's height.
MoneyScale ChooseMoneyScale(const std::vector<SeasonRow>& rows);

// Where an amount of 万円 stands on that scale: itself on a straight one;
// on a logarithmic one the sign times log10(1 + |amount|), so 0 is 0, 100万円
// about 2, 1億円 about 4 and 1兆円 about 8.
double MoneyAxisValue(const MoneyScale& scale, int64_t amount);

}  // namespace rm
