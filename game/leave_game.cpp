#include "game/leave_game.h"

#include "game/settings_write.h"

namespace rm {

Verdict CanLeaveGame(const SaveData& s, bool clockRunning) {
    if (!s.TeamName.empty() && clockRunning) return Refusal{kStopClockFirst, "ゲーム進行中", 12};
    return std::nullopt;
}

bool LeaveGame(Game& g, const SaveFiles& files, bool clockRunning) {
    WriteSettings(g, files);
    if (Refused(g, CanLeaveGame(g.Saves, clockRunning))) return false;
    const bool named = !g.Saves.TeamName.empty();
    if (named && !g.AskYesNo(kSaveQuestion, "", 12)) return false;
    // An erased team that cannot be written leaves all the same: the slot
    // keeps the old game, which is less than was asked but loses nothing.
    if (!files.WriteSlot(g.SystemSaves.GameNumber, g.Saves) && named) {
        g.ShowMessage(kSaveFailed, "", 12);
        return false;
    }
    return true;
}

bool EraseTeam(Game& g) {
    if (!g.AskYesNo(kEraseTeamQuestion, "", 12)) return false;
    g.Saves.TeamName.clear();
    return true;
}

}  // namespace rm
