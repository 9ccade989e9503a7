#include "core/data_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rm {

namespace fs = std::filesystem;

fs::path DataFolderLock::LockPath(const fs::path& dataDir) { return dataDir / "Rallymoor.lock"; }

DataFolderLock::DataFolderLock(const fs::path& dataDir) : DataFolderLock(dataDir, true) {}

DataFolderLock DataFolderLock::IfPresent(const fs::path& dataDir) { return DataFolderLock(dataDir, false); }

DataFolderLock::DataFolderLock(const fs::path& dataDir, bool create) { Take(dataDir, create); }

void DataFolderLock::Take(const fs::path& dataDir, bool create) {
    if (create) {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
    }
    const fs::path path = LockPath(dataDir);
    // Never following a link, and never waiting: a pipe in the lock's place
    // opens at once with O_NONBLOCK and is then turned down as no file.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (create) fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd_ < 0) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            state_ = create ? State::kFolderNotWritable : State::kNoLockFile;
            return;
        }
        if (S_ISLNK(st.st_mode)) return Break(Problem::kLink);
        if (!S_ISREG(st.st_mode)) return Break(Problem::kNotAFile);
        // flock works on a descriptor opened for reading too, so a lock file
        // this user may only read (another user's, or in a read-only folder)
        // still serves.
        fd_ = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd_ < 0) {
            const int err = errno;
            return Break(err == EACCES || err == EPERM ? Problem::kNoPermission : Problem::kCannotOpen, err);
        }
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Break(Problem::kNotAFile);
    int r;
    do r = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::kHeld;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::kHeldElsewhere;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    Break(Problem::kCannotLock, errno);
}

void DataFolderLock::Break(Problem problem, int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::kBroken;
    problem_ = problem;
    error_ = error;
}

DataFolderLock::~DataFolderLock() {
    // The lock file stays: removing it could let a third copy lock a new file
    // while a second still waits on the old one.
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), problem_(other.problem_), error_(other.error_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
        problem_ = other.problem_;
        error_ = other.error_;
    }
    return *this;
}

}  // namespace rm
