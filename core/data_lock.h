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
        kFolderNotWritable,  // no lock file, and none can be made: nothing can be
                             // saved in the folder either
        kNoLockFile,     // no game has locked the folder yet (IfPresent only)
        kBroken,         // the lock file is there but cannot serve: see problem()
    };
    // Why a lock file cannot serve. The file is never followed, read or
    // written: removing it is the player's decision.
    enum class Problem {
        kNone,
        kLink,          // a symbolic link: whoever follows it could lock another file
        kNotAFile,      // a folder, a pipe (whose opening could wait forever), a device
        kNoPermission,  // this user may not open it (another user's file)
        kCannotOpen,    // opening failed otherwise
        kCannotLock,    // opened, but the file system refuses the lock
    };

    // The game's lock: tries once, without waiting; creates the folder and the
    // lock file when they are missing.
    explicit DataFolderLock(const std::filesystem::path& dataDir);
    // A tool's: takes the lock only where a game has made its lock file, so
    // that no game starts in the middle of the tool's write; creates nothing.
    static DataFolderLock IfPresent(const std::filesystem::path& dataDir);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    Problem problem() const { return problem_; }
    int error() const { return error_; }  // errno for kCannotOpen and kCannotLock

    static std::filesystem::path LockPath(const std::filesystem::path& dataDir);

private:
    DataFolderLock(const std::filesystem::path& dataDir, bool create);
    void Take(const std::filesystem::path& dataDir, bool create);
    void Break(Problem problem, int error = 0);

    int fd_ = -1;
    State state_ = State::kBroken;
    Problem problem_ = Problem::kNone;
    int error_ = 0;
};

}  // namespace rm
