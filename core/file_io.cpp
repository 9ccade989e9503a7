#include "core/file_io.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rm {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// A new temporary beside `path`, opened for writing; -1 with errno set when
// none can be made.
int CreateTemporary(const fs::path& path, std::string& name) {
    // The process id keeps two programs apart, the counter two writes of one
    // program; O_EXCL settles whatever still collides (a crashed run's leftover).
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        name = path.string() + std::string(kTemporaryMark) + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(counter.fetch_add(1));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& path) {
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

}  // namespace

FileRead ReadFileLimited(const fs::path& path, size_t limit) {
    FileRead r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (err == ENOENT) {
            r.status = FileReadStatus::kMissing;
        } else if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            r.status = FileReadStatus::kNotRegular;  // a socket, or a pipe nobody may open
        } else {
            r.status = FileReadStatus::kUnreadable;
            r.error = err;
        }
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = FileReadStatus::kUnreadable;
        r.error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        r.status = FileReadStatus::kNotRegular;
    } else if (static_cast<uintmax_t>(st.st_size) > limit) {
        r.status = FileReadStatus::kTooLarge;
    } else {
        r.status = FileReadStatus::kRead;
        r.bytes.reserve(static_cast<size_t>(st.st_size));
        // The size can change while reading; the limit holds whatever it grows to.
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                r = FileRead{FileReadStatus::kUnreadable, {}, errno};
                break;
            }
            if (n == 0) break;
            if (r.bytes.size() + static_cast<size_t>(n) > limit) {
                r = FileRead{FileReadStatus::kTooLarge, {}, 0};
                break;
            }
            r.bytes.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return r;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::string tmp;
    const int fd = CreateTemporary(path, tmp);
    if (fd < 0) return LastError();

    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, (old.st_mode & 0777) | S_IRUSR | S_IWUSR);

    std::error_code ec;
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) ec = LastError();
    if (::close(fd) != 0 && !ec) ec = LastError();
    if (!ec && std::rename(tmp.c_str(), path.c_str()) != 0) ec = LastError();
    if (ec) {
        ::unlink(tmp.c_str());
        return ec;
    }
    SyncFolder(path);
    return {};
}

std::error_code RemoveFileDurably(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) return errno == ENOENT ? std::error_code() : LastError();
    SyncFolder(path);
    return {};
}

bool IsTemporaryOf(std::string_view fileName, std::string_view target) {
    if (fileName.substr(0, target.size()) != target) return false;
    const std::string_view rest = fileName.substr(target.size());
    if (rest.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
    const std::string_view tail = rest.substr(kTemporaryMark.size());
    return tail.empty() || tail.front() == '-';
}

}  // namespace rm
