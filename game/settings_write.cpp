/*
 * Writes the settings file; only a run's first failure is shown, and SettingsFailureTold keeps
 * later failures silent.
 */
#include "game/settings_write.h"

namespace rm {

bool WriteSettings(Game& g, const SaveFiles& files) {
    if (files.WriteSettings(g.SystemSaves)) return true;
    if (!g.SettingsFailureTold) {
        g.SettingsFailureTold = true;
        g.ShowMessage(kSettingsNotWritten, {}, 12);
    }
    return false;
}

}  // namespace rm
