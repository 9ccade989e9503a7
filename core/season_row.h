// The finished seasons of the game in play, one row each, as the season end
// takes them (season/season_history). Kept beside the slot in a file of its
// own, never in the slot: the slot's bytes stay as they always were.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace rm {

// The four official competitions, in the order of their competition numbers
// 1..4 (地区大会, 関東選抜, 日本選手権, ワールドテニス).
constexpr int kOfficialCompetitions = 4;

struct SeasonRow {
    int season = 0;
    int level = 0;
    int64_t money = 0;
    int players = 0;
    // Matches won and lost, and prize money paid, in this season alone.
    int wins = 0;
    int losses = 0;
    int64_t prize = 0;
    // Per official competition (index k - 1): the match code of the furthest
    // stage reached this season (the round lost, or the champion's marker);
    // 0 when the club played none of it.
    std::array<uint8_t, kOfficialCompetitions> bestRound{};

    bool operator==(const SeasonRow&) const = default;
};

struct SeasonHistory {
    // Finished seasons in order, each before the season in play.
    std::vector<SeasonRow> rows;
    // The file was there but could not be read as a history: the window says
    // so, and the next season end writes it afresh.
    bool unreadable = false;
    // Where the season end keeps the rows; empty for a game that keeps them
    // in memory only (the simulator, the tests).
    std::filesystem::path file;
};

}  // namespace rm
