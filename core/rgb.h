// A colour as the rules name it; the windows turn it into their own type.
#pragma once

#include <cstdint>

namespace rm {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

}  // namespace rm
