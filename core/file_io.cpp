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

// The file a write replaces: the temporary beside it takes its name.
std::error_code ReplaceByRename(const fs::path& path, std::string_view bytes) {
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

// A device or a pipe takes the bytes as they come; there is no file to
// replace, and replacing the node would break it for everyone else.
std::error_code WriteInto(const fs::path& path, std::string_view bytes) {
    // Without O_NONBLOCK a pipe nobody reads would hold the open forever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENXIO) return LastError();
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode) ? make_error_code(WriteRefusal::kPipeWithoutReader)
                                                                        : LastError();
    }
    std::error_code ec;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ec = LastError();
    } else if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISBLK(st.st_mode)) {
        ec = make_error_code(WriteRefusal::kNotAFileToWrite);  // swapped for a file since we looked
    } else {
        // A slow reader is waited for, as any writer to a pipe would.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!WriteAll(fd, bytes.data(), bytes.size())) ec = LastError();
        // Pipes and most devices keep nothing to flush (EINVAL); a disk does.
        else if (::fsync(fd) != 0 && errno != EINVAL) ec = LastError();
    }
    if (::close(fd) != 0 && !ec) ec = LastError();
    return ec;
}

// Where a chain of symbolic links ends: the first name that is no link (or
// is not there). The path itself when it is no link.
std::error_code LinkEnd(fs::path path, fs::path& end) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) return LastError();
            end = path;
            return {};
        }
        if (!S_ISLNK(st.st_mode)) {
            end = path;
            return {};
        }
        std::error_code ec;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return ec;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return {ELOOP, std::generic_category()};
}

class WriteRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "rallymoor write"; }
    std::string message(int code) const override {
        switch (static_cast<WriteRefusal>(code)) {
            case WriteRefusal::kNotAFileToWrite:
                return "not a regular file, a device or a pipe";
            case WriteRefusal::kPipeWithoutReader:
                return "a pipe that nothing reads";
            case WriteRefusal::kLinkLeadsNowhere:
                return "the link leads to a file that has no name to replace";
        }
        return "refused";
    }
};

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

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes, WriteTarget target) {
    if (target == WriteTarget::kReplaceEntry) return ReplaceByRename(path, bytes);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return LastError();  // a loop of links, a folder we may not enter
        // Nothing there, or a link to nothing: the file is made where the links end.
        fs::path end;
        if (const std::error_code ec = LinkEnd(path, end)) return ec;
        return ReplaceByRename(end, bytes);
    }
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return WriteInto(path, bytes);
    if (S_ISDIR(st.st_mode)) return {EISDIR, std::generic_category()};
    if (!S_ISREG(st.st_mode)) return make_error_code(WriteRefusal::kNotAFileToWrite);
    fs::path end;
    if (const std::error_code ec = LinkEnd(path, end)) return ec;
    // The links of /proc/self/fd (and so /dev/stdout) can lead to a file that
    // has no name left ("/tmp/out (deleted)"); no file is made under that name.
    struct stat named {};
    if (::lstat(end.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return make_error_code(WriteRefusal::kLinkLeadsNowhere);
    return ReplaceByRename(end, bytes);
}

std::error_code make_error_code(WriteRefusal r) {
    static const WriteRefusalCategory category;
    return {static_cast<int>(r), category};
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
