// One whole game played by the built-in manager, hour by hour through the
// game's own clock, with every match played tick by tick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/season_row.h"
#include "tools/sim_manager.h"

namespace rm::sim {

constexpr int kMostSeasons = 99;

// One season as the simulator reports it: the row the season end put into
// the game's history, so the table and the history never disagree.
using SeasonLine = SeasonRow;

struct GameRun {
    std::vector<SeasonLine> seasons;
    bool bankrupt = false;
    // The record as the game last held it; after the end of the game or a
    // bankruptcy, as the game saves it then (the slot freed).
    SaveData record;
};

// Called every morning with the record; an answer that is not empty stops
// the game (a broken invariant, for the soak).
using WeekCheck = std::function<std::string(const SaveData&)>;

struct GameOptions {
    uint64_t seed = 1;
    int seasons = 1;
    WeekCheck check;
    // Changes the new game's record before the first week: for tests that
    // need a club in a given state.
    std::function<void(SaveData&)> adjust;
    // How the manager plays, and at which difficulty.
    ManagerStyle style;
    Difficulty difficulty = Difficulty::Normal;
};

struct BrokenInvariant {
    int week;
    std::string what;
};

// Plays from a new game ("シム", "監督") until the seasons are over, the game
// ends or the club goes bankrupt. A broken invariant is thrown as
// BrokenInvariant.
GameRun PlayGame(const GameOptions& o);

// What a record in play always keeps: the team in slots 0..n-1 with 5 <= n
// <= 20, levels 0..255, strength 0..max, coach points 0..10000, money at most
// 1,000,000,000, exactly one hired coach, valid building sites, the week in
// 13..4764. Empty when all hold, else the first that does not.
std::string InvariantProblem(const SaveData& s);

// "  12    3     45,678   14    9    4     1,500"
std::string SeasonLineText(const SeasonLine& l);
std::string SeasonHeader();

}  // namespace rm::sim
