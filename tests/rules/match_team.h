// Small teams for the match tests: players by their six levels.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace rm::test {

// A named player with the levels stamina, power, technique, agility, shot, volley.
inline TennisPlayer Levels(int stamina, int power, int technique, int agility, int shot, int volley,
                           int16_t position = 0) {
    TennisPlayer p;
    p.NameNum = {1, 1};
    p.Point = {200,
               static_cast<int16_t>(stamina),
               static_cast<int16_t>(power),
               static_cast<int16_t>(technique),
               static_cast<int16_t>(agility),
               static_cast<int16_t>(shot),
               static_cast<int16_t>(volley),
               position,
               50};
    p.Skill[0] = 200;
    return p;
}

inline TennisPlayer AllLevels(int level) { return Levels(level, level, level, level, level, level); }

// `players` players with every level at `level`; slots 0..4 hold positions 1..5.
inline void FillTeam(SaveData& s, int players, int level) {
    for (int i = 0; i < kMaxPlayers; ++i) s.Players[i] = TennisPlayer{};
    for (int i = 0; i < players; ++i) {
        TennisPlayer& p = s.Players[i];
        p = AllLevels(level);
        p.NameNum = {static_cast<int16_t>(i % 50 + 1), static_cast<int16_t>(i % 66 + 1)};
        p.Age = -25;
        p.PaySlary = 400;
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
    }
}

}  // namespace rm::test
