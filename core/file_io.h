// Reading and replacing files so that an odd file can neither hang nor exhaust
// the program, and a crash or a second writer never leaves a file half-written.
// The game's save files and rallymoor-save both go through here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace rm {

enum class FileReadStatus {
    kRead,        // a regular file, read whole
    kMissing,     // nothing at that path
    kNotRegular,  // a folder, a pipe, a device, a socket: never read
    kTooLarge,    // more bytes than the reader's limit
    kUnreadable,  // it is there but could not be read (permissions, an I/O error)
};

struct FileRead {
    FileReadStatus status = FileReadStatus::kMissing;
    std::string bytes;  // only for kRead
    int error = 0;      // errno, for kUnreadable
};

// Opens without blocking (a pipe would wait for a writer forever), checks that
// the file is regular, and stops once more than `limit` bytes are there.
FileRead ReadFileLimited(const std::filesystem::path& path, size_t limit);

// How WriteFileAtomically treats what it finds at the path.
enum class WriteTarget {
    // A regular file is replaced (a new one created); a symbolic link is
    // followed and its target replaced there; a device or a pipe is written
    // into as it is; anything else is refused. What the path names is never
    // swapped for a file of ours.
    kFollow,
    // Whatever file is at the path gives way to a regular file: for a slot
    // the player asked to erase or restore when it cannot be read as one.
    kReplaceEntry,
};

// Writes exactly `bytes`, or leaves the file as it was. The bytes go to a
// temporary file of this write's own beside the file replaced (created
// exclusively, so two writers never share one), are flushed to disk, take the
// file's place by rename, and the folder is flushed so the rename survives a
// power cut. An existing file keeps its permissions, plus read and write for
// its owner so the program can always read back what it wrote; a new file
// gets the permissions the umask allows. The temporary is removed on any
// failure. A pipe nobody reads is an error, never a wait.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    WriteTarget target = WriteTarget::kFollow);

// The errors of WriteFileAtomically that no errno names.
enum class WriteRefusal {
    kNotAFileToWrite = 1,  // a socket or another kind of file that holds no bytes
    kPipeWithoutReader,
    kLinkLeadsNowhere,  // a link whose target has no name to replace (a deleted file)
};
std::error_code make_error_code(WriteRefusal);

// Removes the file (a missing one is no failure) and flushes the folder.
std::error_code RemoveFileDurably(const std::filesystem::path& path);

// The temporary files WriteFileAtomically uses for `target` are named
// "<target>.tmp-..."; a run killed mid-write leaves one behind. "<target>.tmp"
// alone is the name older builds used.
bool IsTemporaryOf(std::string_view fileName, std::string_view target);

}  // namespace rm
