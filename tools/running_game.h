// A running game saves over whatever is written into its Data folder, unseen:
// its next save keeps the foreign record as the slot's backup. The tools that
// write files refuse a folder a game holds.
#pragma once

#include <string>
#include <vector>

#include "core/data_lock.h"

namespace rm::tools {

// Takes the lock of each folder the files lie in (by their names, and where
// their links lead) where a game has made its lock file, so that no game
// starts in the middle of the writes; held until `held` goes. False, with
// `why` in one line, when a running game holds one of them.
bool ClaimFolders(const std::vector<std::string>& files, std::vector<DataFolderLock>& held, std::string& why);

}  // namespace rm::tools
