#include "core/data_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace rm {

namespace fs = std::filesystem;

fs::path DataFolderLock::LockPath(const fs::path& dataDir) { return dataDir / "Rallymoor.lock"; }

DataFolderLock::DataFolderLock(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const fs::path path = LockPath(dataDir);
    // flock works on a descriptor opened for reading too, so a lock file left
    // read-only still serves.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) return;
    int r;
    do r = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::kHeld;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::kHeldElsewhere : State::kUnavailable;
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    // The lock file stays: removing it could let a third copy lock a new file
    // while a second still waits on the old one.
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
    }
    return *this;
}

}  // namespace rm
