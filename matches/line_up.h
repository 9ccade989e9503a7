// Choosing the five regulars and their order. The line-up lives in the
// players' own records (Regular 1..5, 0 on the bench), so every change here is
// written at once and carries over from match to match.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

constexpr int kBenchCells = 15;    // three columns of five
constexpr int kBenchColumn = 5;
constexpr int kLineUpPositions = 5;

// What the line-up window has selected; not saved.
struct LineUpBoard {
    std::array<int16_t, kBenchCells> BenchMap{};  // player slot in each cell, kSpareSlot when empty
    int16_t BenchCell = 0;
    bool BenchChosen = false;
    int16_t RegularCell = 1;
    bool LineUpComplete = false;
    // The bench scrolls by whole columns when it holds more players than cells
    // (twenty players with a vacant position leave sixteen on the bench):
    // cell j shows the bench player BenchTop + j.
    int16_t BenchTop = 0;
};

// Opens the window's board: both lists filled, position 1 and bench cell 0 selected.
LineUpBoard OpenLineUp(const SaveData& s);
void FillBench(const SaveData& s, LineUpBoard& b);
void FillRegulars(const SaveData& s, LineUpBoard& b);

// Slots of the bench players, in slot order.
struct BenchList {
    std::array<int16_t, kMaxPlayers> playerSlots{};  // not "slots": Qt reads that word as a keyword
    int count = 0;
};
BenchList BenchPlayers(const SaveData& s);

// Names the cells show; a vacant position shows a single space.
Text BenchCellName(const SaveData& s, const LineUpBoard& b, int cell);
Text RegularCellName(const SaveData& s, int position);
bool PositionVacant(const SaveData& s, int position);

// The details beside each list for the player selected there; the bench's
// labels carry their captions ("年齢 23歳", "タイプ　前衛", "状態　ケガ"), the
// regulars' only the values ("23歳", "前衛", "ケガ").
struct LineUpDetails {
    Text age, type, condition;
    std::array<int16_t, 6> levels{};         // stamina .. volley
    std::array<std::string, 3> grades;       // サーブ, ストローク, 粘り
};
LineUpDetails BenchDetails(const SaveData& s, int slot);
LineUpDetails RegularDetails(const SaveData& s, int slot);

// Selections. Both ignore a cell or position that shows nobody.
bool SelectBenchCell(const SaveData& s, LineUpBoard& b, int cell);
bool SelectPosition(const SaveData& s, LineUpBoard& b, int position);

// "←→" beside a position: the selected bench player takes it, whoever held it
// goes to the bench.
Verdict CanSwapIntoPosition(const SaveData& s, const LineUpBoard& b, int position);
bool SwapIntoPosition(SaveData& s, LineUpBoard& b, int position);

// "↑" and "↓": the selected position changes places with its neighbour.
Verdict CanMoveUp(const LineUpBoard& b);
Verdict CanMoveDown(const LineUpBoard& b);
bool MoveUp(SaveData& s, LineUpBoard& b);
bool MoveDown(SaveData& s, LineUpBoard& b);

// Bench scrolling, one column at a time: -1 back, +1 on.
bool CanScrollBench(const SaveData& s, const LineUpBoard& b, int direction);
bool ScrollBench(const SaveData& s, LineUpBoard& b, int direction);
// Scrolls the bench to the player in `slot` and selects his cell, as a player
// looking for him would; false when he is not on the bench.
bool SelectBenchPlayer(const SaveData& s, LineUpBoard& b, int slot);

enum class ArrowKey { Left, Up, Right, Down };
// Moves the bench selection; past the first or last column it scrolls the
// bench when there is more to see there.
void BenchArrowKey(const SaveData& s, LineUpBoard& b, ArrowKey key);

// "決定", Enter, Esc or the close box: refused while a position is vacant.
Verdict CanCloseLineUp(const SaveData& s);
bool CloseLineUp(Game& g);

// For a run without the window: every vacant position goes to the first bench
// player in slot order, as a user closing the window would have had to do.
void FillVacantPositions(SaveData& s);

}  // namespace rm
