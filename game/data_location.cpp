#include "game/data_location.h"

#include <unistd.h>

#include <system_error>

namespace rm {

bool FolderIsWritable(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path ChooseDataFolder(const DataLocationInputs& in) {
    const std::filesystem::path beside = in.programDir / "Data";
    // A Data/ the player already has beside the program wins: saves never
    // seem to vanish because the game was moved into an install tree.
    if (FolderIsWritable(beside)) return beside;
    std::error_code ec;
    if (!in.installed && !std::filesystem::exists(beside, ec) && FolderIsWritable(in.programDir)) return beside;
    return in.userDataDir / "Data";
}

}  // namespace rm
