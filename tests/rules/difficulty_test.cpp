// The difficulty: its one number, the small file beside the slot (written,
// backed up, restored and erased with the slot; missing or damaged reads as
// normal), and where a game not at normal says so: the title, the office, the
// results file and the season history.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/difficulty.h"
#include "core/save_files.h"
#include "game/new_game.h"
#include "game/title_rules.h"
#include "office/office_report.h"
#include "office/team_level.h"
#include "scripted_screen.h"
#include "season/game_end.h"
#include "season/season_history.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() : path(fs::temp_directory_path() / ("rallymoor-difficulty-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

TEST(Difficulty, OnlyTheLv1BudgetDiffers) {
    SaveData s;
    s.Level = 1;
    EXPECT_EQ(LevelBudget(s, Difficulty::Easy), 3000);
    EXPECT_EQ(LevelBudget(s, Difficulty::Normal), 2000);
    EXPECT_EQ(LevelBudget(s, Difficulty::Hard), 1500);
    for (int level = 2; level <= 5; ++level) {
        s.Level = static_cast<int16_t>(level);
        EXPECT_EQ(LevelBudget(s, Difficulty::Easy), LevelBudget(s, Difficulty::Normal)) << level;
        EXPECT_EQ(LevelBudget(s, Difficulty::Hard), LevelBudget(s, Difficulty::Normal)) << level;
    }
}

TEST(Difficulty, AnythingButEasyOrHardReadsAsNormal) {
    const struct {
        std::string bytes;
        Difficulty read;
    } cases[] = {
        {"easy\n", Difficulty::Easy},   {"hard", Difficulty::Hard},        {" easy \r\n", Difficulty::Easy},
        {"normal\n", Difficulty::Normal}, {"", Difficulty::Normal},        {"EASY\n", Difficulty::Normal},
        {"easyhard", Difficulty::Normal}, {"e\0sy", Difficulty::Normal},   {"\xFF\xFE\x01", Difficulty::Normal},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDifficulty(c.bytes), c.read) << c.bytes;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        EXPECT_EQ(ParseDifficulty(DifficultyFileText(d)), d);
    EXPECT_EQ(DifficultyFileText(Difficulty::Normal), "");
}

TEST(Difficulty, TheFileGoesWithTheSlotItsBackupAndItsErase) {
    TempFolder folder;
    SaveFiles files(folder.path);
    test::ScriptedScreen quiet;
    Game g(quiet, 3);
    NewGame(g);
    g.Saves.TeamName = "テニス部";
    SaveData first = g.Saves, second = g.Saves;
    second.Shikin = 2500;

    // A slot without the file is normal; an easy game writes it beside the
    // slot, and the slot's bytes are those of the same game at normal.
    EXPECT_EQ(files.ReadDifficulty(0), Difficulty::Normal);
    ASSERT_TRUE(files.WriteSlot(0, first, Difficulty::Easy));
    EXPECT_EQ(files.ReadDifficulty(0), Difficulty::Easy);
    EXPECT_EQ(ReadFileBytes(files.DifficultyPath(0)), "easy\n");
    ASSERT_TRUE(files.WriteSlot(1, first, Difficulty::Normal));
    EXPECT_EQ(ReadFileBytes(files.SlotPath(1)), ReadFileBytes(files.SlotPath(0)));
    EXPECT_FALSE(fs::exists(files.DifficultyPath(1)));

    // The save that makes a backup takes the difficulty of then along.
    ASSERT_TRUE(files.WriteSlot(0, second, Difficulty::Hard));
    EXPECT_EQ(files.ReadDifficulty(0), Difficulty::Hard);
    EXPECT_EQ(ReadFileBytes(files.DifficultyBackupPath(0)), "easy\n");
    ASSERT_TRUE(files.RestoreBackup(0));
    EXPECT_EQ(files.ReadDifficulty(0), Difficulty::Easy);

    // A backup of a normal game has none, and restoring it makes the slot normal.
    ASSERT_TRUE(files.WriteSlot(2, first, Difficulty::Normal));
    ASSERT_TRUE(files.WriteSlot(2, second, Difficulty::Hard));
    EXPECT_FALSE(fs::exists(files.DifficultyBackupPath(2)));
    ASSERT_TRUE(files.RestoreBackup(2));
    EXPECT_EQ(files.ReadDifficulty(2), Difficulty::Normal);
    EXPECT_FALSE(fs::exists(files.DifficultyPath(2)));

    // Damaged, too long or not a file: normal, and nothing breaks.
    Put(files.DifficultyPath(3), "\x81\x40garbage");
    EXPECT_EQ(files.ReadDifficulty(3), Difficulty::Normal);
    Put(files.DifficultyPath(3), std::string(100, 'h'));
    EXPECT_EQ(files.ReadDifficulty(3), Difficulty::Normal);
    fs::remove(files.DifficultyPath(3));
    fs::create_directory(files.DifficultyPath(3));
    EXPECT_EQ(files.ReadDifficulty(3), Difficulty::Normal);
    fs::remove(files.DifficultyPath(3));

    // Erased by the title, or saved free by the frame: the difficulty goes too.
    ASSERT_TRUE(files.EraseSlot(0));
    EXPECT_FALSE(fs::exists(files.DifficultyPath(0)));
    EXPECT_FALSE(fs::exists(files.DifficultyBackupPath(0)));
    ASSERT_TRUE(files.WriteSlot(1, first, Difficulty::Hard));
    SaveData erased = first;
    erased.TeamName.clear();
    ASSERT_TRUE(files.WriteSlot(1, erased, Difficulty::Hard));
    EXPECT_FALSE(fs::exists(files.DifficultyPath(1)));

    // A killed write's temporary goes with the rest.
    Put(folder.path / "Save2.difficulty.txt.tmp-12345", "x");
    EXPECT_EQ(files.RemoveStrayTemporaries(), 1);
}

TEST(Difficulty, AGameNotAtNormalSaysSoWhereItIsRecorded) {
    TempFolder folder;
    SaveFiles files(folder.path);
    test::ScriptedScreen quiet;
    Game g(quiet, 3);
    ASSERT_TRUE(StartNewGame(g, "テニス部", "山田", Difficulty::Easy));
    EXPECT_EQ(g.difficulty, Difficulty::Easy);
    SaveData& s = g.Saves;

    // The title: a line of its own beside the slot, none at normal.
    ASSERT_TRUE(files.WriteSlot(0, s, Difficulty::Easy));
    ASSERT_TRUE(files.WriteSlot(1, s, Difficulty::Normal));
    EXPECT_EQ(SlotSummary(ReadSlotView(files, 0)), "テニス部\r\n1年目4月1週\r\n資金3000万円\r\n難易度　やさしい");
    EXPECT_EQ(SlotSummary(ReadSlotView(files, 1)), "テニス部\r\n1年目4月1週\r\n資金3000万円");

    // The office names it at every difficulty, and shows the budget it sets.
    s.Level = 1;
    EXPECT_EQ(MakeOfficeReport(s, Difficulty::Hard).difficulty, "難易度　むずかしい");
    EXPECT_EQ(MakeOfficeReport(s, Difficulty::Hard).budget, "1500万円");
    EXPECT_EQ(MakeOfficeReport(s, Difficulty::Normal).difficulty, "難易度　ふつう");

    // The results file gains a fifth line; at normal it is as it always was.
    s.Games[kAllCompetitions].Wins = 120;
    s.Games[kAllCompetitions].Lose = 30;
    s.Shikin = 50000;
    const std::string designed = "チーム名 テニス部     監督名 山田\r\n資金　5億0000万円\r\n通算試合成績　120勝 30敗\r\nパスワード　C3AA";
    EXPECT_EQ(ResultsText(s, Difficulty::Normal), designed);
    EXPECT_EQ(ResultsText(s, Difficulty::Hard), designed + "\r\n難易度　むずかしい");

    // The season history ends with a line that names it, which reading passes over.
    SeasonRow row;
    row.season = 1;
    row.level = 1;
    row.money = 2341;
    row.players = 5;
    const std::string normal = HistoryCsv({row}, Difficulty::Normal);
    const std::string easy = HistoryCsv({row}, Difficulty::Easy);
    EXPECT_EQ(easy, normal + "難易度,やさしい\r\n");
    const auto back = ParseHistoryCsv(easy);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ(back->front().money, 2341);
}

}  // namespace
}  // namespace rm
