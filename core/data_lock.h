// One copy of the game per data folder. The lock is taken at start-up and held
// for the whole run; the kernel lets go of it when the process ends, however
// it ends, so a crashed copy never keeps the next one out.
#pragma once

#include <filesystem>

namespace rm {

class DataFolderLock {
public:
    enum class State {
        kHeld,           // this process has the folder
        kHeldElsewhere,  // another process has it
        kUnavailable,    // no lock file can be made (a read-only folder): nothing
                         // can be saved there either, so no second writer can harm it
    };

    // Tries once, without waiting; creates the folder when it is missing.
    explicit DataFolderLock(const std::filesystem::path& dataDir);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

    static std::filesystem::path LockPath(const std::filesystem::path& dataDir);

private:
    int fd_ = -1;
    State state_ = State::kUnavailable;
};

}  // namespace rm
