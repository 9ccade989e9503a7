// Study abroad (ChRyugaku): from the third season, in August, one player may
// leave the team for a year to come back in July with raised levels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "players/radar_chart.h"
#include "players/team_queries.h"

namespace rm {

// The destinations by index; the index also sets the fee and the gain.
constexpr std::array<int, 4> kAbroadDestinations{1, 2, 3, 5};
constexpr int32_t kAbroadFeePerIndex = 10000;
constexpr Rgb kAbroadCellColour{255, 192, 192};
constexpr Rgb kAbroadSelectedColour{192, 255, 192};

// The window's choice: the player and where he goes. Opening selects player 0
// and Russia.
struct AbroadChoice {
    int player = 0;
    int destination = 1;
};

bool IsAbroadDestination(int destination);
Text AbroadDestinationCaption(int destination);  // Saki(destination)
int32_t AbroadFee(int destination);

// NameSection(0..19): the players' names, empty past the last one.
std::array<Text, kMaxPlayers> AbroadNameCells(const SaveData& s);
// A click on cell `slot`; an empty cell is ignored (returns false).
bool SelectAbroadPlayer(const SaveData& s, AbroadChoice& c, int slot);
bool SelectAbroadDestination(AbroadChoice& c, int destination);
// Force: name, age and position of the selected player.
Text AbroadForceText(const SaveData& s, int slot);
AbilityLevels AbroadChartLevels(const SaveData& s, int slot);

bool IsAbroad(const SaveData& s);
// Whether August's offer comes this year: from season 3, with more than five
// players, only while nobody is abroad (a second student would replace the
// first), and not when he would come back after the game has ended.
bool StudyAbroadOffered(const SaveData& s);

// "留学させる". The fee is paid without looking at the balance.
Verdict CanSendAbroad(const SaveData& s, const AbroadChoice& c);
// Asks first; on yes the player leaves the team (the later players move up)
// with raised levels, and the window closes (true).
bool SendAbroad(Game& g, const AbroadChoice& c);
// "留学させない": asks first; true when the window closes.
bool DeclineAbroad(Game& g);

// July week 1. A team of twenty has no place for him: the dismissal list is
// offered, and if the team is still full he stays abroad another year rather
// than be lost.
enum class StudentReturn { Nobody, Returned, Waits };
StudentReturn ReturnFromAbroad(Game& g);

}  // namespace rm
