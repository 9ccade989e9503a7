// Leaving a running game: the close request's order (settings, refusal,
// question, slot), a slot that cannot be written, erasing the team, and the
// one word about settings that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/save_codec.h"
#include "core/save_files.h"
#include "game/leave_game.h"
#include "game/new_game.h"
#include "game/settings_write.h"
#include "scripted_screen.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using test::ScriptedScreen;

fs::path FreshDir() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    fs::path dir = fs::temp_directory_path() / ("rallymoor_leave_" + std::to_string(unit->random_seed()) +
                                                unit->current_test_info()->name());
    fs::remove_all(dir);
    return dir;
}

class LeaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.EnsureFiles();
        NewGame(g);
        g.Saves.TeamName = "東京";
        g.Saves.YourName = "山田";
        g.SystemSaves.GameNumber = 2;
        g.SystemSaves.FormSize = {9000, 6000, 0};
    }
    void TearDown() override { fs::remove_all(dir); }

    // A slot whose place is taken by a folder cannot be replaced by a file.
    void BlockSlot() {
        fs::remove(files.SlotPath(2));
        fs::create_directory(files.SlotPath(2));
    }

    fs::path dir = FreshDir();
    SaveFiles files{dir / "Data"};
    ScriptedScreen screen;
    Game g{screen, 1};
};

TEST_F(LeaveGameTest, ClockStoppedAsksThenSavesTheSlot) {
    screen.answers = {true};
    EXPECT_EQ(CanLeaveGame(g.Saves, false), std::nullopt);
    EXPECT_TRUE(LeaveGame(g, files, false));
    ASSERT_EQ(screen.questions.size(), 1u);
    EXPECT_EQ(screen.questions[0].text, "保存して終了しますか？");
    EXPECT_EQ(screen.questions[0].caption, "");
    EXPECT_EQ(screen.questions[0].fontSize, 12);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(files.ReadSlot(2).TeamName, "東京");
    EXPECT_EQ(files.ReadSettings().FormSize[0], 9000);
}

TEST_F(LeaveGameTest, AnsweringNoKeepsThePlayingGameAndItsSlot) {
    screen.answers = {false};
    EXPECT_FALSE(LeaveGame(g, files, false));
    EXPECT_TRUE(files.ReadSlot(2).TeamName.empty());
    // The settings are written on every close request, refused or not.
    EXPECT_EQ(files.ReadSettings().FormSize[0], 9000);
}

TEST_F(LeaveGameTest, RunningClockRefusesWithoutAsking) {
    const auto no = CanLeaveGame(g.Saves, true);
    ASSERT_NE(no, std::nullopt);
    EXPECT_EQ(*no, (Refusal{"時計が止まってから終了してください。", "ゲーム進行中", 12}));
    EXPECT_FALSE(LeaveGame(g, files, true));
    EXPECT_TRUE(screen.questions.empty());
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "時計が止まってから終了してください。");
    EXPECT_EQ(screen.messages[0].caption, "ゲーム進行中");
    EXPECT_TRUE(files.ReadSlot(2).TeamName.empty());
    EXPECT_EQ(files.ReadSettings().FormSize[0], 9000);
}

TEST_F(LeaveGameTest, ErasedTeamGoesWithoutAQuestionEvenWhileTheClockRuns) {
    screen.answers = {true};
    ASSERT_TRUE(EraseTeam(g));
    EXPECT_EQ(screen.questions.at(0).text, "このチームを消しますか？");
    EXPECT_EQ(CanLeaveGame(g.Saves, true), std::nullopt);
    EXPECT_TRUE(LeaveGame(g, files, true));
    EXPECT_EQ(screen.questions.size(), 1u);
    EXPECT_TRUE(screen.messages.empty());
    // Saved with the empty name: the slot reads as free, the players stay.
    const SaveData saved = files.ReadSlot(2);
    EXPECT_TRUE(saved.TeamName.empty());
    EXPECT_EQ(saved.Players[0].NameNum, g.Saves.Players[0].NameNum);
}

TEST_F(LeaveGameTest, EraseAnsweredNoKeepsTheTeam) {
    screen.answers = {false};
    EXPECT_FALSE(EraseTeam(g));
    EXPECT_EQ(g.Saves.TeamName, "東京");
}

TEST_F(LeaveGameTest, SlotThatCannotBeWrittenKeepsTheGameOpen) {
    BlockSlot();
    EXPECT_FALSE(LeaveGame(g, files, false));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, kSaveFailed);
    EXPECT_EQ(g.Saves.TeamName, "東京");
    // An erased team has nothing to lose: it leaves, and the slot keeps its old game.
    g.Saves.TeamName.clear();
    EXPECT_TRUE(LeaveGame(g, files, false));
}

// The desktop going away: nothing is asked or told, even with the clock
// running; a game in play is saved with the settings, the title's only the
// settings; a failure is only returned.
TEST_F(LeaveGameTest, SavedUnaskedAtTheDesktopsEnd) {
    EXPECT_TRUE(SaveUnasked(g, files, /*inPlay=*/true));
    EXPECT_EQ(files.ReadSlot(2).TeamName, "東京");
    EXPECT_EQ(files.ReadSettings().FormSize[0], 9000);

    g.Saves.TeamName = "大阪";
    g.SystemSaves.FormSize[0] = 9600;
    EXPECT_TRUE(SaveUnasked(g, files, /*inPlay=*/false));
    EXPECT_EQ(files.ReadSlot(2).TeamName, "東京");
    EXPECT_EQ(files.ReadSettings().FormSize[0], 9600);

    BlockSlot();
    EXPECT_FALSE(SaveUnasked(g, files, /*inPlay=*/true));
    EXPECT_TRUE(screen.questions.empty());
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(LeaveGameTest, SettingsThatCannotBeWrittenAreToldOncePerRun) {
    SaveFiles nowhere(dir / "missing" / "Data");
    EXPECT_FALSE(WriteSettings(g, nowhere));
    EXPECT_FALSE(WriteSettings(g, nowhere));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, kSettingsNotWritten);
    EXPECT_TRUE(WriteSettings(g, files));
    EXPECT_EQ(screen.messages.size(), 1u);

    // The next run tells again, before its question.
    screen.answers = {true};
    Game other(screen, 2);
    other.Saves = g.Saves;
    other.SystemSaves = g.SystemSaves;
    EXPECT_FALSE(LeaveGame(other, nowhere, false));  // the slot cannot be written either
    EXPECT_EQ(screen.messages.size(), 3u);
    EXPECT_EQ(screen.messages[1].text, kSettingsNotWritten);
    EXPECT_EQ(screen.messages[2].text, kSaveFailed);
}

}  // namespace
}  // namespace rm
