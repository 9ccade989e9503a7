#include "season/history_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/money.h"

namespace rm {

namespace {

MoneyTick TickAt(const MoneyScale& scale, int64_t amount) {
    return {MoneyAxisValue(scale, amount), Text::Value(Money{MoneyInRange(amount), false, true})};
}

// The first power of ten not below `amount` (at least 1), as its exponent.
int DecadeAbove(int64_t amount) {
    int k = 0;
    for (int64_t p = 1; p < amount && k < 18; p *= 10) ++k;
    return k;
}

int64_t PowerOfTen(int k) {
    int64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// About five steps of 1, 2 or 5 times a power of ten over the range, whose
// ends are the ticks just outside it.
void StraightTicks(MoneyScale& scale, int64_t lowest, int64_t largest) {
    const int64_t span = std::max<int64_t>(largest - lowest, 1);
    int64_t power = 1;
    while (power * 10 * 5 <= span) power *= 10;
    int64_t step = power;
    for (const int64_t times : {1, 2, 5, 10})
        if (times * power * 5 >= span) {
            step = times * power;
            break;
        }
    const int64_t first = (lowest >= 0 ? lowest / step : -((-lowest + step - 1) / step)) * step;
    const int64_t last = (largest <= 0 ? -((-largest) / step) : (largest + step - 1) / step) * step;
    scale.low = static_cast<double>(first);
    scale.high = static_cast<double>(std::max(last, first + step));
    for (int64_t at = first; at <= static_cast<int64_t>(scale.high); at += step) scale.ticks.push_back(TickAt(scale, at));
}

}  // namespace

double MoneyAxisValue(const MoneyScale& scale, int64_t amount) {
    if (!scale.logarithmic) return static_cast<double>(amount);
    const double size = std::log10(1.0 + std::fabs(static_cast<double>(amount)));
    return amount < 0 ? -size : size;
}

MoneyScale ChooseMoneyScale(const std::vector<SeasonRow>& rows) {
    MoneyScale scale;
    int64_t lowest = 0, largest = 0, widest = 0;
    for (const SeasonRow& r : rows) {
        lowest = std::min(lowest, r.money);
        largest = std::max(largest, r.money);
        widest = std::max<int64_t>(widest, std::llabs(r.money));
    }
    int64_t smallest = widest;
    for (const SeasonRow& r : rows)
        if (r.money != 0) smallest = std::min<int64_t>(smallest, std::llabs(r.money));
    scale.logarithmic = widest > 0 && smallest * 100 < widest;
    if (!scale.logarithmic) {
        StraightTicks(scale, lowest, largest);
        return scale;
    }

    // A tick at each power of ten from below the smallest amount up to the
    // largest on either side of 0; every second or third, counted from the
    // outermost, when there would be more than five, which is what the
    // chart's height holds.
    const int from = std::max(0, DecadeAbove(smallest) - 1);
    const int up = largest > 0 ? DecadeAbove(largest + 1) - 1 : -1;
    const int down = lowest < 0 ? DecadeAbove(-lowest + 1) - 1 : -1;
    const int count = 1 + std::max(0, up - from + 1) + std::max(0, down - from + 1);
    const int stride = (count + 4) / 5;
    scale.low = lowest < 0 ? MoneyAxisValue(scale, lowest) : 0;
    scale.high = largest > 0 ? MoneyAxisValue(scale, largest) : 1;
    for (int k = down; k >= from; --k)
        if ((down - k) % stride == 0) scale.ticks.push_back(TickAt(scale, -PowerOfTen(k)));
    scale.ticks.push_back(TickAt(scale, 0));
    for (int k = from; k <= up; ++k)
        if ((up - k) % stride == 0) scale.ticks.push_back(TickAt(scale, PowerOfTen(k)));
    return scale;
}

}  // namespace rm
