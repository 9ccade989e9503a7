// Teams for the rule tests, built one way: a roster by a few numbers, players
// by their six levels.
#pragma once

#include <cstdint>
#include <string>

#include "core/record_codes.h"
#include "core/game.h"
#include "core/records.h"
#include "game/new_game.h"

namespace rm::test {

// A named player with the levels stamina, power, technique, agility, shot and
// volley, full strength 200 and talent 50.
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

// A roster. Every field a rule test tends to care about is here with a
// plain default, so a test names only what it is about.
struct Roster {
    int players = 6;
    int level = 100;          // every ability, stamina to volley
    int16_t strength = 200;   // Point(0) and its maximum Skill(0)
    int16_t talent = 50;
    int16_t position = 0;     // baseline
    int16_t age = -25;        // the Age field: 26 years old in season 1
    int32_t salary = 400;
    uint8_t menu = 0;         // practice menu
    bool lineUp = true;       // slots 0..4 play positions 1..5
};

// Empties every player slot (the spare one too), then fills slots
// 0..players-1 with players of distinct names.
inline void BuildTeam(SaveData& s, const Roster& t = {}) {
    for (TennisPlayer& p : s.Players) p = TennisPlayer{};
    for (int i = 0; i < t.players; ++i) {
        TennisPlayer& p = s.Players[i];
        p = AllLevels(t.level);
        p.Point[kStrength] = p.Skill[kStrength] = t.strength;
        p.Point[kTalent] = t.talent;
        p.Point[kPosition] = t.position;
        p.NameNum = {static_cast<int16_t>(i % 50 + 1), static_cast<int16_t>(i % 66 + 1)};
        p.Age = t.age;
        p.PaySlary = t.salary;
        p.PracMenu = t.menu;
        p.Regular = static_cast<uint8_t>(t.lineUp && i < 5 ? i + 1 : 0);
    }
}

// A new game's record under a team name, as a slot holds it.
inline SaveData SlotTeam(const std::string& name, int32_t money = 3000) {
    SilentScreen quiet;
    Game g(quiet, 3);
    NewGame(g);
    g.Saves.TeamName = name;
    g.Saves.YourName = "監督";
    g.Saves.Shikin = money;
    return g.Saves;
}

}  // namespace rm::test
