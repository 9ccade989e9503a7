// The scrolling list of players that the player list (PlayerSetWin) and the
// dismissal list (kaikoWin) share: its rows, the scroll bar, the selection,
// and the two changes made from it, dismissal and the position change.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "players/team_queries.h"

namespace rm {

constexpr int kPlayerListRows = 8;
// No way removes a player from a team this small.
constexpr int kSmallestTeam = 5;

struct PlayerListRow {
    bool occupied = false;
    Text name;    // PName
    Text age;     // PAge, years
    Text salary;  // PSala
    Text type;    // PTyp
    Rgb typeColour{};
    // スタミナ, パワー, 技術, 敏捷, then the position's own stroke: the shot of
    // a baseline player, the volley of a net player.
    std::array<std::string, 5> grades;
    std::array<Rgb, 5> gradeColours{};
};

// What the window keeps between clicks: the scroll bar's value and the
// highlighted row (0..7). Opening starts from the default.
struct PlayerListState {
    int scroll = 0;
    int row = 0;
};

int PlayerListScrollMax(const SaveData& s);
bool PlayerListScrollEnabled(const SaveData& s);
std::array<PlayerListRow, kPlayerListRows> PlayerListRows(const SaveData& s, const PlayerListState& st);
// The window caption: the team's whole yearly salary.
Text PlayerListCaption(const SaveData& s);
// The scroll bar moved to `value`. The highlight follows the same player by
// as many rows as the list moved, but never leaves the visible rows.
void ScrollPlayerList(const SaveData& s, PlayerListState& st, int value);
// A click on a row; a row without a player is ignored (returns false).
bool SelectPlayerListRow(const SaveData& s, PlayerListState& st, int row);
int SelectedPlayerSlot(const PlayerListState& st);

// "選手解雇": greyed at five players or fewer.
Verdict CanDismissPlayer(const SaveData& s, int slot);
// Asks first; on yes every later player moves up one slot, nothing is paid
// or refunded, and the list starts again as a freshly opened one.
bool DismissPlayer(Game& g, PlayerListState& st);

// "ポジション変更" (the player list only).
Verdict CanChangePosition(const SaveData& s, int slot);
bool ChangePosition(Game& g, const PlayerListState& st);

}  // namespace rm
