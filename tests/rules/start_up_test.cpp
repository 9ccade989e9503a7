// The game's start: the lock of its data folder, and what the player is told
// when the folder is not the expected one, cannot be written or cannot be
// locked.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/data_lock.h"
#include "core/save_files.h"
#include "game/start_up.h"
#include "scripted_screen.h"
#include "support/unprivileged.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

using Problem = DataFolderLock::Problem;
using State = DataFolderLock::State;

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rallymoor_start_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(data);
        ::chmod(root.c_str(), 0755);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    fs::path data = fs::temp_directory_path() / ("rallymoor_start_" + std::to_string(::getpid())) / "Data";
    fs::path lock = DataFolderLock::LockPath(data);
};

TEST_F(StartUp, ALockFileThatCannotServeIsNeitherFollowedNorWaitedOn) {
    // Each of these once let the game run unlocked (so a second copy ran too)
    // or, the pipe, hang at start.
    const struct {
        const char* what;
        void (*make)(const fs::path& lock, const fs::path& root);
        Problem problem;
    } cases[] = {
        {"link to a file", [](auto& l, auto& r) { Put(r / "other", "x"); fs::create_symlink(r / "other", l); },
         Problem::kLink},
        {"link to nothing", [](auto& l, auto& r) { fs::create_symlink(r / "nowhere", l); }, Problem::kLink},
        {"pipe", [](auto& l, auto&) { ::mkfifo(l.c_str(), 0444); }, Problem::kNotAFile},
        {"folder", [](auto& l, auto&) { fs::create_directory(l); }, Problem::kNotAFile},
        {"another user's file", [](auto& l, auto&) { Put(l, ""); ::chmod(l.c_str(), 0); }, Problem::kNoPermission},
    };
    for (const auto& c : cases) {
        fs::remove_all(lock);
        fs::remove_all(root / "other");
        c.make(lock, root);
        const auto kind = fs::symlink_status(lock).type();
        const auto refused = [&] {
            ::alarm(10);  // a wait on the pipe ends the test rather than hanging it
            const DataFolderLock l(data);
            ::alarm(0);
            return l.state() == State::kBroken && l.problem() == c.problem;
        };
        // Root opens another user's file, which then serves as a lock.
        if (c.problem != Problem::kNoPermission || ::geteuid() != 0) {
            EXPECT_TRUE(refused()) << c.what;
        }
        // As a player who may not write the pipe: the open that once waited.
        EXPECT_TRUE(test::AsUnprivileged(refused)) << c.what;
        EXPECT_EQ(fs::symlink_status(lock).type(), kind) << c.what;
        EXPECT_FALSE(fs::exists(root / "nowhere")) << c.what;
    }
}

TEST_F(StartUp, AToolTakesTheLockOnlyWhereAGameMadeIt) {
    EXPECT_EQ(DataFolderLock::IfPresent(data).state(), State::kNoLockFile);
    EXPECT_FALSE(fs::exists(lock));
    {
        const DataFolderLock game(data);
        ASSERT_EQ(game.state(), State::kHeld);
        EXPECT_EQ(DataFolderLock::IfPresent(data).state(), State::kHeldElsewhere);
    }
    const DataFolderLock tool = DataFolderLock::IfPresent(data);
    EXPECT_EQ(tool.state(), State::kHeld);
    EXPECT_EQ(DataFolderLock(data).state(), State::kHeldElsewhere);  // no game starts mid-write
}

TEST_F(StartUp, EachCauseIsToldOnceAndOnlyAWritableLockedFolderPlays) {
    const fs::path beside = root / "bin" / "Data";
    const std::string lockText = "ロックファイルがリンクになっています。\r\n"
                                 "ほかに起動しているRallymoorがないか\r\n確かめられないため、ゲームを始められません。\r\n\r\n"
                                 "次のファイルを消してから、\r\nもう一度起動してください。\r\n" + lock.string();
    const std::string passedOver = "次のフォルダには書き込めません。\r\n" + beside.string() +
                                   "\r\n\r\nデータは次のフォルダに保存します。\r\n" + data.string();
    const std::string nothing = "データを保存できるフォルダがありません。\r\n次のフォルダに書き込めません。\r\n" +
                                beside.string() + "\r\n" + data.string() +
                                "\r\n\r\nゲームを保存できないため、ここで終了します。\r\n"
                                "フォルダに書き込めるようにしてから\r\nもう一度起動してください。";
    const struct {
        const char* what;
        DataFolder folder;
        bool brokenLock;
        bool plays;
        std::vector<std::string> told;
    } cases[] = {
        {"beside the program", {data, {}, true}, false, true, {}},
        {"beside not writable", {data, beside, true}, false, true, {passedOver}},
        {"nothing writable", {data, beside, false}, false, false, {nothing}},
        // The lock's own message, not a second one about the folder.
        {"nothing writable, odd lock", {data, beside, false}, true, false, {nothing}},
        {"odd lock", {data, {}, true}, true, false, {lockText}},
        {"beside not writable, odd lock", {data, beside, true}, true, false, {passedOver, lockText}},
    };
    for (const auto& c : cases) {
        fs::remove_all(lock);
        if (c.brokenLock) fs::create_symlink(root / "elsewhere", lock);
        Put(data / "Save0.Vexo.tmp-1-0", "a killed run's write");
        test::ScriptedScreen screen;
        const auto held = ClaimDataFolder(c.folder, screen);
        EXPECT_EQ(held.has_value(), c.plays) << c.what;
        std::vector<std::string> told;
        for (const auto& m : screen.messages) told.push_back(m.text);
        EXPECT_EQ(told, c.told) << c.what;
        // Only a game that plays clears what a crash left.
        EXPECT_EQ(fs::exists(data / "Save0.Vexo.tmp-1-0"), !c.plays) << c.what;
        EXPECT_FALSE(fs::exists(root / "elsewhere")) << c.what;
        if (!c.folder.writable) {
            EXPECT_EQ(fs::exists(fs::symlink_status(lock)), c.brokenLock) << c.what;  // nothing made
        }
    }
}

}  // namespace
}  // namespace rm
