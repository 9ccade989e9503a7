// Statistics of many matches of one line-up against the opponents the engine
// generates for one match code, every match played tick by tick.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace rm::sim {

struct MatchStatsOptions {
    int code = 1;
    int level = 120;      // all six levels of the five regulars
    int position = 0;     // Point(7): 1 net players, 0 baseline players
    bool injured = false; // Trouble 3
    int quickAt = 0;      // press the quick result once this bout has started; 0 never
    int count = 1000;
    uint64_t seed = 1;
};

struct MatchStats {
    int matches = 0;
    int wins = 0;
    double ticksMean = 0, ticksSd = 0;
    int64_t completedGames = 0, pointsInCompletedGames = 0, deuceGames = 0;
    int64_t points = 0, aces = 0, doubleFaults = 0;
    int64_t boutsWon = 0, boutsDecided = 0;
    std::map<std::string, int> scores;  // "3-1" -> matches
};

// A code a match can be played at (not 0, 99 or a champion's marker).
bool IsPlayableCode(int code);

// The seed of match k of a run seeded with `seed`: every match its own.
uint64_t MatchSeed(uint64_t seed, int k);

MatchStats PlayMatches(const MatchStatsOptions& o);

// One JSON object, the keys in a fixed order.
std::string MatchStatsJson(const MatchStats& st);

}  // namespace rm::sim
