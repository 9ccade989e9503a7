#include <gtest/gtest.h>

#include "matches/line_up.h"
#include "support/team.h"
#include "players/team_queries.h"
#include "scripted_screen.h"

namespace rm {
namespace {

class LineUpTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 1};
    SaveData& s = g.Saves;

    // Slot of the player holding each position 1..5 (20 when vacant).
    std::array<int, 6> Holders() const {
        std::array<int, 6> h{};
        for (int n = 1; n <= 5; ++n) h[n] = RegularSlot(s, n);
        return h;
    }
};

TEST_F(LineUpTest, FiveOfFiveHasAnEmptyBenchAndStillReorders) {
    test::BuildTeam(s, {.players = 5, .level = 100});
    LineUpBoard b = OpenLineUp(s);
    EXPECT_TRUE(b.LineUpComplete);
    EXPECT_FALSE(b.BenchChosen);
    for (int cell = 0; cell < kBenchCells; ++cell) EXPECT_EQ(b.BenchMap[cell], kSpareSlot);
    EXPECT_TRUE(CanSwapIntoPosition(s, b, 3).has_value());
    EXPECT_FALSE(SwapIntoPosition(s, b, 3));

    EXPECT_EQ(b.RegularCell, 1);
    EXPECT_TRUE(CanMoveUp(b).has_value());
    EXPECT_TRUE(MoveDown(s, b));
    EXPECT_EQ(Holders(), (std::array<int, 6>{0, 1, 0, 2, 3, 4}));
    EXPECT_EQ(b.RegularCell, 2);
    EXPECT_TRUE(MoveUp(s, b));
    EXPECT_EQ(Holders(), (std::array<int, 6>{0, 0, 1, 2, 3, 4}));
    ASSERT_TRUE(SelectPosition(s, b, 5));
    EXPECT_TRUE(CanMoveDown(b).has_value());
    EXPECT_FALSE(MoveDown(s, b));
    EXPECT_TRUE(CloseLineUp(g));
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(LineUpTest, AVacancyIsFilledFromTheBenchBeforeClosing) {
    test::BuildTeam(s, {.players = 8, .level = 100});
    s.Players[2].Regular = 0;  // position 3 vacant; the bench is slots 2, 5, 6, 7
    LineUpBoard b = OpenLineUp(s);
    EXPECT_FALSE(b.LineUpComplete);
    EXPECT_EQ(RegularCellName(s, 3), " ");
    EXPECT_FALSE(SelectPosition(s, b, 3));
    EXPECT_EQ(BenchCellName(s, b, 1), PlayerFullName(s, 5));

    EXPECT_FALSE(CloseLineUp(g));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "レギュラーを\r\n５人決めてください。");
    EXPECT_EQ(screen.messages[0].caption, "");
    EXPECT_EQ(screen.messages[0].fontSize, 14);

    ASSERT_TRUE(SelectBenchCell(s, b, 1));
    EXPECT_TRUE(SwapIntoPosition(s, b, 3));
    EXPECT_EQ(RegularSlot(s, 3), 5);
    EXPECT_TRUE(b.LineUpComplete);
    EXPECT_EQ(b.RegularCell, 3);
    EXPECT_EQ(b.BenchCell, 1);
    EXPECT_EQ(b.BenchMap[1], 6);  // the cell now shows whoever was filled into it

    // Swapping onto a held position sends its holder to the bench.
    EXPECT_TRUE(SwapIntoPosition(s, b, 1));
    EXPECT_EQ(RegularSlot(s, 1), 6);
    EXPECT_EQ(s.Players[0].Regular, 0);
    EXPECT_EQ(b.BenchMap[0], 0);
    EXPECT_TRUE(CloseLineUp(g));
    EXPECT_EQ(screen.messages.size(), 1u);
}

TEST_F(LineUpTest, MovingNextToAVacancyMovesIntoIt) {
    test::BuildTeam(s, {.players = 6, .level = 100});
    s.Players[3].Regular = 0;  // position 4 vacant
    LineUpBoard b = OpenLineUp(s);
    ASSERT_TRUE(SelectPosition(s, b, 5));
    EXPECT_TRUE(MoveUp(s, b));
    EXPECT_EQ(Holders(), (std::array<int, 6>{0, 0, 1, 2, 4, kSpareSlot}));
    EXPECT_EQ(b.RegularCell, 4);
}

TEST_F(LineUpTest, ArrowKeysMoveAroundTheBench) {
    test::BuildTeam(s, {.players = 20, .level = 100});  // fifteen on the bench: slots 5..19
    LineUpBoard b = OpenLineUp(s);
    ASSERT_TRUE(b.BenchChosen);
    EXPECT_EQ(b.BenchCell, 0);
    struct Step { ArrowKey key; int cell; };
    const Step steps[] = {
        {ArrowKey::Up, 0},      // outside: ignored
        {ArrowKey::Left, 0},
        {ArrowKey::Down, 1},
        {ArrowKey::Right, 6},
        {ArrowKey::Right, 11},
        {ArrowKey::Right, 11},  // the third column goes no further
        {ArrowKey::Down, 12}, {ArrowKey::Down, 13}, {ArrowKey::Down, 14},
        {ArrowKey::Down, 14},
        {ArrowKey::Left, 9},
        {ArrowKey::Up, 8},
    };
    for (const Step& step : steps) {
        BenchArrowKey(s, b, step.key);
        EXPECT_EQ(b.BenchCell, step.cell);
    }
    b.BenchCell = 4;
    BenchArrowKey(s, b, ArrowKey::Down);  // the bottom of a column leads to the next one
    EXPECT_EQ(b.BenchCell, 5);

    // Keys do nothing before a bench cell has been chosen.
    test::BuildTeam(s, {.players = 5, .level = 100});
    LineUpBoard empty = OpenLineUp(s);
    BenchArrowKey(s, empty, ArrowKey::Down);
    EXPECT_EQ(empty.BenchCell, 0);
}

TEST_F(LineUpTest, TheSixteenthBenchPlayerIsReachable) {
    test::BuildTeam(s, {.players = 20, .level = 100});
    s.Players[4].Regular = 0;  // position 5 vacant: slots 4..19 are the bench
    LineUpBoard b = OpenLineUp(s);
    EXPECT_EQ(BenchPlayers(s).count, 16);
    EXPECT_EQ(b.BenchMap[14], 18);
    EXPECT_FALSE(CanScrollBench(s, b, -1));
    ASSERT_TRUE(CanScrollBench(s, b, 1));

    // Right past the third column shows the next one; the selection stays on
    // its row, or on the last player when the row is empty there.
    ASSERT_TRUE(SelectBenchCell(s, b, 12));
    BenchArrowKey(s, b, ArrowKey::Right);
    EXPECT_EQ(b.BenchTop, 5);
    EXPECT_EQ(b.BenchMap[10], 19);
    EXPECT_EQ(b.BenchMap[11], kSpareSlot);
    EXPECT_EQ(b.BenchCell, 10);
    EXPECT_FALSE(CanScrollBench(s, b, 1));
    BenchArrowKey(s, b, ArrowKey::Right);
    EXPECT_EQ(b.BenchTop, 5);

    EXPECT_TRUE(SwapIntoPosition(s, b, 5));
    EXPECT_EQ(RegularSlot(s, 5), 19);
    // Fifteen left: the bench fits again and shows from its start.
    EXPECT_EQ(b.BenchTop, 0);
    EXPECT_EQ(b.BenchMap[0], 4);
    EXPECT_EQ(b.BenchMap[14], 18);
    EXPECT_TRUE(CloseLineUp(g));

    // Left past the first column scrolls back.
    s.Players[19].Regular = 0;
    b = OpenLineUp(s);
    ASSERT_TRUE(ScrollBench(s, b, 1));
    ASSERT_TRUE(SelectBenchCell(s, b, 2));
    EXPECT_EQ(b.BenchMap[2], 11);
    BenchArrowKey(s, b, ArrowKey::Left);
    EXPECT_EQ(b.BenchTop, 0);
    EXPECT_EQ(b.BenchCell, 2);
    EXPECT_EQ(b.BenchMap[2], 6);
}

TEST_F(LineUpTest, HeadlessRunFillsVacanciesFromTheBench) {
    test::BuildTeam(s, {.players = 7, .level = 100});
    s.Players[0].Regular = 0;
    s.Players[5].Regular = 1;
    s.Players[2].Regular = 0;  // position 3 vacant; the bench is slots 0, 2, 6
    FillVacantPositions(s);
    EXPECT_EQ(Holders(), (std::array<int, 6>{0, 5, 1, 0, 3, 4}));
    EXPECT_FALSE(CanCloseLineUp(s).has_value());

    // An empty slot left holding a position (a damaged record) hides its
    // holder: the position reads vacant, and filling it leaves one holder.
    test::BuildTeam(s, {.players = 6, .level = 100});
    s.Players[12].Regular = 3;
    EXPECT_TRUE(PositionVacant(s, 3));
    FillVacantPositions(s);
    EXPECT_EQ(RegularSlot(s, 3), 5);
    EXPECT_EQ(s.Players[12].Regular, 0);
    EXPECT_EQ(s.Players[2].Regular, 0);
}

}  // namespace
}  // namespace rm
