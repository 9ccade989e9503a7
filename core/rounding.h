// Rounding the rules share.
#pragma once

#include <cmath>
#include <cstdint>

namespace rm {

// Nearest whole number, halves to the even neighbour (under the default
// rounding mode, which the game never changes).
inline int32_t Nearest(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

}  // namespace rm
