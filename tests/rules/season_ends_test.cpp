/*
 * Tests the turn of the month and of the season. At the year end: the bankruptcy check, contract
 * renewal with its dismissal window, salary raises, sponsor money, coach pay, school income, the
 * year's balance and the next budget. In season 99 the end of the game, with its results files and
 * result code. Also how a team name becomes a file name, and MonthEnd's ageing and upkeep.
 * YearEndTest starts from five players paid 300 each, last year's balance of 3000 and level 1, and
 * scripts the rng's raise draws so salaries stay known. The last test wires the rules to the clock
 * to show that the month end runs before the year end in the same step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/cp932.h"
#include "core/save_files.h"
#include "game/rules_wiring.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "season/clock.h"
#include "season/game_end.h"
#include "season/month_end.h"
#include "season/year_end.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

// The last week of the season, when YearEnd runs; in season 99 the game ends instead.
constexpr int kMarchWeek4Season1 = test::Week(1, 3, 4);
constexpr int kMarchWeek4Season99 = test::Week(99, 3, 4);
// The renewal message, the first of a normal season end.
const std::string kRenewal = "契約更新です。\r\n要らない選手は\r\n解雇してください。";
// The level-1 budget message; the 2000 is added last.
const std::string kBudgetLv1 = "今年のチーム予算は\r\n2000万円です";

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempFolder {
    fs::path path;
    // The process id keeps parallel runs apart, and removing first clears whatever an earlier run
    // left.
    explicit TempFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("rallymoor-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// Five players paid 300 a year each, in March week 4 of season 1.
class YearEndTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 7};
    SaveData& s = g.Saves;

    void SetUp() override {
        s.TeamName = "テニス部";
        s.YourName = "山田";
        s.Level = 1;
        s.Wilds.DateData = kMarchWeek4Season1;
        s.Lasts.LastY = 3000;
        // Five players who read as 25 in season 1, each paid 300, so 1500 in salaries a year.
        test::BuildTeam(s, {.players = 5, .age = -24, .salary = 300, .lineUp = false});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : screen.messages) t.push_back(m.text);
        return t;
    }
};

// One season end: the money at the start, the sponsors agreed and those whose condition was kept,
// a coach index (0 for none), whether the school is a tenant, and the money and messages expected.
struct YearEndCase {
    const char* name;
    int32_t money;
    std::vector<int> agreed;
    std::vector<int> kept;  // standing condition met this season
    int coach;
    bool school;
    int32_t expectedMoney;
    std::vector<std::string> expectedMessages;
};

// Each case pays 1500 in salaries, compares the result with last year's 3000 and adds the level-1
// budget of 2000. With no money: 0 − 1500 = −1500, a deficit of 4500, ending at 500.
TEST_F(YearEndTest, TableOfSeasonEnds) {
    const std::vector<YearEndCase> cases = {
        {"no money is not bankrupt; no coach: the players' salaries alone", 0, {}, {}, 0, false, 500,
         {kRenewal, "今年は4500万円の\r\n赤字でした。", kBudgetLv1}},
        {"an unchanged balance is a surplus", 4500, {}, {}, 0, false, 5000,
         {kRenewal, "今年は0円の\r\n黒字でした。", kBudgetLv1}},
        {"sponsors without a fine pay; a missed standing condition fines", 10000, {1, 4}, {}, 0, false, 11500,
         {kRenewal, "スポンサー収益として\r\n契約金2000万円\r\nが入ってきました",
          "常守条件が守れなかったので\r\n違約金1000万円\r\nを払いました。", "今年は6500万円の\r\n黒字でした。", kBudgetLv1}},
        {"a kept standing condition pays instead of fining", 10000, {4, 5}, {4}, 0, false, 15500,
         {kRenewal, "スポンサー収益として\r\n契約金1億0000万円\r\nが入ってきました",
          "常守条件が守れなかったので\r\n違約金5000万円\r\nを払いました。", "今年は1億0500万円の\r\n黒字でした。",
          kBudgetLv1}},
        {"the hired coach is paid with the players", 5000, {}, {}, 2, false, 4700,
         {kRenewal, "今年は300万円の\r\n赤字でした。", kBudgetLv1}},
        {"the tennis school's income", 3000, {}, {}, 0, true, 8500,
         {kRenewal, "学校からの副収入として\r\n5000万円が入ってきました！", "今年は3500万円の\r\n黒字でした。", kBudgetLv1}},
    };
    // Each case starts from the same save, so one case's payments do not carry into the next.
    const SaveData start = s;
    for (const YearEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        s = start;
        screen.messages.clear();
        s.Shikin = c.money;
        // Set in every case and expected to be 0 afterwards.
        s.Wilds.TennantYuchi = 10000;
        s.Games[kDistrictCup].Wins = 3;
        // 10000 − 1500 + 2000 − 1000 = 9500, a surplus of 6500; with sponsor 4's condition kept,
        // 10000 − 1500 + 10000 − 5000 = 13500, a surplus of 10500.
        for (int n : c.agreed) s.Sponsors[n].Agreed = kTrue;
        for (int n : c.kept) s.Sponsors[n].ClearPromise = kTrue;
        // 5000 − 1500 − coach 2's salary = 2700 gives the 300 deficit, so that salary is 800.
        if (c.coach) {
            s.Coaches[c.coach].Elects = kTrue;
            s.Coaches[c.coach].PaySlary = CoachSalary(c.coach);
        }
        // 3000 − 1500 + 5000 = 6500, a surplus of 3500.
        if (c.school) s.Wilds.Tenant[1] = kTennisSchool;
        // One draw per player, all zero; no draws left over shows that exactly five were taken.
        g.rng.ScriptDraws({0, 0, 0, 0, 0});  // no raises

        YearEnd(g, {});

        EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(Texts(), c.expectedMessages);
        EXPECT_EQ(s.Shikin, c.expectedMoney);
        // LastY holds the money before the budget, the base for next year's balance.
        EXPECT_EQ(s.Lasts.LastY, c.expectedMoney - 2000);  // before the budget
        EXPECT_EQ(s.Lasts.LastYD[kDistrictCup].Wins, 3);
        EXPECT_EQ(s.Wilds.TennantYuchi, 0);
        // Every sponsor's kept condition is reset for the new season.
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(s.Sponsors[n].ClearPromise, kFalse) << n;
        EXPECT_EQ(s.TeamName, "テニス部");
        ASSERT_FALSE(screen.messages.empty());
        // The budget message has an empty caption; the balance message before it is captioned by
        // deficit or surplus.
        EXPECT_EQ(screen.messages.back().caption, "");
        EXPECT_EQ(screen.messages[screen.messages.size() - 2].caption,
                  c.expectedMessages[c.expectedMessages.size() - 2].find("赤字") != std::string::npos ? "赤字" : "黒字");
    }
    // The contract renewal offers the dismissal list.
    EXPECT_EQ(screen.opened.back(), WindowId::kaikoWin);
}

// One below zero is bankruptcy: a single message, an emptied team name, and no salaries, balance
// or budget.
TEST_F(YearEndTest, OneBelowZeroIsBankruptAndNothingElseHappens) {
    s.Shikin = -1;
    s.Sponsors[1].Agreed = kTrue;
    YearEnd(g, {});
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "破産です。");
    EXPECT_EQ(screen.messages[0].caption, "ゲームオーバー");
    EXPECT_EQ(screen.messages[0].fontSize, 18);
    EXPECT_TRUE(s.TeamName.empty());
    EXPECT_EQ(s.Shikin, -1);
    EXPECT_EQ(s.Players[0].PaySlary, 300);
    EXPECT_EQ(s.Lasts.LastY, 3000);
}

// The renewal window removes the sixth player, paid 4000, before salaries are paid: 10000 − 1500 +
// 2000 = 10500.
TEST_F(YearEndTest, DismissalsAtTheRenewalAreNotPaid) {
    s.Shikin = 10000;
    s.Players[5] = s.Players[0];
    s.Players[5].PaySlary = 4000;
    screen.onOpen = [&](WindowId id) {
        if (id == WindowId::kaikoWin) s.Players[5] = TennisPlayer{};  // the sixth player is dismissed
    };
    g.rng.ScriptDraws({0, 0, 0, 0, 0, 0});
    YearEnd(g, {});
    EXPECT_EQ(s.Shikin, 10000 - 1500 + 2000);
}

TEST_F(YearEndTest, WithoutTheDismissalListEveryoneStays) {
    // With the window missing, the renewal message is still shown but nobody is dismissed.
    screen.missing = {WindowId::kaikoWin};
    s.Shikin = 10000;
    g.rng.ScriptDraws({0, 0, 0, 0, 0});
    YearEnd(g, {});
    EXPECT_TRUE(screen.opened.empty());
    EXPECT_EQ(screen.messages[0].text, kRenewal);
    EXPECT_EQ(CountPlayers(s), 5);
}

// A percentage raise with halves rounded to even: 250 × 1.01 = 252.5 gives 252 and 350 × 1.01 =
// 353.5 gives 354. The top of int32 stays there.
TEST(SalaryRaise, WholeNumbersHalvesToEven) {
    EXPECT_EQ(RaisedSalary(300, 10), 330);
    EXPECT_EQ(RaisedSalary(300, 0), 300);
    EXPECT_EQ(RaisedSalary(250, 1), 252);  // 252.5
    EXPECT_EQ(RaisedSalary(350, 1), 354);  // 353.5
    EXPECT_EQ(RaisedSalary(INT32_MAX, 10), INT32_MAX);
}

TEST_F(YearEndTest, SalariesRiseByTheirOwnDraws) {
    s.Shikin = 100000;
    // Draws are taken in slot order: 10 gives 330, 5 gives 315, 1 gives 303.
    g.rng.ScriptDraws({10, 5, 0, 0, 1});
    YearEnd(g, {});
    EXPECT_EQ(s.Players[0].PaySlary, 330);
    EXPECT_EQ(s.Players[1].PaySlary, 315);
    EXPECT_EQ(s.Players[4].PaySlary, 303);
}

// The season-99 end skips salaries, sponsors and budget, writes two files to the folder and shows
// their names.
TEST_F(YearEndTest, Season99EndsTheGameWithItsResults) {
    TempFolder folder("season99");
    s.Wilds.DateData = kMarchWeek4Season99;
    s.Games[kAllCompetitions].Wins = 120;
    s.Games[kAllCompetitions].Lose = 30;
    s.Shikin = 50000;
    YearEnd(g, folder.path);

    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[0].text, "監督お疲れ様でした。\r\nRallymoorご利用ありがとうございます。");
    EXPECT_EQ(screen.messages[0].caption, "お疲れ様。");
    // Then, on its own, where the file went.
    EXPECT_EQ(screen.messages[1].text, "クリア成績と年度成績を次のファイルに書き出しました。\r\n" +
                                           folder.path.string() + "/\r\nテニス部のクリア成績.txt\r\nテニス部の年度成績.csv");
    EXPECT_EQ(screen.messages[1].caption, "クリア成績");
    EXPECT_TRUE(s.TeamName.empty());
    EXPECT_EQ(s.Shikin, 50000);  // no salaries, sponsors or budget
    // Written in CP932 with CRLF line ends; the money reads in 億 and 万, and the password is
    // ResultCode's.
    const std::string expected =
        "チーム名 テニス部     監督名 山田\r\n資金　5億0000万円\r\n通算試合成績　120勝 30敗\r\nパスワード　C3AA\r\n";
    EXPECT_EQ(ReadFileBytes(folder.path / "テニス部のクリア成績.txt"), Utf8ToCp932(expected).value());
    // Beside it, the season history under the same name.
    EXPECT_TRUE(fs::exists(folder.path / "テニス部の年度成績.csv"));
    // Exactly two entries, so no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 2);
}

// Wins + money − losses, absolute, in upper-case hex: 120 + 50000 − 30 = 50090 = C3AA. In the last
// case, 0 + INT32_MIN − 1 gives 2147483649 = 80000001, which needs more than 32 bits.
TEST(ResultCode, AbsoluteValueInUpperCaseHex) {
    SaveData s;
    s.Games[kAllCompetitions].Wins = 120;
    s.Games[kAllCompetitions].Lose = 30;
    s.Shikin = 50000;
    EXPECT_EQ(ResultCode(s), "C3AA");
    s.Shikin = -50000;  // |120 − 50000 − 30| = 49910
    EXPECT_EQ(ResultCode(s), "C2F6");
    s.Shikin = INT32_MIN;
    s.Games[kAllCompetitions].Wins = 0;
    s.Games[kAllCompetitions].Lose = 1;
    EXPECT_EQ(ResultCode(s), "80000001");
}

TEST_F(YearEndTest, AResultsFileThatCannotBeWrittenIsReportedAndTheGameStillEnds) {
    TempFolder folder("unwritable");
    s.Wilds.DateData = kMarchWeek4Season99;
    s.Games[kAllCompetitions].Wins = 120;
    s.Games[kAllCompetitions].Lose = 30;
    s.Shikin = 50000;
    // A folder where the file should be: the name is taken.
    fs::create_directories(folder.path / "テニス部のクリア成績.txt");
    YearEnd(g, folder.path);
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_NE(screen.messages[1].text.find("書き込めませんでした"), std::string::npos);
    EXPECT_NE(screen.messages[1].text.find("パスワード　C3AA"), std::string::npos);
    EXPECT_TRUE(s.TeamName.empty());
    // The history beside it, and no temporary left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 2);

    // A folder that does not exist at all: neither file, and each is told.
    s.TeamName = "テニス部";
    screen.messages.clear();
    // A missing folder fails both writes, and each failure gets its own message after the game-end
    // one.
    GameEnd(g, folder.path / "missing");
    ASSERT_EQ(screen.messages.size(), 3u);
    EXPECT_EQ(screen.messages[2].text, "年度成績のファイルを書き込めませんでした。");
    EXPECT_TRUE(s.TeamName.empty());
}

TEST(ResultsFileName, HostileTeamNamesStayPlainFilesInTheFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"テニス部", "テニス部"},
        {"../../etc/passwd", "______etc_passwd"},
        {"..", "__"},
        {".", "_"},
        {".hidden", "_hidden"},
        {"a.b", "a.b"},
        {"a...b", "a___b"},
        {"C:\\team", "C__team"},
        {"tab\tname\r\n", "tab_name__"},
        {"<|>?*\"", "______"},
        {"/", "_"},
        {std::string("nul\0x", 5), "nul_x"},
        {"\xff\xfe", "__"},
        {"\xe3\x83", "__"},  // a cut-off character
        {"Ｔｅａｍ／名", "Ｔｅａｍ／名"},  // full-width letters are ordinary characters
    };
    // Path separators, control, reserved and NUL characters, leading dots, runs of dots and
    // invalid or cut-off UTF-8 each become _ per byte; a single inner dot and full-width
    // characters stay.
    for (const auto& [team, stem] : cases) {
        SCOPED_TRACE(team);
        EXPECT_EQ(ResultsFileName(team), stem + kResultsSuffix);
    }

    // 100 three-byte characters would be 300 bytes; the name is cut to 66 whole characters within
    // 255 bytes less room for ".tmp".
    std::string longName;
    for (int i = 0; i < 100; ++i) longName += "テ";
    const std::string name = ResultsFileName(longName);
    EXPECT_LE(name.size(), 255u - 4u);  // room for the temporary ".tmp"
    std::string stem66;
    for (int i = 0; i < 66; ++i) stem66 += "テ";
    EXPECT_EQ(name, stem66 + kResultsSuffix);
}

TEST(ResultsFileName, AnEscapingNameIsWrittenInsideTheFolder) {
    TempFolder folder("escape");
    fs::create_directories(folder.path / "game");
    SaveData s;
    s.TeamName = "../escape";
    s.YourName = "監督";
    // The escaping name is written inside folder/game: the outer folder holds only game.
    ASSERT_TRUE(WriteResultsFile(s, Difficulty::Normal, folder.path / "game"));
    EXPECT_TRUE(fs::exists(folder.path / "game" / ("___escape" + std::string(kResultsSuffix))));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 1);
}

// Ages are read in season 1. At 35 nothing changes, 36 and 40 lose the same amounts and 41 loses
// more; strength never changes, and values of 1 and 0 stay.
TEST(MonthEnd, AgeingUpkeepAndTheMonthsBalance) {
    struct AgeCase {
        int age;
        std::array<int16_t, 6> after;
    };
    const std::array<int16_t, 6> before{100, 50, 1, 255, 0, 200};
    const AgeCase cases[] = {
        {35, {100, 50, 1, 255, 0, 200}},
        {36, {97, 49, 1, 248, 0, 194}},
        {40, {97, 49, 1, 248, 0, 194}},
        {41, {93, 47, 1, 238, 0, 186}},
    };
    test::ScriptedScreen screen;
    Game g(screen, 1);
    SaveData& s = g.Saves;
    s.Wilds.DateData = test::Week(1, 4, 4);
    s.Shikin = 1000;
    s.CoatData[0].CoatKind = kOffice;
    s.CoatData[1].CoatKind = kOutdoorCourt;
    s.CoatData[2].CoatKind = kIndoorCourt;
    // Land for sale adds no upkeep: the total covers only the three built plots.
    for (int i = 3; i < kPlots; ++i) s.CoatData[i].CoatKind = kLandForSale;
    for (size_t c = 0; c < std::size(cases); ++c) {
        TennisPlayer& p = s.Players[c];
        p.NameNum = {1, 1};
        p.Age = static_cast<int16_t>(1 - cases[c].age);
        p.Point[kStrength] = 150;
        for (int k = 0; k < 6; ++k) p.Point[kFirstAbility + k] = before[k];
    }
    MonthEnd(g);
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].age);
        const TennisPlayer& p = s.Players[c];
        for (int k = 0; k < 6; ++k) EXPECT_EQ(p.Point[kFirstAbility + k], cases[c].after[k]) << k;
        EXPECT_EQ(p.Point[kStrength], 150);
    }
    // The office costs 25, as in the clock test below; the two courts take the other 25.
    EXPECT_EQ(s.Shikin, 1000 - 25 - 5 - 20);
    // LastM holds the money after the month end.
    EXPECT_EQ(s.Lasts.LastM, s.Shikin);
    EXPECT_TRUE(screen.messages.empty());
}

// ConnectRules ties both ends to the clock; TimesDate 23 in March week 4 makes the next HourlyStep
// run the month end, then the year end.
TEST(SeasonEnds, TheClockRunsTheMonthEndBeforeTheYearEnd) {
    TempFolder folder("clock");
    test::ScriptedScreen screen;
    Game g(screen, 3);
    ConnectRules(g, folder.path);
    SaveData& s = g.Saves;
    s.TeamName = "テニス部";
    s.Level = 1;
    s.Shikin = 10;
    // Salaries of 0 leave upkeep as the only cost.
    s.Lasts.LastY = 3000;
    s.CoatData[0].CoatKind = kOffice;
    for (int i = 0; i < 5; ++i) {
        s.Players[i].NameNum = {1, 1};
        s.Players[i].Age = -20;
        s.Players[i].PaySlary = 0;
    }
    s.Wilds.DateData = kMarchWeek4Season1;
    s.Wilds.TimesDate = 23;
    ClockState clock;
    HourlyStep(g, clock);
    // 10 − 25 of upkeep is −15 at the month end; the year end then finds debt.
    EXPECT_EQ(s.Lasts.LastM, -15);
    ASSERT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.messages.back().text, "破産です。");
    EXPECT_TRUE(s.TeamName.empty());

    // Season 99: the month end, then the end of the game and its file.
    s.TeamName = "テニス部";
    s.Shikin = 100;
    s.Wilds.DateData = kMarchWeek4Season99;
    s.Wilds.TimesDate = 23;
    HourlyStep(g, clock);
    // 100 − 25 = 75 is recorded before the game ends.
    EXPECT_EQ(s.Lasts.LastM, 75);
    EXPECT_TRUE(s.TeamName.empty());
    // The results file lands in the folder given to ConnectRules.
    EXPECT_TRUE(fs::exists(folder.path / ("テニス部" + std::string(kResultsSuffix))));
}

}  // namespace
}  // namespace rm
