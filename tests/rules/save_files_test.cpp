// The save files against odd paths, a second writer, a second copy of the
// game and a crash mid-write.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data_lock.h"
#include "core/file_io.h"
#include "core/save_codec.h"
#include "core/save_files.h"
#include "game/new_game.h"
#include "game/save_check.h"
#include "game/start_up.h"
#include "scripted_screen.h"
#include "support/unprivileged.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

using test::AsUnprivileged;
using test::kNobody;

// Builds the record of a freshly started game for the given seed, with both names replaced, so
// each write stores a full save.
SaveData Team(const std::string& name, uint64_t seed = 3) {
    SilentScreen quiet;
    Game g(quiet, seed);
    NewGame(g);
    g.Saves.TeamName = name;
    g.Saves.YourName = "監督";
    return g.Saves;
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string Get(const fs::path& p) { return ReadFileBytes(p); }

// Returns only the permission bits; when stat fails the zeroed struct gives 0.
mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// Sorted so the listing compares equal whatever order the directory returns.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveFileSafety : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rallymoor_saves_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Gives the owner back full rights on the folder first so removal can enter it, whatever a
    // test changed; errors are ignored so cleanup cannot fail a test.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(SaveFileSafety, OnlyRegularFilesWithinTheLimitAreRead) {
    Put(dir / "small", "abc");
    Put(dir / "limit", std::string(100, 'x'));
    Put(dir / "over", std::string(101, 'x'));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "loop2", dir / "loop1");
    // Two links naming each other form a cycle that can never resolve to a file.
    fs::create_symlink(dir / "loop1", dir / "loop2");

    const struct {
        const char* name;
        FileReadStatus status;
        size_t size;
    } cases[] = {
        {"small", FileReadStatus::kRead, 3},
        {"limit", FileReadStatus::kRead, 100},
        {"over", FileReadStatus::kTooLarge, 0},
        {"fifo", FileReadStatus::kNotRegular, 0},  // would wait for a writer forever
        {"folder", FileReadStatus::kNotRegular, 0},
        {"zero", FileReadStatus::kNotRegular, 0},  // would read until memory runs out
        {"missing", FileReadStatus::kMissing, 0},
        {"loop1", FileReadStatus::kUnreadable, 0},
    };
    // Each kind of path is read with a 100-byte limit: exactly 100 bytes is still read, one byte
    // more is refused, and every refusal returns no bytes.
    for (const auto& c : cases) {
        const FileRead r = ReadFileLimited(dir / c.name, 100);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.bytes.size(), c.size) << c.name;
    }
}

TEST_F(SaveFileSafety, OddSlotFilesAreNeitherReadNorWrittenOver) {
    SaveFiles files(dir);
    // Each slot becomes a different file the reader must refuse: a FIFO, a link to an endless
    // device, a file one byte over the limit and a link to itself.
    ASSERT_EQ(::mkfifo(files.SlotPath(0).c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", files.SlotPath(1));
    Put(files.SlotPath(2), std::string(kLargestDataFile + 1, '\0'));
    fs::create_symlink(dir / "Save3.Vexo", files.SlotPath(3));  // a link to itself

    const FileReadStatus expected[] = {FileReadStatus::kNotRegular, FileReadStatus::kNotRegular,
                                       FileReadStatus::kTooLarge, FileReadStatus::kUnreadable};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(files.ReadSlotFile(n).status, expected[n]) << n;
        EXPECT_TRUE(files.ReadSlot(n).TeamName.empty());
        // A slot that could not be read is refused for writing too, even with a full record to
        // store.
        EXPECT_FALSE(files.WriteSlot(n, Team("テニス部"))) << n;
    }
    EXPECT_TRUE(fs::is_fifo(files.SlotPath(0)));
    EXPECT_TRUE(fs::is_symlink(files.SlotPath(1)));
    EXPECT_EQ(fs::file_size(files.SlotPath(2)), kLargestDataFile + 1);
    EXPECT_TRUE(fs::is_symlink(files.SlotPath(3)));
    // The refused writes left no temporary or backup beside the slots.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"Save0.Vexo", "Save1.Vexo", "Save2.Vexo", "Save3.Vexo"}));

    // Erasing is the player's choice: what could not be read is replaced.
    for (int n : {0, 1, 2}) {
        // Slot 3, the self-link, is not erased here; each of the other three becomes a readable
        // empty record of kEmptySaveSize bytes.
        ASSERT_TRUE(files.EraseSlot(n)) << n;
        EXPECT_EQ(files.ReadSlotFile(n).status, FileReadStatus::kRead);
        EXPECT_EQ(fs::file_size(files.SlotPath(n)), kEmptySaveSize);
    }
}

TEST_F(SaveFileSafety, AnUnreadableSlotIsNeverWrittenOver) {
    SaveFiles files(dir);
    ASSERT_TRUE(files.WriteSlot(0, Team("テニス部")));
    const std::string before = Get(files.SlotPath(0));
    fs::permissions(files.SlotPath(0), fs::perms::none);
    // Only the file is closed to the player; the folder stays writable.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    }
    EXPECT_TRUE(AsUnprivileged([&] {
        const SlotFile f = files.ReadSlotFile(0);
        // The read must fail with EACCES and an empty record, and the write that follows must be
        // refused.
        return f.status == FileReadStatus::kUnreadable && f.error == EACCES && f.record.TeamName.empty() &&
               !files.WriteSlot(0, Team("新しい部"));
    }));
    EXPECT_EQ(Get(files.SlotPath(0)), before);
    EXPECT_EQ(ModeOf(files.SlotPath(0)), 0u);
}

TEST_F(SaveFileSafety, TwoWritersNeverLeaveABrokenSlot) {
    SaveFiles files(dir);
    // Names of different lengths, so that a cut or a mix of the two would show.
    const SaveData records[2] = {Team("一号", 1), Team("二号のとても長いチーム名", 2)};
    const std::string bytes[2] = {EncodeSave(records[0]), EncodeSave(records[1])};
    ASSERT_TRUE(files.WriteSlot(0, records[0]));

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        // Each child inherits `files` and rewrites slot 0 with its own record 150 times, exiting
        // with 1 if any of those writes failed.
        writers[w] = ::fork();
        if (writers[w] == 0) {
            bool ok = true;
            for (int i = 0; i < 150; ++i) ok = files.WriteSlot(0, records[w]) && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    int reads = 0, broken = 0, failedWriters = 0;
    // The parent keeps reading until both children are reaped; `running` is recounted from the
    // pids on each pass, and a reaped pid is set to -1 so it is never waited on twice.
    for (int running = 2; running > 0;) {
        const FileRead r = ReadFileLimited(files.SlotPath(0), kLargestDataFile);
        ++reads;
        const SaveData s = DecodeSave(r.bytes);
        // 0 or 1 for the record whose team name matched, -1 when the name is neither.
        const int which = s.TeamName == records[0].TeamName ? 0 : s.TeamName == records[1].TeamName ? 1 : -1;
        // A read is broken if it failed, matched neither name, or does not begin with that
        // record's whole encoding; only that prefix is compared, so bytes past the record's end do
        // not count.
        if (r.status != FileReadStatus::kRead || which < 0 || r.bytes.compare(0, bytes[which].size(), bytes[which]) != 0)
            ++broken;
        running = 0;
        for (pid_t& pid : writers) {
            int status = 0;
            if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                failedWriters += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
                pid = -1;
            }
            running += pid > 0;
        }
    }
    EXPECT_EQ(broken, 0) << "of " << reads << " reads";
    // Each writer's every save went through: none lost its file to the other.
    EXPECT_EQ(failedWriters, 0);
    // Only the slot and its backup remain, so no writer left a temporary behind.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"Save0.Vexo", "Save0.Vexo.bak"}));
    EXPECT_TRUE(IsPlayable(files.ReadBackupFile(0).record));
}

TEST_F(SaveFileSafety, TemporariesAreUniqueAndACrashsLeftoversAreCleared) {
    SaveFiles files(dir);
    // What a killed run leaves: the name older builds used and a new one.
    const fs::path oldStyle = dir / "Save0.Vexo.tmp";
    // A leftover named with this very process's pid.
    const fs::path newStyle = dir / ("SaveData.Vexo.tmp-" + std::to_string(::getpid()) + "-0");
    Put(oldStyle, "half");
    Put(newStyle, "half");
    // A leftover from a backup's write; the names that follow only resemble temporaries and must
    // survive.
    Put(dir / "Save1.Vexo.bak.tmp-99-3", "half");
    // Kept: a different suffix, a base name that is no save file, a slot number past the four
    // slots, and below, a directory bearing a temporary's name.
    for (const char* keep : {"Save0.Vexo.tmpl", "notes.tmp-1", "Save9.Vexo.tmp-1"}) Put(dir / keep, "mine");
    fs::create_directory(dir / "Save2.Vexo.tmp-1");

    // A write never opens someone else's temporary.
    ASSERT_TRUE(files.WriteSlot(0, Team("テニス部")));
    ASSERT_TRUE(files.WriteSettings(SystemData{}));
    EXPECT_EQ(Get(oldStyle), "half");
    EXPECT_EQ(Get(newStyle), "half");

    // Exactly the three leftover regular files are removed; the two writes above added no
    // temporaries of their own.
    EXPECT_EQ(files.RemoveStrayTemporaries(), 3);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"Save0.Vexo", "Save0.Vexo.tmpl", "Save2.Vexo.tmp-1",
                                                    "Save9.Vexo.tmp-1", "SaveData.Vexo", "notes.tmp-1"}));
}

TEST_F(SaveFileSafety, AWriteKeepsTheFilesModeOrLeavesNothing) {
    // Under umask 022 a new file comes out 0644; the old mask is restored below.
    const mode_t mask = ::umask(022);
    const fs::path p = dir / "f";
    // WriteFileAtomically returns an error code, so false means the write went through.
    ASSERT_FALSE(WriteFileAtomically(p, "one"));
    EXPECT_EQ(ModeOf(p), 0644u);
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Replacing an existing file keeps its mode, here 0640.
    ASSERT_FALSE(WriteFileAtomically(p, "two"));
    EXPECT_EQ(ModeOf(p), 0640u);
    // A file the owner could not read is written readable to its owner.
    fs::permissions(p, fs::perms::none);
    ASSERT_FALSE(WriteFileAtomically(p, "three"));
    EXPECT_EQ(ModeOf(p), 0600u);
    EXPECT_EQ(Get(p), "three");
    ::umask(mask);

    // Failures leave no temporary and no file.
    fs::create_directory(dir / "folder");
    // A folder as the target and a path whose parent folder is missing both report an error.
    EXPECT_TRUE(WriteFileAtomically(dir / "folder", "x"));
    EXPECT_TRUE(WriteFileAtomically(dir / "missing" / "f", "x"));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"f", "folder"}));
}

TEST_F(SaveFileSafety, AWriteGoesThroughLinksAndIntoDevicesWithoutReplacingThem) {
    // What a tool may be pointed at: --out /dev/null, /dev/stdout, a link.
    Put(dir / "real", "old");
    fs::create_symlink("real", dir / "link");
    fs::create_directory(dir / "sub");
    fs::create_symlink("b", dir / "a");
    fs::create_symlink(dir / "sub" / "made", dir / "b");  // a chain that ends at nothing yet
    fs::create_symlink("/dev/null", dir / "to-null");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "unread").c_str(), 0644), 0);
    fs::create_symlink("loop", dir / "loop");
    const bool root = ::geteuid() == 0;
    // A copy of the null device, so that a write that replaced it harms nothing.
    if (root) {
        ASSERT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    }
    // Binding a Unix socket puts a socket file at dir/sock, which is not a file that can be
    // written to.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", (dir / "sock").c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    // Opening the read end without blocking gives `fifo` a reader so a write can go through;
    // `unread` is left with none.
    const int reader = ::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    // An empty error means the write went through; each other case names the refusal or the errno
    // it must yield.
    const struct {
        const char* name;
        std::error_code error;
    } cases[] = {
        {"link", {}},
        {"a", {}},
        {"to-null", {}},
        {"fifo", {}},
        {"null", {}},
        {"unread", make_error_code(WriteRefusal::kPipeWithoutReader)},
        {"sub", {EISDIR, std::generic_category()}},
        {"sock", make_error_code(WriteRefusal::kNotAFileToWrite)},
        {"loop", {ELOOP, std::generic_category()}},
    };
    for (const auto& c : cases) {
        // The device copy exists only when running as root.
        if (std::string(c.name) == "null" && !root) continue;
        EXPECT_EQ(WriteFileAtomically(dir / c.name, "saved"), c.error) << c.name;
    }
    EXPECT_EQ(Get(dir / "real"), "saved");
    // The chain a to b to sub/made ended at nothing, and the write created the file at its end.
    EXPECT_EQ(Get(dir / "sub" / "made"), "saved");
    char got[16] = {};
    // The FIFO got all five bytes at once; `got` was zeroed, so it reads back as a C string.
    EXPECT_EQ(::read(reader, got, sizeof got), 5);
    EXPECT_STREQ(got, "saved");
    ::close(reader);
    ::close(sock);
    // Each link is still a link: the writes went through them rather than replacing them.
    for (const char* link : {"link", "a", "b", "to-null", "loop"}) EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_fifo(dir / "unread"));
    EXPECT_TRUE(fs::is_socket(dir / "sock"));
    if (root) {
        EXPECT_TRUE(fs::is_character_file(dir / "null"));
        fs::remove(dir / "null");
    }
    // Nothing left beside any of them.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"a", "b", "fifo", "link", "loop", "real", "sock", "sub",
                                                    "to-null", "unread"}));
}

TEST_F(SaveFileSafety, BackupIsTheGameASaveReplaced) {
    // IsPlayable decides whether the record a write replaces is kept as the backup.
    SaveFiles files(dir, IsPlayable);
    SaveData first = Team("テニス部");
    ASSERT_TRUE(files.WriteSlot(0, first));
    EXPECT_FALSE(fs::exists(files.BackupPath(0)));  // replaced nothing

    SaveData second = first;
    second.Shikin = 2500;
    ASSERT_TRUE(files.WriteSlot(0, second));
    EXPECT_EQ(Get(files.BackupPath(0)), EncodeSave(first));
    // Rewriting identical bytes leaves the backup as it was instead of copying the current record
    // into it.
    ASSERT_TRUE(files.WriteSlot(0, second));  // nothing changed: the step back stays
    EXPECT_EQ(Get(files.BackupPath(0)), EncodeSave(first));

    // A record the game cannot play is no step back.
    SaveData broken = second;
    // The game cannot play this record: it still saves, but once `third` replaces it, it does not
    // become the backup, which stays the `second` it replaced.
    broken.Wilds.DateData = 5000;
    ASSERT_TRUE(files.WriteSlot(0, broken));
    SaveData third = second;
    third.Shikin = 100;
    ASSERT_TRUE(files.WriteSlot(0, third));
    EXPECT_EQ(Get(files.BackupPath(0)), EncodeSave(second));

    // Restoring copies the backup's bytes back; the backup stays.
    ASSERT_TRUE(files.RestoreBackup(0));
    EXPECT_EQ(Get(files.SlotPath(0)), EncodeSave(second));
    EXPECT_TRUE(fs::exists(files.BackupPath(0)));

    // Erasing a team, either way, takes its backup with it.
    ASSERT_TRUE(files.WriteSlot(0, third));
    SaveData erased = third;
    erased.TeamName.clear();
    // An empty team name counts as erasing the team, just as EraseSlot does.
    ASSERT_TRUE(files.WriteSlot(0, erased));
    EXPECT_FALSE(fs::exists(files.BackupPath(0)));
    ASSERT_TRUE(files.WriteSlot(1, first));
    ASSERT_TRUE(files.WriteSlot(1, second));
    ASSERT_TRUE(files.EraseSlot(1));
    EXPECT_FALSE(fs::exists(files.BackupPath(1)));
    EXPECT_FALSE(files.RestoreBackup(1));
}

TEST_F(SaveFileSafety, OneCopyOfTheGamePerFolder) {
    {
        DataFolderLock first(dir / "Data");
        ASSERT_EQ(first.state(), DataFolderLock::State::kHeld);
        // A second lock on the same folder is refused even within the same process, while a
        // different folder locks on its own.
        EXPECT_EQ(DataFolderLock(dir / "Data").state(), DataFolderLock::State::kHeldElsewhere);
        EXPECT_EQ(DataFolderLock(dir / "Other").state(), DataFolderLock::State::kHeld);
    }
    EXPECT_EQ(DataFolderLock(dir / "Data").state(), DataFolderLock::State::kHeld);

    // A copy that dies, however it dies, leaves the folder free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child takes the lock, reports y or n over the pipe, then waits for a signal.
        DataFolderLock held(dir / "Data");
        const char c = held.state() == DataFolderLock::State::kHeld ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    // Blocking on the pipe ensures the child holds the lock before the parent tries it.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(DataFolderLock(dir / "Data").state(), DataFolderLock::State::kHeldElsewhere);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // Killed with SIGKILL, the child ran no cleanup, yet the folder is free again.
    EXPECT_EQ(DataFolderLock(dir / "Data").state(), DataFolderLock::State::kHeld);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(SaveFileSafety, ASecondCopyIsToldAndTouchesNothing) {
    SaveFiles files(dir);
    files.EnsureFiles();
    ASSERT_TRUE(files.WriteSlot(0, Team("テニス部")));
    const fs::path stray = dir / "Save0.Vexo.tmp-1-0";
    Put(stray, "a write in progress");
    const auto names = Names(dir);

    test::ScriptedScreen first;
    // `held` keeps this claim for the rest of the test, so the second claim below meets a running
    // copy.
    auto held = ClaimDataFolder(DataFolder{dir, {}, true}, first);
    ASSERT_TRUE(held.has_value());
    EXPECT_TRUE(first.messages.empty());
    EXPECT_FALSE(fs::exists(stray));  // the first copy clears what a crash left

    Put(stray, "a write in progress");
    test::ScriptedScreen second;
    // The refused copy shows one message and deletes nothing, not even a stray that looks like a
    // crash's leftover.
    EXPECT_FALSE(ClaimDataFolder(DataFolder{dir, {}, true}, second).has_value());
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0].text, kAlreadyRunningText);
    EXPECT_EQ(Get(stray), "a write in progress");
    // The folder must hold what it held before the claims plus the lock file; the stray is listed
    // because it existed when `names` was taken.
    auto withLock = names;
    withLock.push_back("Rallymoor.lock");
    std::sort(withLock.begin(), withLock.end());
    EXPECT_EQ(Names(dir), withLock);
}

}  // namespace
}  // namespace rm
