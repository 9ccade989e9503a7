// Many whole games, one per seed, on several threads. Each game owns its
// record, its random source and its manager, so the threads share nothing
// and the results do not depend on how many there are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sim_game.h"

namespace rm::sim {

struct SeedGame {
    uint64_t seed = 0;
    std::vector<SeasonLine> seasons;
    bool bankrupt = false;
};

// Games for seeds first..last, in seed order, on `jobs` threads.
std::vector<SeedGame> PlaySeeds(uint64_t first, uint64_t last, int seasons, int jobs);

// "seed 3: 99 seasons, Lv.4, money 123456, 15 players, 812-401, bankrupt no"
std::string SeedLineText(const SeedGame& g);

struct Quartiles {
    double q1 = 0, median = 0, q3 = 0;
};
// Linear interpolation between order statistics; an empty list gives zeros.
Quartiles QuartilesOf(std::vector<double> values);

// The summary lines: bankruptcy rate, quartiles of final money and level.
std::string SeedSummaryText(const std::vector<SeedGame>& games);

// Every season line of every game: seed,season,level,money,players,wins,losses,prize.
std::string SeasonsCsv(const std::vector<SeedGame>& games);

}  // namespace rm::sim
