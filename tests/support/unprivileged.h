// Tests run as root on the build machine, and root reads and writes through
// any permission. These run a check as a user who does not, and make a folder
// that even root cannot write.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace rm::test {

inline constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as the unprivileged user nobody when this
// test runs as root; returns whether the body returned true.
inline bool AsUnprivileged(const std::function<bool()>& body) {
    if (::geteuid() != 0) return body();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool ok = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && body();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Makes a folder read-only, or writable again: for root by the immutable flag
// (which root too must obey), for anyone else by its permissions. False when
// the file system keeps no such flag.
inline bool SetFolderReadOnly(const std::filesystem::path& dir, bool readOnly) {
    if (::geteuid() != 0) return ::chmod(dir.c_str(), readOnly ? 0555 : 0755) == 0;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

}  // namespace rm::test
