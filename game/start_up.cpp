#include "game/start_up.h"

namespace rm {

std::optional<DataFolderLock> ClaimDataFolder(const SaveFiles& files, Screen& screen) {
    DataFolderLock lock(files.Dir());
    if (lock.state() == DataFolderLock::State::kHeldElsewhere) {
        screen.ShowMessage(kAlreadyRunningText, "", 12);
        return std::nullopt;
    }
    // A temporary belongs to a write in progress only while its program runs;
    // holding the folder, no other program of ours can be writing.
    if (lock.state() == DataFolderLock::State::kHeld) files.RemoveStrayTemporaries();
    return lock;
}

}  // namespace rm
