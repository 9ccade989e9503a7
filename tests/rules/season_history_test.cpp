// The season history: the row a season end takes, its file beside the slot,
// damaged files, and the history that goes with the slot's backup and erase.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/language.h"
#include "core/save_files.h"
#include "game/new_game.h"
#include "scripted_screen.h"
#include "season/game_end.h"
#include "season/history_chart.h"
#include "season/season_history.h"
#include "season/year_end.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using test::Week;

const std::string kBom = "\xEF\xBB\xBF";
const std::string kHeader = "年度,レベル,資金(万円),選手数,勝,敗,賞金(万円),地区大会,関東選抜,日本選手権,ワールドテニス\r\n";

struct TempFolder {
    fs::path path;
    explicit TempFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("rallymoor-history-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Season 2 ends: level 2, five players paid 300 each, 10000 in the bank.
class SeasonEndRow : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 7};
    SaveData& s = g.Saves;
    TempFolder folder{"row"};
    fs::path file = folder.path / "Save0.history.csv";

    void SetUp() override {
        s.TeamName = "テニス部";
        s.YourName = "山田";
        s.Level = 2;
        s.Shikin = 10000;
        s.Lasts.LastY = 3000;
        s.Wilds.DateData = Week(2, 3, 4);
        test::BuildTeam(s, {.players = 5, .age = -24, .salary = 300, .lineUp = false});
        // Totals at the end of season 1, and now.
        s.Lasts.LastYD[kAllCompetitions] = {3, 1, 200, 0, 0};
        s.Games[kAllCompetitions] = {12, 5, 1750, 0, 0};
        g.rng.ScriptDraws({0, 0, 0, 0, 0});  // no raises
    }
};

TEST_F(SeasonEndRow, TheSeasonEndAppendsItsRowAndWritesTheFile) {
    // The spring cup won, the autumn semi-final lost, 関東選抜 lost in its
    // third round, ワールドテニス lost in the quarter-final; 日本選手権 not
    // played. The cells of season 1 and of season 3 belong to other seasons.
    s.DiaryCell(Week(2, 9, 4)).Kind = 99;
    s.DiaryCell(Week(2, 10, 1)).Kind = 17;
    s.DiaryCell(Week(2, 3, 1)).Kind = 99;
    s.DiaryCell(Week(2, 3, 2)).Kind = 14;
    s.DiaryCell(Week(2, 6, 3)).Kind = 22;
    s.DiaryCell(Week(2, 1, 3)).Kind = 99;
    s.DiaryCell(Week(2, 1, 4)).Kind = 43;
    s.DiaryCell(Week(1, 7, 2)).Kind = 35;
    s.DiaryCell(Week(3, 1, 3)).Kind = 40;
    // Season 1 as the file keeps it, and a season 2 written by a later save
    // that was then lost: the game in season 2 has finished season 1 alone.
    Put(file, kBom + kHeader + "1,1,2341,5,7,7,230,二回戦敗退,,,\r\n2,1,999,5,1,1,0,,,,\r\n");
    OpenSeasonHistory(g, file);
    ASSERT_EQ(g.History.rows.size(), 1u);
    EXPECT_EQ(g.SeasonPrize, 1550);  // 1750 − 200: what the records say this season paid

    YearEnd(g, {});

    // 10000 − 1500 of salaries + 5000 of the level-2 budget; 12 − 3 wins,
    // 5 − 1 losses.
    const SeasonRow expected{2, 2, 13500, 5, 9, 4, 1550, {14, 22, 0, 43}};
    ASSERT_EQ(g.History.rows.size(), 2u);
    EXPECT_EQ(g.History.rows[1], expected);
    EXPECT_EQ(g.SeasonPrize, 0);
    EXPECT_EQ(ReadFileBytes(file), kBom + kHeader + "1,1,2341,5,7,7,230,二回戦敗退,,,\r\n" +
                                       "2,2,13500,5,9,4,1550,優勝,三回戦敗退,,ベスト8\r\n");
    const HistoryTexts cells = HistoryCells(expected);
    EXPECT_EQ(cells[2], "1億3500万円");
    EXPECT_EQ(cells[9], "―");
}

TEST_F(SeasonEndRow, BankruptcyRecordsTheRowButWritesNothing) {
    s.Shikin = -1;
    g.History.file = file;
    g.SeasonPrize = 80;
    YearEnd(g, {});
    ASSERT_EQ(g.History.rows.size(), 1u);
    EXPECT_EQ(g.History.rows[0], (SeasonRow{2, 2, -1, 5, 9, 4, 80, {}}));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SeasonEndRow, TheLastSeasonLeavesItsHistoryBesideTheResults) {
    s.Wilds.DateData = Week(99, 3, 4);
    s.Lasts.LastYD[kAllCompetitions] = {3, 1, 200, 0, 0};
    g.History.rows = {{98, 2, 500, 5, 1, 2, 0, {}}};
    YearEnd(g, folder.path);
    EXPECT_TRUE(s.TeamName.empty());
    EXPECT_EQ(ReadFileBytes(folder.path / "テニス部の年度成績.csv"),
              kBom + kHeader + "98,2,500,5,1,2,0,,,,\r\n99,2,10000,5,9,4,0,,,,\r\n");
    EXPECT_EQ(ResultsFileName("../x", kHistorySuffix), "___x" + std::string(kHistorySuffix));
}

TEST(SeasonHistoryFile, WhatTheGameWritesReadsBackAsASpreadsheetSavesIt) {
    const std::vector<SeasonRow> rows = {
        {1, 1, 2341, 6, 7, 7, 230, {11, 0, 0, 0}},
        {2, 2, -450, 11, 15, 5, 4250, {19, 25, 35, 46}},
        {99, 5, 1000000000, 20, 60, 0, 200000000, {18, 24, 34, 45}},
    };
    const std::string csv = HistoryCsv(rows);
    EXPECT_EQ(csv, kBom + kHeader + "1,1,2341,6,7,7,230,二回戦敗退,,,\r\n" +
                       "2,2,-450,11,15,5,4250,優勝,優勝,優勝,優勝\r\n" +
                       "99,5,1000000000,20,60,0,200000000,準優勝,準優勝,準優勝,準優勝\r\n");
    // The autumn cup's stages are named as the spring cup's, and read back so.
    const std::vector<SeasonRow> spring = {rows[0], {2, 2, -450, 11, 15, 5, 4250, {14, 25, 35, 46}},
                                           {99, 5, 1000000000, 20, 60, 0, 200000000, {13, 24, 34, 45}}};
    EXPECT_EQ(ParseHistoryCsv(csv), spring);

    // Without the mark, LF only, every field quoted, blank lines after.
    std::string resaved = "\"年度\",\"レベル\",\"資金(万円)\",\"選手数\",\"勝\",\"敗\",\"賞金(万円)\",\"地区大会\","
                          "\"関東選抜\",\"日本選手権\",\"ワールドテニス\"\n"
                          "\"1\",\"1\",\"2341\",\"6\",\"7\",\"7\",\"230\",\"二回戦敗退\",\"\",\"\",\"\"\n\n\n";
    EXPECT_EQ(ParseHistoryCsv(resaved), std::vector<SeasonRow>{rows[0]});
    EXPECT_EQ(ParseHistoryCsv(kBom + kHeader), std::vector<SeasonRow>{});
}

TEST(SeasonHistoryFile, ADamagedHistoryIsUnreadableAndTheNextSeasonStartsItAfresh) {
    TempFolder folder("damaged");
    const fs::path file = folder.path / "Save1.history.csv";
    const std::string row1 = "1,1,2341,5,7,7,230,二回戦敗退,,,\r\n";
    const std::pair<const char*, std::string> cases[] = {
        {"bytes of nothing", std::string("\xff\xfe\0\x01garbage", 11)},
        {"no header", row1},
        {"an empty file", ""},
        {"ten fields", kHeader + "1,1,2341,5,7,7,230,二回戦敗退,,\r\n"},
        {"a stage no competition has", kHeader + "1,1,2341,5,7,7,230,ベスト16,,,\r\n"},
        {"a stage of another competition", kHeader + "1,1,2341,5,7,7,230,ベスト8,,,\r\n"},
        {"a character cut short", kHeader + "1,1,2341,5,7,7,230,\xE4\xBA,,,\r\n"},
        {"seasons out of order", kHeader + "2,1,2341,5,7,7,230,,,,\r\n" + row1},
        {"season 100", kHeader + "100,1,2341,5,7,7,230,,,,\r\n"},
        {"money past 32 bits", kHeader + "1,1,2147483648,5,7,7,230,,,,\r\n"},
        {"a negative prize", kHeader + "1,1,2341,5,7,7,-1,,,,\r\n"},
        {"a number in words", kHeader + "1,1,1e3,5,7,7,230,,,,\r\n"},
        {"a quote left open", kHeader + "1,1,2341,5,7,7,230,\"二回戦敗退,,,\r\n"},
        {"too large to be ours", kHeader + std::string(70000, ' ')},
    };
    for (const auto& [why, bytes] : cases) {
        SCOPED_TRACE(why);
        Put(file, bytes);
        const SeasonHistory h = ReadSeasonHistory(file, 5);
        EXPECT_TRUE(h.unreadable);
        EXPECT_TRUE(h.rows.empty());
    }
    fs::remove(file);
    fs::create_directory(file);  // a folder in its place
    EXPECT_TRUE(ReadSeasonHistory(file, 5).unreadable);
    fs::remove(file);
    EXPECT_FALSE(ReadSeasonHistory(file, 5).unreadable);  // none yet: a slot from before histories

    // The game goes on; its next season end writes the history afresh.
    test::ScriptedScreen screen;
    Game g(screen, 1);
    g.Saves.TeamName = "テニス部";
    g.Saves.Level = 1;
    g.Saves.Shikin = 5000;
    g.Saves.Wilds.DateData = Week(5, 3, 4);
    test::BuildTeam(g.Saves, {.players = 5, .salary = 0, .lineUp = false});
    Put(file, "\xff\xfe garbage");
    OpenSeasonHistory(g, file);
    EXPECT_TRUE(g.History.unreadable);
    g.rng.ScriptDraws({0, 0, 0, 0, 0});
    YearEnd(g, {});
    EXPECT_FALSE(g.History.unreadable);
    EXPECT_EQ(ReadFileBytes(file), kBom + kHeader + "5,1,7000,5,0,0,0,,,,\r\n");
    EXPECT_EQ(g.Saves.TeamName, "テニス部");

    // A history that cannot be written is told, and kept for the next try.
    fs::remove(file);
    fs::create_directory(file);
    screen.messages.clear();
    g.Saves.Wilds.DateData = Week(6, 3, 4);
    g.rng.ScriptDraws({0, 0, 0, 0, 0});
    YearEnd(g, {});
    ASSERT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.messages.back().text,
              "年度成績をファイルに書き込めませんでした。\r\n次の年度の終わりに\r\nもう一度書き込みます。");
    EXPECT_EQ(g.History.rows.size(), 2u);
}

TEST(SeasonHistoryFile, TheHistoryGoesWithTheSlotItsBackupAndItsErase) {
    TempFolder folder("slot");
    SaveFiles files(folder.path);
    test::ScriptedScreen quiet;
    Game g(quiet, 3);
    NewGame(g);
    g.Saves.TeamName = "テニス部";
    SaveData first = g.Saves, second = g.Saves;
    second.Shikin = 2500;
    const std::string one = kBom + kHeader + "1,1,2341,5,7,7,230,,,,\r\n";
    const std::string two = one + "2,1,2000,5,7,7,230,,,,\r\n";

    ASSERT_TRUE(files.WriteSlot(0, first));
    Put(files.HistoryPath(0), one);
    ASSERT_TRUE(files.WriteSlot(0, second));  // first becomes the backup, with the history of then
    EXPECT_EQ(ReadFileBytes(files.HistoryBackupPath(0)), one);
    Put(files.HistoryPath(0), two);
    ASSERT_TRUE(files.RestoreBackup(0));
    EXPECT_EQ(ReadFileBytes(files.HistoryPath(0)), one);

    // A backup made while the slot had no history has none either.
    fs::remove(files.HistoryPath(0));
    second.Shikin = 2600;
    ASSERT_TRUE(files.WriteSlot(0, second));
    EXPECT_FALSE(fs::exists(files.HistoryBackupPath(0)));

    // Erased by the title, or saved free by the frame: the history goes too.
    Put(files.HistoryPath(0), one);
    Put(files.HistoryBackupPath(0), one);
    ASSERT_TRUE(files.EraseSlot(0));
    EXPECT_FALSE(fs::exists(files.HistoryPath(0)));
    EXPECT_FALSE(fs::exists(files.HistoryBackupPath(0)));
    ASSERT_TRUE(files.WriteSlot(1, first));
    Put(files.HistoryPath(1), one);
    SaveData erased = first;
    erased.TeamName.clear();
    ASSERT_TRUE(files.WriteSlot(1, erased));
    EXPECT_FALSE(fs::exists(files.HistoryPath(1)));

    // A killed write's temporary goes with the rest.
    Put(folder.path / "Save2.history.csv.tmp-12345", "x");
    EXPECT_EQ(files.RemoveStrayTemporaries(), 1);
}

}  // namespace
}  // namespace rm

namespace rm {

// The history chart's money axis, worked by hand: a straight scale in steps
// of 1, 2 or 5, or powers of ten on either side of 0 when some season would
// lie within a hundredth of the largest amount.
namespace {

struct Tick {
    int64_t amount;
    const char* japanese;
    const char* english;
};

void ExpectTicks(const MoneyScale& scale, const std::vector<Tick>& ticks) {
    ASSERT_EQ(scale.ticks.size(), ticks.size());
    const SentenceLookup none = [](const Text&) { return std::string(); };
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_DOUBLE_EQ(scale.ticks[i].at, MoneyAxisValue(scale, ticks[i].amount)) << i;
        EXPECT_EQ(Japanese(scale.ticks[i].label), ticks[i].japanese) << i;
        EXPECT_EQ(Render(scale.ticks[i].label, Language::kEnglish, none), ticks[i].english) << i;
    }
}

std::vector<SeasonRow> Seasons(const std::vector<int64_t>& money) {
    std::vector<SeasonRow> rows;
    for (size_t i = 0; i < money.size(); ++i) rows.push_back({static_cast<int>(i) + 1, 1, money[i], 6, 0, 0, 0, {}});
    return rows;
}

}  // namespace

TEST(HistoryChart, MoneyOfOneOrderIsOnAStraightScale) {
    const MoneyScale scale = ChooseMoneyScale(Seasons({2341, -450, 9000}));
    EXPECT_FALSE(scale.logarithmic);
    EXPECT_EQ(scale.low, -2000);
    EXPECT_EQ(scale.high, 10000);
    EXPECT_EQ(MoneyAxisValue(scale, 2341), 2341);
    ExpectTicks(scale, {{-2000, "-2000万円", "-¥20M"}, {0, "0円", "¥0"}, {2000, "2000万円", "¥20M"},
                        {4000, "4000万円", "¥40M"}, {6000, "6000万円", "¥60M"}, {8000, "8000万円", "¥80M"},
                        {10000, "1億円", "¥100M"}});
}

// Sixty-five seasons at 3000万円, then a trillion: the early seasons stand
// well clear of zero.
TEST(HistoryChart, MoneyOverManyOrdersIsOnPowersOfTen) {
    std::vector<int64_t> money(65, 3000);
    money.resize(98, 100000000);
    const MoneyScale scale = ChooseMoneyScale(Seasons(money));
    EXPECT_TRUE(scale.logarithmic);
    EXPECT_EQ(scale.low, 0);
    EXPECT_DOUBLE_EQ(scale.high, std::log10(100000001.0));
    EXPECT_GT(MoneyAxisValue(scale, 3000), (scale.high - scale.low) * 0.4);
    // Seven powers of ten from 1000万円 are more than the axis holds: every
    // second from the top.
    ExpectTicks(scale, {{0, "0円", "¥0"}, {10000, "1億円", "¥100M"}, {1000000, "100億円", "¥10,000M"},
                        {100000000, "1兆円", "¥1T"}});
}

// A deep debt: powers of ten below zero as above it, every second one
// counted from the outermost when nine would crowd the axis.
TEST(HistoryChart, ADebtIsDrawnTheSameWayBelowZero) {
    const MoneyScale scale = ChooseMoneyScale(Seasons({-5000000, 200, 50000}));
    EXPECT_TRUE(scale.logarithmic);
    EXPECT_DOUBLE_EQ(MoneyAxisValue(scale, -5000000), -std::log10(5000001.0));
    EXPECT_DOUBLE_EQ(scale.low, -std::log10(5000001.0));
    EXPECT_DOUBLE_EQ(scale.high, std::log10(50001.0));
    ExpectTicks(scale, {{-1000000, "-100億円", "-¥10,000M"},
                        {-10000, "-1億円", "-¥100M"},
                        {-100, "-100万円", "-¥1M"},
                        {0, "0円", "¥0"},
                        {100, "100万円", "¥1M"},
                        {10000, "1億円", "¥100M"}});
}

TEST(HistoryChart, NoSeasonsIsAnEmptyStraightScale) {
    const MoneyScale scale = ChooseMoneyScale({});
    EXPECT_FALSE(scale.logarithmic);
    EXPECT_LT(scale.low, scale.high);
}

}  // namespace rm
