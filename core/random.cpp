#include "core/random.h"

#include <chrono>
#include <cmath>

namespace rm {

uint64_t Random::ClockSeed() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double Random::Uniform() {
    // 53 random bits: exact on every platform, unlike uniform_real_distribution.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int32_t Random::RandomBetween(int32_t high, int32_t low) {
    if (!scripted_.empty()) {
        const int32_t v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    // The span wraps in 32 bits, as the stored game arithmetic does.
    int32_t span = static_cast<int32_t>(static_cast<uint32_t>(high) - static_cast<uint32_t>(low));
    double x = Uniform() * span + low;
    return static_cast<int32_t>(std::nearbyint(x));  // halves to even
}

bool Random::RandomChance(double n) {
    int32_t r = RandomBetween(10000, 0);
    return r >= 0 && r <= std::nearbyint(n);
}

}  // namespace rm
