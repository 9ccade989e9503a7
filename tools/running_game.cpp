#include "tools/running_game.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace rm::tools {

namespace {

// Where a write to `file` lands. A link whose file does not exist yet still
// leads there (the write creates it), which weakly_canonical alone does not see.
std::filesystem::path WhereLinksLead(std::filesystem::path p, std::error_code& ec) {
    namespace fs = std::filesystem;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return fs::weakly_canonical(p, ec);
}

}  // namespace

bool ClaimFolders(const std::vector<std::string>& files, std::vector<DataFolderLock>& held, std::string& why) {
    namespace fs = std::filesystem;
    // Each folder once: a second lock of the same folder would wait for the first.
    std::vector<std::pair<std::string, fs::path>> folders;
    auto add = [&](const std::string& file, const fs::path& folder) {
        std::error_code ec;
        for (const auto& [_, known] : folders)
            if (known == folder || fs::equivalent(known, folder, ec)) return;
        folders.emplace_back(file, folder);
    };
    for (const std::string& file : files) {
        std::error_code ec;
        if (const fs::path named = fs::absolute(file, ec).parent_path(); !ec) add(file, named);
        if (const fs::path linked = WhereLinksLead(file, ec).parent_path(); !ec) add(file, linked);
    }
    for (const auto& [file, folder] : folders) {
        DataFolderLock lock = DataFolderLock::IfPresent(folder);
        if (lock.state() == DataFolderLock::State::kHeldElsewhere) {
            why = file + ": a running game uses " + folder.string() + " (" + DataFolderLock::LockPath(folder).string() +
                  " is locked); quit the game first";
            return false;
        }
        held.push_back(std::move(lock));
    }
    return true;
}

}  // namespace rm::tools
