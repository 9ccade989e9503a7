/*
 * Builds the eight visible rows of the list shared by the player list and the dismissal list, and
 * carries out dismissal and the position switch. The window's whole state is PlayerListState, and
 * the selected slot is always scroll plus row, so the two must change together as ScrollPlayerList
 * does. Dismissal and the position switch each check their Verdict, ask the user, and only then
 * write Saves; a dismissal also resets the state.
 */
#include "players/player_list.h"

#include <algorithm>

#include "core/money.h"

namespace rm {

namespace {

// A slot holds a player when its first name number is non-zero. Out-of-range slots count as empty,
// so callers may pass scroll plus row without checking it.
bool Occupied(const SaveData& s, int slot) {
    return slot >= 0 && slot < kMaxPlayers && s.Players[slot].NameNum[0] != 0;
}

}  // namespace

// Example: 11 players with 8 rows give a maximum of 3, so the last row can show slot 10; 8 players
// or fewer give 0.
int PlayerListScrollMax(const SaveData& s) {
    const int n = CountPlayers(s);
    return n > kPlayerListRows ? n - kPlayerListRows : 0;
}

bool PlayerListScrollEnabled(const SaveData& s) { return CountPlayers(s) > kPlayerListRows; }

std::array<PlayerListRow, kPlayerListRows> PlayerListRows(const SaveData& s, const PlayerListState& st) {
    std::array<PlayerListRow, kPlayerListRows> rows;
    for (int r = 0; r < kPlayerListRows; ++r) {
        const int slot = st.scroll + r;
        // A row past the last player keeps its default, unoccupied value.
        if (!Occupied(s, slot)) continue;
        const TennisPlayer& p = s.Players[slot];
        PlayerListRow& row = rows[r];
        row.occupied = true;
        row.name = Text::Value(PlayerName(p));
        row.age = Text::Value(PlayerAge(s, slot));
        row.salary = Text::Value(Money{p.PaySlary});
        row.type = PositionName(p.Point[kPosition]);
        row.typeColour = PositionColour(p.Point[kPosition]);
        // Any position value other than a net player's reads as a baseline player, whose fifth
        // column is the shot.
        const int own = p.Point[kPosition] == kNetPlayer ? kVolley : kShot;
        const std::array<int, 5> shown{kStamina, kPower, kTechnique, kAgility, own};
        for (size_t k = 0; k < shown.size(); ++k) {
            row.grades[k] = SkillGrade(p.Point[shown[k]]);
            row.gradeColours[k] = GradeColor(row.grades[k]);
        }
    }
    return rows;
}

Text PlayerListCaption(const SaveData& s) {
    return Text(RM_TEXT("players", "全選手合計年俸は%1です。"), Money{MoneyInRange(PlayersSalaryTotal(s))});
}

void ScrollPlayerList(const SaveData& s, PlayerListState& st, int value) {
    value = std::clamp(value, 0, PlayerListScrollMax(s));
    // Example: scroll 0 and row 5, moved to 3, give row 2, which is still slot 5. From row 1, the
    // same move gives -1, clamped to row 0, so the highlight lands on the first visible player.
    st.row = std::clamp(st.row - (value - st.scroll), 0, kPlayerListRows - 1);
    st.scroll = value;
}

bool SelectPlayerListRow(const SaveData& s, PlayerListState& st, int row) {
    if (row < 0 || row >= kPlayerListRows || !Occupied(s, st.scroll + row)) return false;
    st.row = row;
    return true;
}

int SelectedPlayerSlot(const PlayerListState& st) { return st.scroll + st.row; }

Verdict CanDismissPlayer(const SaveData& s, int slot) {
    if (CountPlayers(s) <= kSmallestTeam) return Greyed(RM_TEXT("players", "選手が5人以下です"));
    if (!Occupied(s, slot)) return Greyed(RM_TEXT("players", "選手を選んでください"));
    return std::nullopt;
}

bool DismissPlayer(Game& g, PlayerListState& st) {
    const int slot = SelectedPlayerSlot(st);
    // A greyed verdict stops the dismissal before the question is asked.
    if (Refused(g, CanDismissPlayer(g.Saves, slot))) return false;
    if (!g.AskBeforeDestroying(Text(RM_TEXT("players", "%1さんを\r\n解雇しますか？"), PlayerName(g.Saves, slot)),
                               RM_TEXT("players", "解雇の確認"), 14))
        return false;
    SaveData& s = g.Saves;
    const int n = CountPlayers(s);
    // Example: with 6 players and slot 2 dismissed, slots 3..5 move to 2..4 and slot 5 is blanked.
    // This keeps the team packed from slot 0 with a blank last slot.
    for (int k = slot; k < n - 1; ++k) s.Players[k] = s.Players[k + 1];
    s.Players[n - 1] = TennisPlayer{};
    // The old scroll value may exceed the smaller list's maximum, so the state starts over at
    // scroll 0, row 0.
    st = PlayerListState{};
    return true;
}

Verdict CanChangePosition(const SaveData& s, int slot) {
    if (!Occupied(s, slot)) return Greyed(RM_TEXT("players", "選手を選んでください"));
    return std::nullopt;
}

bool ChangePosition(Game& g, const PlayerListState& st) {
    const int slot = SelectedPlayerSlot(st);
    if (Refused(g, CanChangePosition(g.Saves, slot))) return false;
    if (!g.AskYesNo(Text(RM_TEXT("players", "%1さんの\r\nポジションを変更しますか？"), PlayerName(g.Saves, slot)), {},
                    12))
        return false;
    // Any value other than a net player's reads as a baseline player, so the
    // change always lands on one of the two.
    int16_t& position = g.Saves.Players[slot].Point[kPosition];
    position = position == kNetPlayer ? 0 : kNetPlayer;
    return true;
}

}  // namespace rm
