// Leaving a running game: the frame's close request, saving into the slot,
// and erasing the team.
#pragma once

#include <optional>

#include "core/refusal.h"
#include "core/save_files.h"

namespace rm {

inline constexpr TextKey kStopClockFirst = RM_TEXT("game", "時計が止まってから終了してください。");
inline constexpr TextKey kSaveQuestion = RM_TEXT("game", "保存して終了しますか？");
inline constexpr TextKey kSaveFailed =
    RM_TEXT("game", "セーブできませんでした。\r\nディスクの空きなどを確かめてから\r\nもう一度終了してください。");
inline constexpr TextKey kEraseTeamQuestion = RM_TEXT("game", "このチームを消しますか？");

// A named team's game may be left only while the clock stands; a game whose
// team was erased (or ended) always goes.
Verdict CanLeaveGame(const SaveData& s, bool clockRunning);

// The frame's close request, after it has stored its size in the settings:
// writes the settings (refused or not), then asks, then saves the game into
// its slot. True when the frame may close; false when the game goes on
// (refused, answered no, or the game could not be written and would be lost).
bool LeaveGame(Game& g, const SaveFiles& files, bool clockRunning);

// The desktop is going away (a logout, a shutdown, a signal): the settings
// and, with a game in play, its slot are saved as the close saves them, but
// without a question and without a message, since no one is left to answer
// one. True when everything asked for was written.
bool SaveUnasked(Game& g, const SaveFiles& files, bool inPlay);

// "このチームを消す": asks; on yes the team name is emptied, so that the close
// that follows saves the slot as free. True when erased.
bool EraseTeam(Game& g);

}  // namespace rm
