/*
 * Checks court repair: the three levels with their condition gains and costs, the repair window's
 * count and cost texts, and Repair itself. Repair asks for confirmation, charges the funds, raises
 * the condition of the marked courts and clears the marks. The Courts fixture starts every plot as
 * land for sale in full condition, with an office on plot 5 and 500 in funds. Court both sets a
 * plot and marks it, so the marks always match the courts a test has placed.
 */
#include <gtest/gtest.h>

#include "core/money.h"
#include "grounds/court_catalogue.h"
#include "grounds/repair.h"
#include "scripted_screen.h"

namespace rm {
namespace {

using test::ScriptedScreen;

struct Courts {
    ScriptedScreen screen;
    Game g{screen, 3};
    PlotMarks marks{};
    Courts() {
        for (auto& c : g.Saves.CoatData) c = {kLandForSale, 1000};
        g.Saves.CoatData[5] = {kOffice, 1000};
        g.Saves.Shikin = 500;
    }
    void Court(int plot, int16_t kind, int16_t condi) {
        g.Saves.CoatData[static_cast<size_t>(plot)] = {kind, condi};
        marks[static_cast<size_t>(plot)] = true;
    }
    int16_t Condi(int plot) const { return g.Saves.CoatData[static_cast<size_t>(plot)].CoatCondi; }
};

// Level n gains 150 × n condition and costs 10 × n per court, so three courts at level 3 cost 90.
// Levels outside 1..3 give no caption, no gain and no cost.
TEST(Repair, LevelsGainsAndCosts) {
    struct Case { int level; const char* caption; int16_t gain, costOfOne, costOfThree; };
    const Case cases[] = {
        {1, "軽く", 150, 10, 30},
        {2, "普通", 300, 20, 60},
        {3, "しっかり", 450, 30, 90},
        {0, "", 0, 0, 0},
        {4, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepairLevelCaption(c.level), c.caption);
        EXPECT_EQ(RepairGain(c.level), c.gain) << c.level;
        EXPECT_EQ(RepairCost(1, c.level), c.costOfOne) << c.level;
        EXPECT_EQ(RepairCost(3, c.level), c.costOfThree) << c.level;
    }
}

TEST(Repair, WindowShowsTheCountAndFollowsTheLevel) {
    Courts t;
    t.Court(0, kOutdoorCourt, 500);
    t.Court(3, kIndoorCourt, 500);
    t.Court(6, kLitOutdoorCourt, 500);
    // The window counts the marks and opens at the normal level: three courts × 20 = 60.
    RepairWindowState w = OpenRepairWindow(t.marks);
    EXPECT_EQ(RepairCountText(w), "3つ");
    EXPECT_EQ(w.level, kRepairNormal);
    EXPECT_EQ(RepairCostText(w), FormatMoney(60));
    ChooseRepairLevel(w, kRepairThorough);
    EXPECT_EQ(RepairCostText(w), FormatMoney(90));
    ChooseRepairLevel(w, 7);  // not a level: the choice stays
    EXPECT_EQ(w.level, kRepairThorough);
}

// Normal repair adds 300. 950 would reach 1250 but stops at 1000, while 100 becomes 400. Two
// courts at 20 each cost 40, which leaves 460.
TEST(Repair, TwoCourtsRepairedNormallyStopAtPerfect) {
    Courts t;
    t.Court(2, kOutdoorCourt, 950);
    t.Court(7, kIndoorCourt, 100);
    const RepairWindowState w = OpenRepairWindow(t.marks);
    ASSERT_TRUE(Repair(t.g, t.marks, w));
    EXPECT_EQ(t.screen.questions.at(0).text, "費用が40万円かかりますが\r\n良いですか？");
    EXPECT_EQ(t.g.Saves.Shikin, 460);
    EXPECT_EQ(t.Condi(2), 1000);
    EXPECT_EQ(t.Condi(7), 400);
    EXPECT_EQ(MarkedCount(t.marks), 0);
}

TEST(Repair, LightRepairBringsAWornCourtBack) {
    Courts t;
    t.Court(4, kOutdoorCourt, 99);
    // Repair only asks the player, so the charge can push the funds below zero: 0 − 10 = −10.
    t.g.Saves.Shikin = 0;  // the funds are not asked
    ASSERT_TRUE(Repair(t.g, t.marks, {1, kRepairLight}));
    // 99 + 150 = 249, and after the repair the court counts as usable.
    EXPECT_EQ(t.Condi(4), 249);
    EXPECT_EQ(t.g.Saves.Shikin, -10);
    EXPECT_EQ(CoatUseAble(t.g.Saves, 4, true), kTrue);
}

TEST(Repair, RefusedOrDeclinedChangesNothing) {
    Courts t;
    t.Court(1, kOutdoorCourt, 300);
    // The scripted screen answers no to the one question.
    t.screen.answers = {false};
    EXPECT_FALSE(Repair(t.g, t.marks, OpenRepairWindow(t.marks)));
    EXPECT_EQ(t.Condi(1), 300);
    EXPECT_EQ(t.g.Saves.Shikin, 500);
    EXPECT_TRUE(t.marks[1]);  // the window stays open with its plot

    // A building site among the marks would have its progress rewritten.
    t.Court(3, kBuildingSite, 21);
    // CanRepair gives a reason when any mark is not a court, and Repair then refuses without
    // asking. The question count stays at one, from the declined try.
    EXPECT_TRUE(CanRepair(t.g.Saves, t.marks).has_value());
    EXPECT_FALSE(Repair(t.g, t.marks, OpenRepairWindow(t.marks)));
    EXPECT_EQ(t.Condi(3), 21);
    EXPECT_EQ(t.screen.questions.size(), 1u);

    PlotMarks none{};
    // An empty set of marks is refused as well.
    EXPECT_TRUE(CanRepair(t.g.Saves, none).has_value());

    // Even called directly, only courts take the repair.
    RepairPlots(t.g.Saves, t.marks, kRepairThorough);
    EXPECT_EQ(t.Condi(1), 750);
    EXPECT_EQ(t.Condi(3), 21);
    EXPECT_EQ(MarkedCount(t.marks), 0);
}

}  // namespace
}  // namespace rm
