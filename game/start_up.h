// What the program does before its first window: it takes the data folder for
// the run, so that a second copy of the game cannot save over the first, and
// clears away the temporary files a killed run left there.
#pragma once

#include <optional>

#include "core/data_lock.h"
#include "core/save_files.h"
#include "core/screen.h"

namespace rm {

inline constexpr const char* kAlreadyRunningText =
    "Rallymoorはすでに起動しています。\r\n先に起動したゲームを使ってください。";

// The lock to hold for the whole run, or nothing when another copy holds the
// folder: the player has been told, and no file was touched.
std::optional<DataFolderLock> ClaimDataFolder(const SaveFiles& files, Screen& screen);

}  // namespace rm
