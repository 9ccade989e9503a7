// Many whole games, one per seed, on several threads. Each game owns its
// record, its random source and its manager, so the threads share nothing
// and the results do not depend on how many there are.
#pragma once

#include <array>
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

// Games for seeds first..last, in seed order, on `jobs` threads; `base` holds
// everything but the seed and the seasons (the manager's style, the
// difficulty).
std::vector<SeedGame> PlaySeeds(uint64_t first, uint64_t last, int seasons, int jobs, const GameOptions& base = {});

// "seed 3: 99 seasons, Lv.4, money 123456, 15 players, 812-401, bankrupt no"
std::string SeedLineText(const SeedGame& g);

struct Quartiles {
    double q1 = 0, median = 0, q3 = 0;
};
// Linear interpolation between order statistics; an empty list gives zeros.
Quartiles QuartilesOf(std::vector<double> values);

// The summary lines: bankruptcy rate, quartiles of final money and level.
std::string SeedSummaryText(const std::vector<SeedGame>& games);

// The survival table: seasons survived (min, quartiles, max), how many games
// reached each level as their highest, and the share that played `seasons`
// seasons to their end.
struct Survival {
    size_t games = 0;
    double min = 0, max = 0;
    Quartiles seasons;
    std::array<int, 6> highestLevel{};  // games whose highest level was 1..5
    int reachedLevel5 = 0;
    int reachedEnd = 0;
};
Survival SurvivalOf(const std::vector<SeedGame>& games, int seasons);
std::string SurvivalTableText(const Survival& s, int seasons);

// One seed's money at each season end: "season money level" lines.
std::string MoneyBySeasonText(const SeedGame& g);

// Every season line of every game: seed,season,level,money,players,wins,losses,prize.
std::string SeasonsCsv(const std::vector<SeedGame>& games);

}  // namespace rm::sim
