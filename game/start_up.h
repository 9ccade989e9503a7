// What the program does before its first window: it settles the data folder
// for the run (telling the player when it is not the expected one, or when no
// folder can hold a save), takes it, so that a second copy of the game cannot
// save over the first, and clears away the temporary files a killed run left
// there.
#pragma once

#include <optional>
#include <string>

#include "core/data_lock.h"
#include "core/screen.h"
#include "game/data_location.h"

namespace rm {

inline constexpr TextKey kAlreadyRunningText =
    RM_TEXT("game", "Rallymoorはすでに起動しています。\r\n先に起動したゲームを使ってください。");

// The lock to hold for the whole run, or nothing when the game must not
// start: another copy holds the folder, the lock file cannot serve, or no
// folder can be written. The player has been told (one message for each
// cause), and no file was touched.
std::optional<DataFolderLock> ClaimDataFolder(const DataFolder& folder, Screen& screen);

// The messages of ClaimDataFolder.
Text PassedOverText(const DataFolder& folder);
Text NothingWritableText(const DataFolder& folder);
Text LockNotTakenText(DataFolderLock::Problem problem, const std::filesystem::path& lockPath);

}  // namespace rm
