/*
 * Tests the grounds' build cycle: buying a plot, choosing a building in the build window, starting
 * construction, the weekly steps that finish a site, the refusals, and the save check over every
 * state. Each test builds a fresh Grounds, acts through the rule functions on its Game, and reads
 * back the plots, the money and what the scripted screen recorded. Each Can… check returns a value
 * when the action is refused and nothing when it is allowed. A site's CoatCondi drops by 10 at
 * each weekly step, and a site under 10 becomes its building in that step, as 21, 11, 1 and then
 * an outdoor court show.
 */
#include <gtest/gtest.h>

#include "game/rules_wiring.h"
#include "game/save_check.h"
#include "grounds/building.h"
#include "scripted_screen.h"
#include "season/clock.h"

namespace rm {
namespace {

using test::ScriptedScreen;

// The grounds of a new game: plot 2 an outdoor court, plot 5 the office, the
// rest for sale.
struct Grounds {
    // Records every question and message shown and replays the scripted answers; with none
    // scripted, the questions are accepted, which the first test relies on.
    ScriptedScreen screen;
    Game g{screen, 7};
    Grounds() {
        // All plots are set to land for sale first, so only the two overrides below differ from
        // it.
        for (auto& c : g.Saves.CoatData) c = {kLandForSale, 1000};
        g.Saves.CoatData[2] = {kOutdoorCourt, 1000};
        g.Saves.CoatData[5] = {kOffice, 1000};
        // Money is counted in units of 10,000 yen: the 5000 here is the 5000万円 the purchase
        // question names.
        g.Saves.Shikin = 20000;
    }
    // Takes an int and casts it for the array index; tests that need plot 9 or -1 pass the number
    // to the rules directly instead.
    TennisCoat& Plot(int i) { return g.Saves.CoatData[static_cast<size_t>(i)]; }
};

const std::string kBuyQuestion = "土地を購入します。\r\n費用は5000万円です。\r\nよろしいですか？";

TEST(Building, BuyingAPlotAndBuildingAnOutdoorCourt) {
    Grounds t;
    // The purchase charges at once, but the plot keeps its for-sale kind until a building is
    // chosen and started.
    ASSERT_TRUE(BuyLand(t.g, 0));
    EXPECT_EQ(t.screen.questions.at(0).text, kBuyQuestion);
    EXPECT_EQ(t.g.Saves.Shikin, 15000);
    EXPECT_EQ(t.Plot(0).CoatKind, kLandForSale);  // until a building is chosen

    BuildWindowState w = OpenBuildWindow(t.g.Saves, 0, false);
    // A refusal is returned, so the window opened on newly bought land cannot simply be closed
    // without building.
    EXPECT_TRUE(CanCloseBuildWindow(w).has_value());
    EXPECT_EQ(w.kind, kOutdoorCourt);
    EXPECT_EQ(BuildCostText(w.kind), "建設費 1500万円");
    EXPECT_EQ(BuildTimeText(w.kind), "工事 2週間");
    ASSERT_TRUE(ConfirmConstruction(t.g, w));
    EXPECT_EQ(t.screen.questions.at(1).text, "屋外コートを\r\n建設します。\r\nよろしいですか？");
    // 20000 - 5000 - 1500 = 13500: both the land and the building are paid before any week passes.
    EXPECT_EQ(t.g.Saves.Shikin, 20000 - 5000 - 1500);
    EXPECT_EQ(t.screen.messages.at(0).text, "工事が始まりました。\r\n完成は2週間後です");

    // Ready at the third weekly step.
    for (int16_t left : {21, 11, 1}) {
        EXPECT_EQ(t.Plot(0).CoatKind, kBuildingSite);
        EXPECT_EQ(t.Plot(0).CoatCondi, left);
        // CoatCondi reads 21, 11 and 1 before each step; the third step completes the court, so
        // two weeks of building take three steps.
        AdvanceConstruction(t.g);
    }
    EXPECT_EQ(t.Plot(0).CoatKind, kOutdoorCourt);
    EXPECT_EQ(t.Plot(0).CoatCondi, 1000);
    ASSERT_EQ(t.screen.messages.size(), 2u);
    EXPECT_EQ(t.screen.messages[1].text, "屋外コートの\r\n工事が終わりました。");
    EXPECT_EQ(t.screen.messages[1].caption, "工事終了");
    EXPECT_EQ(t.screen.messages[1].fontSize, 13);
}

TEST(Building, EachKindCostsAndTakesItsWeeks) {
    struct Case { int16_t kind; int32_t cost; int weeks; const char* name; };
    const Case cases[] = {
        {kOutdoorCourt, 1500, 2, "屋外コート"},
        {kLitOutdoorCourt, 2400, 3, "屋外コート(照明付)"},
        {kIndoorCourt, 6000, 6, "室内コート"},
        {kTrainingRoom, 9000, 8, "トレーニング室"},
    };
    for (const auto& c : cases) {
        Grounds t;
        t.g.Saves.Items[kLighting] = kItemOwned;
        t.g.Saves.Items[kTrainingEquipment] = kItemOwned;
        // Plot 2 already holds a court; building over it charges the full cost and refunds
        // nothing.
        ASSERT_TRUE(StartConstruction(t.g, c.kind, 2)) << c.name;  // over the old court, without refund
        EXPECT_EQ(t.g.Saves.Shikin, 20000 - c.cost) << c.name;
        EXPECT_EQ(t.screen.messages.at(0).text, "工事が始まりました。\r\n完成は" + std::to_string(c.weeks) + "週間後です");
        // The site lasts through as many steps as the kind has weeks, and one step more finishes
        // it.
        for (int step = 1; step <= c.weeks; ++step) {
            AdvanceConstruction(t.g);
            EXPECT_EQ(t.Plot(2).CoatKind, kBuildingSite) << c.name << " step " << step;
        }
        AdvanceConstruction(t.g);
        EXPECT_EQ(t.Plot(2).CoatKind, c.kind) << c.name;
        EXPECT_EQ(t.Plot(2).CoatCondi, 1000) << c.name;
        EXPECT_EQ(t.screen.messages.back().text, std::string(c.name) + "の\r\n工事が終わりました。");
    }
}

TEST(Building, TwoSitesFinishingInOneWeekSpeakLowerPlotFirst) {
    Grounds t;
    // Per the comments below, a units digit of 5 finishes into an indoor court, 1 into an outdoor
    // court, and 12 into a lit court with a week to go.
    t.Plot(7) = {kBuildingSite, 5};   // an indoor court, finishing
    t.Plot(0) = {kBuildingSite, 1};   // an outdoor court, finishing
    t.Plot(3) = {kBuildingSite, 12};  // a lit court, one week to go
    AdvanceConstruction(t.g);
    EXPECT_EQ(t.Plot(0).CoatKind, kOutdoorCourt);
    EXPECT_EQ(t.Plot(7).CoatKind, kIndoorCourt);
    EXPECT_EQ(t.Plot(3).CoatCondi, 2);
    // Sites finishing in the same week announce themselves in plot order, not in the order they
    // were set.
    ASSERT_EQ(t.screen.messages.size(), 2u);
    EXPECT_EQ(t.screen.messages[0].text, "屋外コートの\r\n工事が終わりました。");
    EXPECT_EQ(t.screen.messages[1].text, "室内コートの\r\n工事が終わりました。");
}

TEST(Building, SitesMoveAtHourSeventeenOnly) {
    Grounds t;
    t.g.Saves.TeamName = "テニス部";
    ConnectRules(t.g);
    t.Plot(0) = {kBuildingSite, 21};
    // Steps from 15, 16, 17 and 21 go through the hourly step; only 16 to 17 moves the site, so 21
    // drops once to 11.
    ClockState clock{kDaySpeedMs, 0};
    for (int16_t from : {15, 16, 17, 21}) {
        t.g.Saves.Wilds.TimesDate = from;
        HourlyStep(t.g, clock);
    }
    EXPECT_EQ(t.Plot(0).CoatCondi, 11);  // once, at the step into 17
}

TEST(Building, RefusalsChangeNothing) {
    struct Case { const char* what; int kind, plot; };
    const Case cases[] = {
        {"over the office", kOutdoorCourt, 5},
        {"a lit court without the lighting", kLitOutdoorCourt, 0},
        {"a training room without the equipment", kTrainingRoom, 0},
        {"the office itself", kOffice, 0},
        {"land for sale", kLandForSale, 0},
        {"a building site", kBuildingSite, 0},
        {"no such plot", kOutdoorCourt, 9},
    };
    for (const auto& c : cases) {
        Grounds t;
        // A site already under way on plot 8 must also survive every refused call unchanged.
        t.Plot(8) = {kBuildingSite, 31};
        const SaveData before = t.g.Saves;
        // Every case must both report a reason and refuse when tried, leaving plots, money and
        // messages as they were.
        EXPECT_TRUE(CanStartConstruction(t.g.Saves, c.kind, c.plot).has_value()) << c.what;
        EXPECT_FALSE(StartConstruction(t.g, c.kind, c.plot)) << c.what;
        for (int i = 0; i < kPlots; ++i) {
            EXPECT_EQ(t.Plot(i).CoatKind, before.CoatData[static_cast<size_t>(i)].CoatKind) << c.what;
            EXPECT_EQ(t.Plot(i).CoatCondi, before.CoatData[static_cast<size_t>(i)].CoatCondi) << c.what;
        }
        EXPECT_EQ(t.g.Saves.Shikin, before.Shikin) << c.what;
        EXPECT_TRUE(t.screen.messages.empty()) << c.what;
    }
    Grounds t;
    t.Plot(8) = {kBuildingSite, 31};
    EXPECT_TRUE(CanStartConstruction(t.g.Saves, kOutdoorCourt, 8).has_value()) << "a site in progress";
    // Land for sale can be bought; a plot with a court on it cannot, and refusing it asks no
    // question.
    EXPECT_FALSE(CanBuyLand(t.g.Saves, 0).has_value());
    EXPECT_TRUE(CanBuyLand(t.g.Saves, 2).has_value());
    EXPECT_FALSE(BuyLand(t.g, 2));
    EXPECT_TRUE(t.screen.questions.empty());

    // Saying no to the purchase or to the building keeps the money.
    t.screen.answers = {false, false};
    EXPECT_FALSE(BuyLand(t.g, 0));
    EXPECT_FALSE(ConfirmConstruction(t.g, OpenBuildWindow(t.g.Saves, 2, true)));
    EXPECT_EQ(t.g.Saves.Shikin, 20000);
    EXPECT_EQ(t.Plot(2).CoatKind, kOutdoorCourt);
}

TEST(Building, PurchaseAndBuildingMayRunIntoDebt) {
    Grounds t;
    t.g.Saves.Shikin = 1000;
    ASSERT_TRUE(BuyLand(t.g, 4));
    ASSERT_TRUE(StartConstruction(t.g, kIndoorCourt, 4));
    // 1000 - 5000 - 6000 = -10000: neither step checks the money first.
    EXPECT_EQ(t.g.Saves.Shikin, 1000 - 5000 - 6000);
}

TEST(Building, RebuildingIsOfferedForCourtsAndTheTrainingRoom) {
    Grounds t;
    t.Plot(0) = {kTrainingRoom, 1000};
    t.Plot(1) = {kIndoorCourt, 50};
    t.Plot(3) = {kLitOutdoorCourt, 1000};
    t.Plot(4) = {kBuildingSite, 21};
    for (int plot : {0, 1, 2, 3}) EXPECT_FALSE(CanRebuildPlot(t.g.Saves, plot).has_value()) << plot;
    // The site, the office, the land for sale and the plot numbers out of range (-1 and 9) are all
    // refused.
    for (int plot : {4, 5, 6, -1, 9}) EXPECT_TRUE(CanRebuildPlot(t.g.Saves, plot).has_value()) << plot;
}

TEST(BuildWindow, TrainingRoomNeedsTheEquipment) {
    Grounds t;
    BuildWindowState w = OpenBuildWindow(t.g.Saves, 0, true);
    EXPECT_TRUE(CanChooseBuildKind(t.g.Saves, kTrainingRoom).has_value());
    ChooseBuildKind(t.g.Saves, w, kTrainingRoom);
    // A refused kind leaves both the current kind and the remembered last choice on the outdoor
    // court.
    EXPECT_EQ(w.kind, kOutdoorCourt);  // the press does nothing
    EXPECT_EQ(w.lastChoice, kOutdoorCourt);

    t.g.Saves.Items[kTrainingEquipment] = kItemOwned;
    ChooseBuildKind(t.g.Saves, w, kTrainingRoom);
    EXPECT_EQ(w.kind, kTrainingRoom);
    EXPECT_EQ(BuildCostText(w.kind), "建設費 9000万円");
    EXPECT_EQ(BuildTimeText(w.kind), "工事 8週間");
    // The chosen kind and an unchosen one get different backgrounds.
    EXPECT_EQ(BuildChoiceBackground(w, kTrainingRoom), (Rgb{255, 192, 128}));
    EXPECT_EQ(BuildChoiceBackground(w, kOutdoorCourt), (Rgb{128, 255, 128}));
}

TEST(BuildWindow, LightsNeedTheItemAndAnOutdoorCourt) {
    Grounds t;
    BuildWindowState w = OpenBuildWindow(t.g.Saves, 0, true);
    EXPECT_TRUE(CanToggleLights(t.g.Saves, w).has_value());
    // Without the lighting the toggle is refused and the kind stays an unlit court.
    ToggleLights(t.g.Saves, w);
    EXPECT_EQ(w.kind, kOutdoorCourt);

    t.g.Saves.Items[kLighting] = kItemOwned;
    EXPECT_FALSE(CanToggleLights(t.g.Saves, w).has_value());
    ToggleLights(t.g.Saves, w);
    EXPECT_TRUE(w.lights);
    EXPECT_EQ(w.kind, kLitOutdoorCourt);
    EXPECT_EQ(BuildCostText(w.kind), "建設費 2400万円");
    EXPECT_EQ(BuildTimeText(w.kind), "工事 3週間");

    // Pressing the outdoor court again keeps the ticked lights.
    ChooseBuildKind(t.g.Saves, w, kOutdoorCourt);
    // Choosing the outdoor court again leaves the lit court and the ticked box as they were.
    EXPECT_EQ(w.kind, kLitOutdoorCourt);
    EXPECT_TRUE(w.lights);

    // Another kind clears the box and greys it.
    ChooseBuildKind(t.g.Saves, w, kIndoorCourt);
    EXPECT_FALSE(w.lights);
    EXPECT_EQ(w.kind, kIndoorCourt);
    EXPECT_TRUE(CanToggleLights(t.g.Saves, w).has_value());
    ChooseBuildKind(t.g.Saves, w, kOutdoorCourt);
    EXPECT_EQ(w.kind, kOutdoorCourt);
    ToggleLights(t.g.Saves, w);
    ToggleLights(t.g.Saves, w);
    // Two toggles in a row return to the unlit court with the box clear.
    EXPECT_EQ(w.kind, kOutdoorCourt);
    EXPECT_FALSE(w.lights);
}

TEST(Building, EveryStateOfTheCyclePassesTheSaveCheck) {
    Grounds t;
    // With the team named, the slot is checked, so the CoatData findings below would appear if a
    // site state were invalid.
    t.g.Saves.TeamName = "テニス部";  // a free slot is never checked
    t.g.Saves.Items[kLighting] = kItemOwned;
    t.g.Saves.Items[kTrainingEquipment] = kItemOwned;
    const int16_t kinds[] = {kOutdoorCourt, kLitOutdoorCourt, kIndoorCourt, kTrainingRoom};
    // Plot 8 is used in place of plot 2, which already holds a court.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(StartConstruction(t.g, kinds[i], i == 2 ? 8 : i));
    // Ten steps cover the training room's eight weeks and its finishing step, with a check before
    // each.
    for (int week = 0; week <= 9; ++week) {
        for (const auto& f : FindSaveProblems(t.g.Saves))
            EXPECT_FALSE(f.text.rfind("CoatData", 0) == 0) << "week " << week << ": " << f.text;
        AdvanceConstruction(t.g);
    }
    // The training room, the longest build, has finished on plot 3 by the end.
    EXPECT_EQ(t.Plot(3).CoatKind, kTrainingRoom);
}

}  // namespace
}  // namespace rm
