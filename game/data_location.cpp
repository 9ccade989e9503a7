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

DataFolder PrepareDataFolder(const DataLocationInputs& in) {
    namespace fs = std::filesystem;
    const fs::path beside = in.programDir / "Data";
    DataFolder f;
    f.dir = ChooseDataFolder(in);
    std::error_code ec;
    fs::create_directories(f.dir, ec);
    // A program folder that said it could be written and then could not make
    // Data/ (a full disk) is no place for saves either.
    if (f.dir == beside && !FolderIsWritable(beside)) {
        f.dir = in.userDataDir / "Data";
        fs::create_directories(f.dir, ec);
    }
    // An install without a Data/ of its own keeps its saves with the player
    // by design; anywhere else the player expects them beside the program.
    const bool besideExpected = !in.installed || fs::exists(fs::symlink_status(beside, ec));
    if (f.dir != beside && besideExpected) f.passedOver = beside;
    f.writable = FolderIsWritable(f.dir);
    return f;
}

}  // namespace rm
