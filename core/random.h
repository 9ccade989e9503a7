// The game's only random source. Seeded once: from the clock in the game, from
// a fixed seed in tests and tools, so a seed pins everything a run draws.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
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
    // True with a chance of about (n + 0.5) in 10,000: a draw r of
    // RandomBetween(10000, 0) with 0 <= r <= n.
    bool RandomChance(double n);

    // For tests: the next draws return these values in order (a RandomChance
    // takes one as its r), whatever their bounds; then the engine resumes
    // where it stood. Lets a test hit a rare chance without hunting seeds.
    void ScriptDraws(std::initializer_list<int32_t> draws) { scripted_.insert(scripted_.end(), draws); }
    size_t ScriptedDrawsLeft() const { return scripted_.size(); }

private:
    double Uniform();  // [0, 1)
    std::mt19937_64 engine_;
    std::deque<int32_t> scripted_;
};

}  // namespace rm
