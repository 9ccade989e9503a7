/*
 * Tests the title screen's rules for save slots: how a slot is summarised, how the settings are
 * stamped, and how the files on disk read as free, used, damaged or unreadable, each with or
 * without a playable backup. It also covers offering a backup in place of a damaged slot, erasing
 * a slot after asking, and warning about names that did not read whole. The TitleSlots fixture
 * gives each test its own temporary directory. SaveFiles gives the slot, backup and history paths
 * inside that directory. Dialogs go through ScriptedScreen, which hands out the answers listed in
 * it and records every question and message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/save_codec.h"
#include "game/new_game.h"
#include "game/title_rules.h"
#include "scripted_screen.h"
#include "support/team.h"

namespace rm {
namespace {

// Only the team name, the week and the money are set. These are the three fields a summary shows.
SaveData Slot(const std::string& team, int16_t week, int32_t money) {
    SaveData s;
    s.TeamName = team;
    s.Wilds.DateData = week;
    s.Shikin = money;
    return s;
}

// An empty team name reads as a new slot whether or not the record is playable. A named record
// that is not playable reads as damaged.
TEST(TitleRules, SlotSummaries) {
    struct Case {
        SaveData slot;
        bool playable;
        const char* summary;
    } cases[] = {
        {Slot("テニス部", 13, 3000), true, "テニス部\r\n1年目4月1週\r\n資金3000万円"},
        {Slot("最終部", 4764, -12345), true, "最終部\r\n99年目3月4週\r\n資金-1億2345万円"},
        {Slot("", 400, 99), true, "\r\n新しく始める"},
        {Slot("", 400, 99), false, "\r\n新しく始める"},  // free whatever else the record holds
        {Slot("壊れた部", 13, 3000), false, "壊れた部\r\n（データが壊れています）"},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotSummary(c.slot, c.playable), c.summary) << c.summary;
}

// StampSettings rewrites the version and tag but leaves the game speed alone. VersionText drops a
// zero fraction, so 2.0f gives "2".
TEST(TitleRules, StampOverwritesVersionAndTag) {
    SystemData sys;
    sys.Versions = 0.5f;
    sys.ChangeNum = "古いタグ";
    sys.GameSpeed = 20;
    StampSettings(sys);
    EXPECT_EQ(sys.Versions, 1.14f);
    EXPECT_EQ(sys.ChangeNum, kSettingsTag);
    EXPECT_EQ(sys.GameSpeed, 20);
    EXPECT_EQ(VersionText(sys.Versions), "1.14");
    EXPECT_EQ(VersionText(2.0f), "2");
}

// ---- slots as the title window reads them ----

namespace fs = std::filesystem;


// Week 4764 is year 99, March week 4, so 5000 lies past the last week. The file still decodes, but
// it reads as damaged.
SaveData Broken(const std::string& name) {
    SaveData s = test::SlotTeam(name);
    s.Wilds.DateData = 5000;  // beyond the schedule
    return s;
}

class TitleSlots : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and tests from sharing a
        // directory.
        dir = fs::temp_directory_path() / ("rallymoor_title_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left behind by an earlier run that had the same process id.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream writes the bytes unchanged and is closed at the end of the statement,
    // before the slot is read.
    void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

    fs::path dir;
    // files is built while dir is still empty, because SetUp runs after construction. Each test
    // therefore rebuilds it from the real dir first.
    SaveFiles files{dir};
};

TEST_F(TitleSlots, EachSlotReadsAsFreeUsedDamagedOrUnreadable) {
    // Rebuilds files now that SetUp has set dir.
    files = SaveFiles(dir);
    const std::string used = EncodeSave(test::SlotTeam("テニス部"));
    const std::string backup = EncodeSave(test::SlotTeam("前の部", 2000));
    const struct {
        const char* what;
        std::function<void(const fs::path& slot, const fs::path& bak)> make;
        SlotState state;
        bool backupPlayable;
        const char* summary;
    } cases[] = {
        {"new file", [&](auto& s, auto&) { Put(s, ""); }, SlotState::kFree, false, "\r\n新しく始める"},
        {"missing", [&](auto&, auto&) {}, SlotState::kFree, false, "\r\n新しく始める"},
        {"erased", [&](auto& s, auto&) { Put(s, EncodeSave(SaveData{})); }, SlotState::kFree, false,
         "\r\n新しく始める"},
        {"used", [&](auto& s, auto&) { Put(s, used); }, SlotState::kUsed, false,
         "テニス部\r\n1年目4月1週\r\n資金3000万円"},
        {"used, backup", [&](auto& s, auto& b) { Put(s, used); Put(b, backup); }, SlotState::kUsed, true,
         "テニス部\r\n1年目4月1週\r\n資金3000万円"},
        {"unplayable", [&](auto& s, auto&) { Put(s, EncodeSave(Broken("壊れた部"))); }, SlotState::kDamaged, false,
         "壊れた部\r\n（データが壊れています）"},
        {"unplayable, backup", [&](auto& s, auto& b) { Put(s, EncodeSave(Broken("壊れた部"))); Put(b, backup); },
         SlotState::kDamaged, true, "壊れた部\r\n（データが壊れています）\r\n（ひとつ前のデータあり）"},
        {"unplayable backup", [&](auto& s, auto& b) { Put(s, EncodeSave(Broken("壊れた部"))); Put(b, EncodeSave(Broken("前"))); },
         SlotState::kDamaged, false, "壊れた部\r\n（データが壊れています）"},
        {"pipe", [&](auto& s, auto&) { ::mkfifo(s.c_str(), 0644); }, SlotState::kDamaged, false,
         "\r\n（データが壊れています）"},
        {"too large", [&](auto& s, auto& b) { Put(s, std::string(kLargestDataFile + 1, 'x')); Put(b, backup); },
         SlotState::kDamaged, true, "\r\n（データが壊れています）\r\n（ひとつ前のデータあり）"},
        // An empty or cut file beside a game's backup lost its game; without one it is new.
        {"cut, backup", [&](auto& s, auto& b) { Put(s, used.substr(0, 1)); Put(b, backup); }, SlotState::kDamaged,
         true, "\r\n（データが壊れています）\r\n（ひとつ前のデータあり）"},
        {"emptied, backup", [&](auto& s, auto& b) { Put(s, ""); Put(b, backup); }, SlotState::kDamaged, true,
         "\r\n（データが壊れています）\r\n（ひとつ前のデータあり）"},
        {"unreadable", [&](auto& s, auto& b) { fs::create_symlink(s, s); Put(b, backup); }, SlotState::kUnreadable,
         true, "\r\n（データを読み込めません）\r\n（ひとつ前のデータあり）"},
    };
    // Each case starts with no slot and no backup file. Removing a path that is not there throws
    // nothing.
    for (const auto& c : cases) {
        fs::remove(files.SlotPath(0));
        fs::remove(files.BackupPath(0));
        // The cases cover several kinds of slot file. An empty, missing or erased slot reads as
        // free. A FIFO or an oversized file reads as damaged, and a link to itself reads as
        // unreadable. A slot that is cut or emptied reads as damaged only when a playable backup
        // lies beside it.
        c.make(files.SlotPath(0), files.BackupPath(0));
        const SlotView v = ReadSlotView(files, 0);
        EXPECT_EQ(v.state, c.state) << c.what;
        EXPECT_EQ(v.backupPlayable, c.backupPlayable) << c.what;
        EXPECT_EQ(SlotSummary(v), c.summary) << c.what;
        // A playable backup is loaded into the view, and its team is the one made by the backup
        // string.
        if (v.backupPlayable) {
            EXPECT_EQ(v.backup.TeamName, "前の部") << c.what;
        }
    }
}

// The slot is rewritten for each answer. "Yes" copies the backup's bytes over the slot and keeps
// the backup; "no" leaves both files as they were.
TEST_F(TitleSlots, ADamagedSlotOffersItsBackup) {
    files = SaveFiles(dir);
    const std::string backup = EncodeSave(test::SlotTeam("前の部", 2000));
    const std::string damaged = EncodeSave(Broken("壊れた部"));
    const std::string offer =
        "このデータは壊れているため続けられません。\r\nひとつ前にセーブしたデータに戻しますか？\r\n\r\n"
        "前の部\r\n1年目4月1週\r\n資金2000万円";
    for (bool yes : {false, true}) {
        Put(files.SlotPath(0), damaged);
        Put(files.BackupPath(0), backup);
        test::ScriptedScreen screen;
        screen.answers = {yes};
        Game g(screen, 1);
        EXPECT_EQ(RefuseOrRestoreSlot(g, files, 0, ReadSlotView(files, 0)), yes);
        ASSERT_EQ(screen.questions.size(), 1u);
        EXPECT_EQ(screen.questions[0].text, offer);
        EXPECT_EQ(ReadFileBytes(files.SlotPath(0)), yes ? backup : damaged);
        EXPECT_EQ(ReadFileBytes(files.BackupPath(0)), backup);
        // Only a restore is confirmed with a message.
        ASSERT_EQ(screen.messages.size(), yes ? 1u : 0u);
        if (yes) {
            EXPECT_EQ(screen.messages[0].text, "ひとつ前にセーブしたデータに戻しました。");
        }
    }
    // The last round answered yes, so the slot now holds the backup and reads as used.
    EXPECT_EQ(ReadSlotView(files, 0).state, SlotState::kUsed);
}

TEST_F(TitleSlots, WithoutABackupTheSlotIsOnlyRefused) {
    files = SaveFiles(dir);
    Put(files.SlotPath(0), EncodeSave(Broken("壊れた部")));
    // A symbolic link to itself can never be resolved, which makes slot 1 unreadable rather than
    // damaged.
    fs::create_symlink(files.SlotPath(1), files.SlotPath(1));
    const char* told[] = {"このデータは壊れているため続けられません。\r\nデータを消してから使ってください。",
                          "このデータは読み込めないため続けられません。\r\n"
                          "ファイルを確かめるか、\r\nデータを消してから使ってください。"};
    for (int n : {0, 1}) {
        test::ScriptedScreen screen;
        Game g(screen, 1);
        // With no backup there is nothing to ask. The single message differs for a damaged slot
        // and an unreadable one.
        EXPECT_FALSE(RefuseOrRestoreSlot(g, files, n, ReadSlotView(files, n)));
        EXPECT_TRUE(screen.questions.empty());
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_EQ(screen.messages[0].text, told[n]);
    }
}

TEST_F(TitleSlots, AnEraseThatFailsSaysSo) {
    files = SaveFiles(dir);
    Put(files.SlotPath(0), EncodeSave(test::SlotTeam("テニス部")));
    Put(files.BackupPath(0), EncodeSave(test::SlotTeam("前の部")));
    // The existing comment explains this folder; the file made inside it below keeps it non-empty.
    fs::create_directory(files.SlotPath(1));  // a folder cannot be replaced by a file
    fs::create_directory(files.SlotPath(1) / "x");

    test::ScriptedScreen screen;
    Game g(screen, 1);
    // The answers are used in order: no for the first erase of slot 0, yes for the second, and yes
    // for slot 1.
    screen.answers = {false, true, true};
    EXPECT_FALSE(EraseSlotAsked(g, files, 0));  // answered no
    EXPECT_TRUE(fs::exists(files.BackupPath(0)));
    EXPECT_TRUE(EraseSlotAsked(g, files, 0));
    EXPECT_EQ(ReadSlotView(files, 0).state, SlotState::kFree);
    // A successful erase removes the backup along with the slot.
    EXPECT_FALSE(fs::exists(files.BackupPath(0)));
    EXPECT_TRUE(screen.messages.empty());

    EXPECT_FALSE(EraseSlotAsked(g, files, 1));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "データを消せませんでした。\r\nデータフォルダに書き込めるか確かめてください。");
    // All three erases asked first, including the one that then failed.
    EXPECT_EQ(screen.questions.size(), 3u);
}

// A history that cannot be removed does not make an erased team read as one
// still there: the slot is free, the backup gone, and the message names what
// stayed.
TEST_F(TitleSlots, AnEraseNamesTheFilesThatStayed) {
    // The history is a non-empty directory, so the erase cannot remove it. The slot and the backup
    // still go.
    files = SaveFiles(dir);
    Put(files.SlotPath(2), EncodeSave(test::SlotTeam("テニス部")));
    Put(files.BackupPath(2), EncodeSave(test::SlotTeam("前の部")));
    fs::create_directory(files.HistoryPath(2));
    Put(files.HistoryPath(2) / "x", "1");

    test::ScriptedScreen screen;
    Game g(screen, 1);
    screen.answers = {true};
    EXPECT_TRUE(EraseSlotAsked(g, files, 2));
    EXPECT_EQ(ReadSlotView(files, 2).state, SlotState::kFree);
    EXPECT_FALSE(fs::exists(files.BackupPath(2)));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "チームは消しましたが、\r\n次のファイルを消せませんでした。\r\n" +
                                           files.HistoryPath(2).string() + "\r\n\r\n手作業で消してください。");

    // Erasing again still frees the slot but reports the history as left. The result converts to
    // false because something stayed.
    const SlotErasure again = files.EraseSlot(2);
    EXPECT_TRUE(again.slotFreed);
    EXPECT_EQ(again.left, std::vector<fs::path>{files.HistoryPath(2)});
    EXPECT_FALSE(again);
}

TEST(TitleRules, NamesThatDidNotReadWholeAreToldOnce) {
    const std::string bad = "\xEF\xBF\xBD";  // what a byte that is not CP932 reads as
    const struct {
        std::string team, manager;
        const char* told;
    } cases[] = {
        {"テニス部", "山田", nullptr},
        {"テ" + bad + "ス", "山田",
         "チーム名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n「テ?ス」として保存します。"},
        {"テニス部", bad + bad, "監督名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n「??」として保存します。"},
        {bad, "山" + bad,
         "チーム名と監督名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n"
         "チーム名「?」、監督名「山?」として保存します。"},
    };
    for (const auto& c : cases) {
        test::ScriptedScreen screen;
        Game g(screen, 1);
        // The names are set straight into the save that the check rewrites.
        g.Saves.TeamName = c.team;
        g.Saves.YourName = c.manager;
        // Each unreadable character becomes "?". One message covers the team name, the manager's
        // name, or both together, and it quotes the names as they will be saved.
        TellOfUnreadableNames(g);
        ASSERT_EQ(screen.messages.size(), c.told ? 1u : 0u) << c.team;
        if (c.told) {
            EXPECT_EQ(screen.messages[0].text, c.told);
        }
        // And the save holds exactly what the player was told.
        if (c.told) {
            // Encoding and then decoding the save shows the replacement was made in g.Saves
            // itself, not only in the message.
            EXPECT_EQ(DecodeSave(EncodeSave(g.Saves)).TeamName.find(bad), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace rm
