/*
 * Checks the save checker against a hand-built playable game. A clean new game and a free slot
 * give no findings, values the game itself stores are accepted, and each single damage gives
 * exactly one finding with the expected text and blocking flag. FindSaveProblems returns findings
 * with a text and a blocksPlay flag, while CheckSave returns only the texts. IsPlayable is
 * expected to be false exactly when a blocking finding exists. Every case starts from a fresh
 * PlayableGame, so no damage leaks into another case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/save_check.h"
#include "players/team_queries.h"

namespace rm {
namespace {

// SomePlayer fills every field the checker reads with accepted values. Only NameNum varies with n,
// and it keeps the two parts in 1..50 and 1..66.
TennisPlayer SomePlayer(int n) {
    TennisPlayer p;
    p.NameNum = {static_cast<int16_t>(n % 50 + 1), static_cast<int16_t>(n % 66 + 1)};
    p.Point = {200, 100, 110, 120, 130, 140, 90, 0, 50};
    p.Skill[0] = 200;
    p.Age = -25;
    p.PaySlary = 400;
    return p;
}

// What a new game looks like once it has been named.
SaveData PlayableGame() {
    SaveData s;
    s.TeamName = "テニス部";
    s.YourName = "監督";
    // The funds and both last figures all start at 3000.
    s.Shikin = s.Lasts.LastY = s.Lasts.LastM = 3000;
    s.Level = 1;
    for (int i = 0; i < 6; ++i) {
        s.Players[i] = SomePlayer(i);
        // Slots 0 to 4 hold line-up numbers 1 to 5, each used once, and slot 5 is on the bench.
        if (i < 5) s.Players[i].Regular = static_cast<uint8_t>(i + 1);
    }
    // Coach slots 1 to 10 are filled from CoachAbility and CoachSalary, and slot 0 stays empty,
    // since a filled slot 0 is reported.
    for (int i = 1; i <= 10; ++i) {
        s.Coaches[i].NameNum = {static_cast<uint8_t>(i), static_cast<uint8_t>(i + 1)};
        s.Coaches[i].Point[1] = CoachAbility(i);
        s.Coaches[i].PaySlary = CoachSalary(i);
    }
    // Every plot gets kind 8 in full condition, and then plots 5 and 2 get other kinds.
    for (auto& plot : s.CoatData) plot = {8, 1000};
    s.CoatData[5].CoatKind = 6;
    s.CoatData[2].CoatKind = 1;
    s.Games[1].Matchble = s.Games[1].Always = kTrue;
    // Every 48th diary cell gets kind 10, starting from cell 57, and kind 15, starting from cell
    // 36, up to cell 4800.
    for (int d = 57; d <= 4800; d += 48) s.DiaryCell(d).Kind = 10;
    for (int d = 36; d <= 4800; d += 48) s.DiaryCell(d).Kind = 15;
    // 13 is the lowest week the checker accepts.
    s.Wilds.DateData = 13;
    s.Wilds.TimesDate = 6;
    return s;
}

TEST(SaveCheck, NewGameAndFreeSlotsHaveNoFindings) {
    SaveData s = PlayableGame();
    EXPECT_EQ(CheckSave(s), std::vector<std::string>{});
    EXPECT_TRUE(IsPlayable(s));

    // A free slot keeps whatever the erased game left; that is not damage.
    s.TeamName.clear();
    s.Wilds.DateData = 9999;
    s.Players[1].NameNum[0] = 0;
    s.CoatData[0].CoatKind = 3;
    EXPECT_TRUE(CheckSave(s).empty());
    EXPECT_TRUE(IsPlayable(s));
    EXPECT_TRUE(CheckSave(SaveData{}).empty());
}

TEST(SaveCheck, EdgeValuesTheGameStoresAreAccepted) {
    // Each edge sets a value at its accepted limit that the game itself writes during play. For
    // example, DateData 4764 is the top of 13..4764, while Point 8 at 100 and 400 passes but 101
    // and 399 fail further down.
    const std::vector<std::function<void(SaveData&)>> edges = {
        [](SaveData& s) { s.Wilds.DateData = 4764; },
        [](SaveData& s) { s.Wilds.TimesDate = 23; s.Wilds.CoachPoint = 10000; s.Wilds.Gashuku = 2; },
        [](SaveData& s) { s.Wilds.WeatherData = 3; s.Wilds.Tenant = {6, 5, 0}; },
        [](SaveData& s) { s.Level = 5; s.Shikin = 1000000000; },
        [](SaveData& s) { s.Shikin = -50000; },  // a debt is allowed until the year end
        [](SaveData& s) { s.Players[0].Point[1] = 255; s.Players[0].Point[2] = 0; s.Players[0].Point[8] = 100; },
        [](SaveData& s) { s.Players[1].Point[8] = 400; },  // promised by a random event
        [](SaveData& s) { s.Players[1].Age = -35; s.Players[2].Age = 83; s.Players[3].PracMenu = 6; },
        [](SaveData& s) { s.Players[0].Point[0] = 0; s.Players[0].Point[7] = 1; s.Players[0].Breaking = kTrue; },
        [](SaveData& s) { for (int i = 6; i < 20; ++i) s.Players[i] = SomePlayer(i); },
        [](SaveData& s) { s.Players[4] = s.Players[5]; s.Players[5] = {}; },  // a dismissed regular: 5 is vacant
        [](SaveData& s) { s.CoatData[0] = {11, 87}; s.CoatData[1] = {11, 1}; s.CoatData[3] = {5, 0}; },
        [](SaveData& s) { s.Items = {0, 4, 4, 4, 4, 4, 4}; },
        [](SaveData& s) { s.DiaryCell(14).Kind = 99; s.DiaryCell(15) = {46, 7}; s.DiaryCell(16).Kind = 7; },
        [](SaveData& s) { s.Coaches[10].Elects = kTrue; },
        [](SaveData& s) { s.SkautPlayer[0] = SomePlayer(3); s.SkautPlayer[0].Trouble = 1; },
        [](SaveData& s) { s.Ryugakusei = SomePlayer(4); s.Ryugakusei.Skill = {200, 80, 90, 100, 110, 120, 130}; },
    };
    for (size_t i = 0; i < edges.size(); ++i) {
        SaveData s = PlayableGame();
        edges[i](s);
        // The index names a failing edge.
        EXPECT_EQ(CheckSave(s), std::vector<std::string>{}) << "edge case " << i;
    }
}

// One damage case: the expected start of its finding, the change that causes it, and whether that
// finding blocks play.
struct Damage {
    const char* finding;  // the start of the one expected finding
    std::function<void(SaveData&)> apply;
    bool blocksPlay;
};

TEST(SaveCheck, EachDamageGivesOneFinding) {
    // Most cases sit one step past an accepted edge, such as DateData 12 and 4765 around 13..4764,
    // or CoachPoint -1 and 10001 around 0..10000.
    const std::vector<Damage> cases = {
        {"Wilds.DateData = 4801: week of a game outside 13..4764", [](SaveData& s) { s.Wilds.DateData = 4801; }, true},
        {"Wilds.DateData = -1: week of a game outside 13..4764", [](SaveData& s) { s.Wilds.DateData = -1; }, true},
        {"Wilds.DateData = 12: week of a game outside 13..4764", [](SaveData& s) { s.Wilds.DateData = 12; }, true},
        {"Wilds.DateData = 4765:", [](SaveData& s) { s.Wilds.DateData = 4765; }, true},
        {"Wilds.TimesDate = 24:", [](SaveData& s) { s.Wilds.TimesDate = 24; }, true},
        {"Wilds.TimesDate = -1:", [](SaveData& s) { s.Wilds.TimesDate = -1; }, true},
        {"Wilds.CoachPoint = 10001:", [](SaveData& s) { s.Wilds.CoachPoint = 10001; }, true},
        {"Wilds.CoachPoint = -1:", [](SaveData& s) { s.Wilds.CoachPoint = -1; }, true},
        {"Wilds.Tenant(2) = 7:", [](SaveData& s) { s.Wilds.Tenant[2] = 7; }, true},
        {"Wilds.WeatherData = 4:", [](SaveData& s) { s.Wilds.WeatherData = 4; }, true},
        {"Wilds.Gashuku = 3:", [](SaveData& s) { s.Wilds.Gashuku = 3; }, true},
        {"Wilds.TennantYuchi = -1:", [](SaveData& s) { s.Wilds.TennantYuchi = -1; }, false},
        {"Level = 0:", [](SaveData& s) { s.Level = 0; }, true},
        {"Level = 6:", [](SaveData& s) { s.Level = 6; }, true},
        {"Shikin = 1000000001:", [](SaveData& s) { s.Shikin = 1000000001; }, true},
        {"Versions = 1:", [](SaveData& s) { s.Versions = 1; }, false},
        {"Items(0) = 1:", [](SaveData& s) { s.Items[0] = 1; }, false},
        {"Items(1) = 5:", [](SaveData& s) { s.Items[1] = 5; }, false},
        {"Items(3) = 1:", [](SaveData& s) { s.Items[3] = 1; }, false},
        {"CoatData(4).CoatKind = 3: not a building kind", [](SaveData& s) { s.CoatData[4].CoatKind = 3; }, true},
        {"CoatData(4).CoatKind = 0:", [](SaveData& s) { s.CoatData[4].CoatKind = 0; }, true},
        {"CoatData(2).CoatCondi = 1001:", [](SaveData& s) { s.CoatData[2].CoatCondi = 1001; }, true},
        {"CoatData(2).CoatCondi = -1:", [](SaveData& s) { s.CoatData[2].CoatCondi = -1; }, true},
        {"CoatData(0).CoatCondi = 31:", [](SaveData& s) { s.CoatData[0] = {11, 31}; }, true},  // 3 weeks of kind 1
        {"CoatData(0).CoatCondi = 13:", [](SaveData& s) { s.CoatData[0] = {11, 13}; }, true},  // kind 3
        {"CoatData(0).CoatCondi = -9:", [](SaveData& s) { s.CoatData[0] = {11, -9}; }, true},
        {"CoatData(5).CoatCondi = 500:", [](SaveData& s) { s.CoatData[5].CoatCondi = 500; }, false},
        {"Players(3).NameNum(0) = 4: a player after the empty slot 2",
         [](SaveData& s) { s.Players[2] = {}; }, true},
        {"Players(20).NameNum(0) = 21: a student back from abroad", [](SaveData& s) { s.Players[20] = SomePlayer(20); }, false},
        {"Players: 4 players, fewer than 5", [](SaveData& s) { s.Players[4] = s.Players[5] = {}; }, true},
        {"Players: 2 players hold line-up number 1", [](SaveData& s) { s.Players[5].Regular = 1; }, true},
        {"Players(5).Regular = 6:", [](SaveData& s) { s.Players[5].Regular = 6; }, true},
        {"Players(1).PracMenu = 7:", [](SaveData& s) { s.Players[1].PracMenu = 7; }, true},
        {"Players(0).Point(3) = 256:", [](SaveData& s) { s.Players[0].Point[3] = 256; }, true},
        {"Players(0).Point(6) = -1:", [](SaveData& s) { s.Players[0].Point[6] = -1; }, true},
        {"Players(0).Point(0) = -4:", [](SaveData& s) { s.Players[0].Point[0] = -4; }, false},
        {"Players(0).Point(7) = 2:", [](SaveData& s) { s.Players[0].Point[7] = 2; }, false},
        {"Players(0).Point(8) = 101:", [](SaveData& s) { s.Players[0].Point[8] = 101; }, true},
        {"Players(0).Point(8) = 399:", [](SaveData& s) { s.Players[0].Point[8] = 399; }, true},
        {"Players(0).Skill(7) = 3:", [](SaveData& s) { s.Players[0].Skill[7] = 3; }, false},
        {"Players(2).Age = 84:", [](SaveData& s) { s.Players[2].Age = 84; }, true},
        {"Players(2).PaySlary = -1:", [](SaveData& s) { s.Players[2].PaySlary = -1; }, true},
        {"Players(2).Breaking = 1:", [](SaveData& s) { s.Players[2].Breaking = 1; }, false},
        {"Players(2).NameNum(1) = 0:", [](SaveData& s) { s.Players[2].NameNum[1] = 0; }, false},
        {"SkautPlayer(1).Point(2) = 300:",
         [](SaveData& s) { s.SkautPlayer[1] = SomePlayer(1); s.SkautPlayer[1].Point[2] = 300; }, true},
        {"Ryugakusei.PracMenu = 9:", [](SaveData& s) { s.Ryugakusei = SomePlayer(1); s.Ryugakusei.PracMenu = 9; }, true},
        {"Coaches: 2 coaches hired", [](SaveData& s) { s.Coaches[1].Elects = s.Coaches[4].Elects = kTrue; }, true},
        {"Coaches(3).Elects = 1:", [](SaveData& s) { s.Coaches[3].Elects = 1; }, false},
        {"Coaches(0): slot 0", [](SaveData& s) { s.Coaches[0].Elects = kTrue; }, false},
        {"Coaches(2).Point(1) = 61:", [](SaveData& s) { s.Coaches[2].Point[1] = 61; }, false},
        {"Games(3).Wins = -1:", [](SaveData& s) { s.Games[3].Wins = -1; }, false},
        {"Lasts.LastYD(1).Always = 2:", [](SaveData& s) { s.Lasts.LastYD[1].Always = 2; }, false},
        {"Sponsors(0):", [](SaveData& s) { s.Sponsors[0].Agreed = kTrue; }, false},
        {"Sponsors(7).ClearPromise = 5:", [](SaveData& s) { s.Sponsors[7].ClearPromise = 5; }, false},
        {"Diary(100, 0).Kind = 8: not a match code", [](SaveData& s) { s.DiaryCell(100).Kind = 8; }, true},
        {"Diary(0, 0).Kind = 255:", [](SaveData& s) { s.DiaryCell(0).Kind = 255; }, true},
        {"Diary(20, 0).Activates = 8:", [](SaveData& s) { s.DiaryCell(20).Activates = 8; }, false},
        {"Diary(4800, 2) = Kind 0, Activates 1: columns 1 and 2 are never used",
         [](SaveData& s) { s.Diary[2][4800].Activates = 1; }, false},
        {"CommentData(2):", [](SaveData& s) { s.CommentData[2] = "x"; }, false},
    };
    for (const Damage& c : cases) {
        SaveData s = PlayableGame();
        c.apply(s);
        const auto found = FindSaveProblems(s);
        // Exactly one finding is required, so a damage can neither go unreported nor set off a
        // second finding.
        ASSERT_EQ(found.size(), 1u) << c.finding << "\n" << (found.empty() ? "" : found[0].text);
        // rfind at position 0 checks that the text starts with the expected prefix.
        EXPECT_EQ(found[0].text.rfind(c.finding, 0), 0u) << found[0].text;
        EXPECT_EQ(found[0].blocksPlay, c.blocksPlay) << found[0].text;
        // IsPlayable must agree with the finding's blocksPlay flag.
        EXPECT_EQ(IsPlayable(s), !c.blocksPlay) << found[0].text;
    }
}

TEST(SaveCheck, TwentyOnePlayersAndFloodedDiaryStayShort) {
    // A full team and a student an earlier build brought back into the spare
    // slot: the game goes on, and he waits abroad from the next July.
    SaveData s = PlayableGame();
    // Filling slot 20 gives one finding that does not block play.
    for (int i = 0; i <= 20; ++i) s.Players[i] = SomePlayer(i);
    auto found = CheckSave(s);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rfind("Players(20).NameNum(0) = 21: a student back from abroad", 0), 0u) << found[0];
    EXPECT_TRUE(IsPlayable(s));

    // A diary full of rubbish is one line per kind of damage, not thousands.
    s = PlayableGame();
    // Every cell of every diary column gets an invalid kind and an invalid activation.
    for (auto& column : s.Diary)
        for (auto& cell : column) cell = {200, 9};
    found = CheckSave(s);
    // The damage is grouped into three lines, one per kind of damage, instead of one line per
    // cell.
    ASSERT_EQ(found.size(), 3u);
    // Column 0 has cells 0..4800, so after the first bad cell there are 4800 more.
    EXPECT_EQ(found[0], "Diary(0, 0).Kind = 200: not a match code (and 4800 more cells)");
    EXPECT_FALSE(IsPlayable(s));
}

}  // namespace
}  // namespace rm
