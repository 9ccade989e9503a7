/*
 * Runs the line-up window's rules over the save and a LineUpBoard. Each player record's Regular
 * holds his position 1..5, or 0 for the bench. The board only mirrors this: it maps the fifteen
 * bench cells to player slots from BenchTop on, and notes whether every position is held. Each
 * change to the records is followed by Refill and then a reselection, so the cells, the scroll and
 * LineUpComplete agree with the records again.
 */
#include "matches/line_up.h"

#include <algorithm>

#include "players/player_info.h"
#include "players/team_queries.h"

namespace rm {

namespace {

const std::string kVacant = " ";  // the name of the empty spare slot

// Position 0 means the bench, so it is not a position here.
bool IsPosition(int n) { return n >= 1 && n <= kLineUpPositions; }

Text PositionText(const TennisPlayer& p) {
    return p.Point[kPosition] == kNetPlayer ? RM_TEXT("matches", "前衛") : RM_TEXT("matches", "後衛");
}

// The largest BenchTop that still shows a player in the first cell.
int16_t LastBenchTop(int benchPlayers) {
    // This is the count of hidden players rounded up to whole columns: 16 on the bench hide 1,
    // giving 5; 21 hide 6, giving 10; 15 or fewer give 0.
    const int hidden = std::max(0, benchPlayers - kBenchCells);
    return static_cast<int16_t>((hidden + kBenchColumn - 1) / kBenchColumn * kBenchColumn);
}

// Gives position n to slot; whoever held it goes to the bench. Every holder
// goes, also one hidden behind a higher slot, so a position never ends up
// with two players.
void Assign(SaveData& s, int slot, int n) {
    for (int i = 0; i < kMaxPlayers; ++i)
        if (s.Players[static_cast<size_t>(i)].Regular == n) s.Players[static_cast<size_t>(i)].Regular = 0;
    s.Players[static_cast<size_t>(slot)].Regular = static_cast<uint8_t>(n);
}

// Swaps the holders of positions a and b across all records. When only one of the two is held, its
// holder simply moves to the other position and leaves his old one vacant.
void Exchange(SaveData& s, int a, int b) {
    for (int i = 0; i < kMaxPlayers; ++i) {
        uint8_t& r = s.Players[static_cast<size_t>(i)].Regular;
        if (r == a)
            r = static_cast<uint8_t>(b);
        else if (r == b)
            r = static_cast<uint8_t>(a);
    }
}

void Refill(const SaveData& s, LineUpBoard& b) {
    FillBench(s, b);
    FillRegulars(s, b);
}

// After the bench has moved under the selection: the same cell if it shows
// someone, else the last cell that does.
void Reselect(const SaveData& s, LineUpBoard& b) {
    if (SelectBenchCell(s, b, b.BenchCell)) return;
    // When no cell shows anyone, the selection is left as it was.
    for (int cell = kBenchCells - 1; cell >= 0; --cell)
        if (SelectBenchCell(s, b, cell)) return;
}

// Exchanges the selected position with `to` and follows it there. If `to` is still vacant
// afterwards, SelectPosition refuses and RegularCell stays where it was. Always returns true,
// because MoveUp and MoveDown call it only after their check passes.
bool Move(SaveData& s, LineUpBoard& b, int to) {
    const int from = b.RegularCell;
    Exchange(s, from, to);
    Refill(s, b);
    SelectPosition(s, b, to);
    return true;
}

}  // namespace

BenchList BenchPlayers(const SaveData& s) {
    BenchList list;
    const int players = CountPlayers(s);
    for (int i = 0; i < players; ++i)
        if (s.Players[static_cast<size_t>(i)].Regular == 0) list.playerSlots[static_cast<size_t>(list.count++)] = static_cast<int16_t>(i);
    return list;
}

LineUpBoard OpenLineUp(const SaveData& s) {
    LineUpBoard b;
    // RegularCell is set before SelectPosition, which refuses a vacant position 1, so the board
    // still starts on position 1. An empty bench leaves BenchChosen false, and the arrow keys then
    // do nothing.
    b.RegularCell = 1;
    Refill(s, b);
    SelectPosition(s, b, 1);
    SelectBenchCell(s, b, 0);
    return b;
}

void FillBench(const SaveData& s, LineUpBoard& b) {
    const BenchList bench = BenchPlayers(s);
    // A bench that has shrunk, after a swap for instance, pulls BenchTop back so that the first
    // cell still shows a player.
    b.BenchTop = std::clamp<int16_t>(b.BenchTop, 0, LastBenchTop(bench.count));
    for (int j = 0; j < kBenchCells; ++j) {
        const int k = b.BenchTop + j;
        // With BenchTop 5 and 16 bench players, cells 0..10 show players 5..15 and cells 11..14
        // hold kSpareSlot.
        b.BenchMap[static_cast<size_t>(j)] = k < bench.count ? bench.playerSlots[static_cast<size_t>(k)] : kSpareSlot;
    }
}

void FillRegulars(const SaveData& s, LineUpBoard& b) {
    b.LineUpComplete = true;
    for (int n = 1; n <= kLineUpPositions; ++n)
        if (PositionVacant(s, n)) b.LineUpComplete = false;
}

Text BenchCellName(const SaveData& s, const LineUpBoard& b, int cell) {
    if (cell < 0 || cell >= kBenchCells) return {};
    const int16_t slot = b.BenchMap[static_cast<size_t>(cell)];
    return slot == kSpareSlot ? Text() : Text::Value(PlayerName(s, slot));
}

Text RegularCellName(const SaveData& s, int position) {
    // A vacant position is not treated apart here; it shows the name of whatever slot RegularSlot
    // gives for it.
    if (!IsPosition(position)) return {};
    return Text::Value(PlayerName(s, RegularSlot(s, position)));
}

bool PositionVacant(const SaveData& s, int position) {
    return IsPosition(position) && PlayerFullName(s, RegularSlot(s, position)) == kVacant;
}

LineUpDetails BenchDetails(const SaveData& s, int slot) {
    const PlayerCardTexts card = PlayerCard(s, slot);
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    return {Text(RM_TEXT("matches", "年齢 %1歳"), PlayerAge(s, slot)),
            Text(RM_TEXT("matches", "タイプ　%1"), PositionText(p)),
            p.Trouble != 0 ? RM_TEXT("matches", "状態　ケガ") : RM_TEXT("matches", "状態　普通"), card.levels,
            card.matchGrades};
}

LineUpDetails RegularDetails(const SaveData& s, int slot) {
    const PlayerCardTexts card = PlayerCard(s, slot);
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    return {Text(RM_TEXT("matches", "%1歳"), PlayerAge(s, slot)), PositionText(p),
            p.Trouble != 0 ? RM_TEXT("matches", "ケガ") : RM_TEXT("matches", "普通"), card.levels, card.matchGrades};
}

bool SelectBenchCell(const SaveData&, LineUpBoard& b, int cell) {
    if (cell < 0 || cell >= kBenchCells || b.BenchMap[static_cast<size_t>(cell)] == kSpareSlot) return false;
    b.BenchChosen = true;
    b.BenchCell = static_cast<int16_t>(cell);
    return true;
}

bool SelectPosition(const SaveData& s, LineUpBoard& b, int position) {
    if (!IsPosition(position) || PositionVacant(s, position)) return false;
    b.RegularCell = static_cast<int16_t>(position);
    return true;
}

Verdict CanSwapIntoPosition(const SaveData&, const LineUpBoard& b, int position) {
    if (!IsPosition(position)) return Greyed(RM_TEXT("matches", "その番手はありません。"));
    if (b.BenchCell < 0 || b.BenchCell >= kBenchCells || b.BenchMap[static_cast<size_t>(b.BenchCell)] == kSpareSlot)
        return Greyed(RM_TEXT("matches", "控え選手を選んでください。"));
    return std::nullopt;
}

bool SwapIntoPosition(SaveData& s, LineUpBoard& b, int position) {
    // A Verdict holding a refusal tests true, so a refused swap changes nothing.
    if (CanSwapIntoPosition(s, b, position)) return false;
    Assign(s, b.BenchMap[static_cast<size_t>(b.BenchCell)], position);
    Refill(s, b);
    // The old holder has joined the bench in slot order, so cell BenchCell may now show someone
    // else. Reselecting that cell keeps the selection only if it shows anyone.
    SelectPosition(s, b, position);
    SelectBenchCell(s, b, b.BenchCell);
    return true;
}

Verdict CanMoveUp(const LineUpBoard& b) {
    if (b.RegularCell <= 1 || b.RegularCell > kLineUpPositions) return Greyed(RM_TEXT("matches", "1番手より上はありません。"));
    return std::nullopt;
}

Verdict CanMoveDown(const LineUpBoard& b) {
    if (b.RegularCell < 1 || b.RegularCell >= kLineUpPositions) return Greyed(RM_TEXT("matches", "5番手より下はありません。"));
    return std::nullopt;
}

bool MoveUp(SaveData& s, LineUpBoard& b) { return !CanMoveUp(b) && Move(s, b, b.RegularCell - 1); }

bool MoveDown(SaveData& s, LineUpBoard& b) { return !CanMoveDown(b) && Move(s, b, b.RegularCell + 1); }

bool CanScrollBench(const SaveData& s, const LineUpBoard& b, int direction) {
    if (direction < 0) return b.BenchTop > 0;
    // Scrolling forward is allowed only while one more column still leaves a player in the first
    // cell. With 16 on the bench LastBenchTop is 5, so BenchTop 0 may go on and 5 may not. A
    // direction of 0 never scrolls.
    if (direction > 0) return b.BenchTop + kBenchColumn <= LastBenchTop(BenchPlayers(s).count);
    return false;
}

bool ScrollBench(const SaveData& s, LineUpBoard& b, int direction) {
    if (!CanScrollBench(s, b, direction)) return false;
    b.BenchTop = static_cast<int16_t>(b.BenchTop + (direction < 0 ? -kBenchColumn : kBenchColumn));
    // The cell under the selection may now be empty, hence Reselect.
    FillBench(s, b);
    Reselect(s, b);
    return true;
}

// Rewinds the bench to the top, then checks each page of cells and scrolls on one column at a
// time. It stops when the slot appears, or when ScrollBench refuses at the last page.
bool SelectBenchPlayer(const SaveData& s, LineUpBoard& b, int slot) {
    while (CanScrollBench(s, b, -1)) ScrollBench(s, b, -1);
    do {
        for (int cell = 0; cell < kBenchCells; ++cell)
            if (b.BenchMap[static_cast<size_t>(cell)] == slot) return SelectBenchCell(s, b, cell);
    } while (ScrollBench(s, b, 1));
    return false;
}

void BenchArrowKey(const SaveData& s, LineUpBoard& b, ArrowKey key) {
    if (!b.BenchChosen) return;
    int step = 0;
    switch (key) {
        // Cells run down columns of five, so Up and Down step one cell and Left and Right a whole
        // column. For example, Down from cell 4 lands on cell 5, the top of the next column.
        case ArrowKey::Left: step = -kBenchColumn; break;
        case ArrowKey::Up: step = -1; break;
        case ArrowKey::Right: step = kBenchColumn; break;
        case ArrowKey::Down: step = 1; break;
    }
    const int target = b.BenchCell + step;
    if (target >= 0 && target < kBenchCells) {
        SelectBenchCell(s, b, target);
        return;
    }
    // Past the side columns the bench scrolls, when it holds more players than cells.
    if (key == ArrowKey::Left || key == ArrowKey::Right) ScrollBench(s, b, key == ArrowKey::Left ? -1 : 1);
}

Verdict CanCloseLineUp(const SaveData& s) {
    for (int n = 1; n <= kLineUpPositions; ++n)
        if (PositionVacant(s, n)) return Refusal{RM_TEXT("matches", "レギュラーを\r\n５人決めてください。"), {}, 14};
    return std::nullopt;
}

bool CloseLineUp(Game& g) { return !Refused(g, CanCloseLineUp(g.Saves)); }

void FillVacantPositions(SaveData& s) {
    for (int n = 1; n <= kLineUpPositions; ++n) {
        if (!PositionVacant(s, n)) continue;
        // The bench is read afresh for each position, because Assign has just taken the previous
        // first player off it. Once the bench is empty, the remaining positions stay vacant.
        const BenchList bench = BenchPlayers(s);
        if (bench.count == 0) return;
        Assign(s, bench.playerSlots[0], n);
    }
}

}  // namespace rm
