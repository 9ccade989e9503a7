// The game's only random source. Seeded once: from the clock in the game, from
// a fixed seed in tests and tools, so a seed pins everything a run draws.
#pragma once

#include <cstdint>
#include <random>

namespace rm {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    static uint64_t ClockSeed();

    // Whole numbers from low to high inclusive (bounds in either order); the
    // two end values come half as often as each value between them.
    int32_t RandomBetween(int32_t high, int32_t low);
    // True with a chance of about (n + 0.5) in 10,000.
    bool RandomChance(double n);

private:
    double Uniform();  // [0, 1)
    std::mt19937_64 engine_;
};

}  // namespace rm
