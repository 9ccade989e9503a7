#include "game/leave_game.h"

#include "core/slot_writer.h"
#include "game/settings_write.h"

namespace rm {

Verdict CanLeaveGame(const SaveData& s, bool clockRunning) {
    if (!s.TeamName.empty() && clockRunning) return Refusal{kStopClockFirst, RM_TEXT("game", "ゲーム進行中"), 12};
    return std::nullopt;
}

bool LeaveGame(Game& g, const SaveFiles& files, bool clockRunning) {
    WriteSettings(g, files);
    if (Refused(g, CanLeaveGame(g.Saves, clockRunning))) return false;
    const bool named = !g.Saves.TeamName.empty();
    if (named && !g.AskYesNo(kSaveQuestion, {}, 12)) return false;
    // A week's save still under way would otherwise land after this one and
    // put the slot back a week (or bring back a team just erased). What the
    // week's saves came to no longer matters: this save speaks for the slot.
    if (g.slotWriter) {
        g.slotWriter->Settle();
        g.slotWriter->TakeFinished();
    }
    const bool saved = files.WriteSlot(g.SystemSaves.GameNumber, g.Saves, g.difficulty);
    // A failure just told counts as the week's failure told.
    g.WeekSaveFailureTold = !saved && named;
    // An erased team that cannot be written leaves all the same: the slot
    // keeps the old game, which is less than was asked but loses nothing.
    if (!saved && named) {
        g.ShowMessage(kSaveFailed, {}, 12);
        return false;
    }
    return true;
}

bool SaveUnasked(Game& g, const SaveFiles& files, bool inPlay) {
    const bool settings = files.WriteSettings(g.SystemSaves);
    if (!inPlay) return settings;
    if (g.slotWriter) {
        g.slotWriter->Settle();
        g.slotWriter->TakeFinished();
    }
    return files.WriteSlot(g.SystemSaves.GameNumber, g.Saves) && settings;
}

bool EraseTeam(Game& g) {
    if (!g.AskBeforeDestroying(kEraseTeamQuestion, {}, 12)) return false;
    g.Saves.TeamName.clear();
    return true;
}

}  // namespace rm
