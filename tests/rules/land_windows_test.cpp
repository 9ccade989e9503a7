/*
 * Checks that the land overview and the land management window derive court counts, button states,
 * condition bars, colours and texts from the nine plots in SaveData. Each test builds a save with
 * Plots and reads it back through the window functions, which leave the save unchanged. The
 * overview works on a set of marked plots. The management window works on one plot, and for a
 * single mark it must give the same answers as the overview. The checks also cover day/night
 * hours, weather and tenant names.
 */
#include <gtest/gtest.h>

#include "grounds/building.h"
#include "grounds/land_overview.h"
#include "grounds/plot_info.h"
#include "grounds/repair.h"

namespace rm {
namespace {

// Only the plot array, weather and hour are set. The defaults, kFine at hour 12, let every court
// in good condition count as usable unless a case passes rain or a dark hour such as 20.
SaveData Plots(std::array<TennisCoat, 9> plots, uint8_t weather = kFine, int16_t hour = 12) {
    SaveData s;
    s.CoatData = plots;
    s.Wilds.WeatherData = weather;
    s.Wilds.TimesDate = hour;
    return s;
}

// Condition 1000 is full: a court at 1000 draws the whole 100-pixel bar in
// ConditionBarsUnderTheCourts.
constexpr TennisCoat kSale{kLandForSale, 1000};
constexpr TennisCoat kOfficePlot{kOffice, 1000};

TEST(LandOverview, CourtCountsUnderDryAndRainyWeather) {
    {
        // One indoor court and nothing else to play on.
        SaveData s = Plots({kSale, kSale, kSale, kSale, {kIndoorCourt, 1000}, kOfficePlot, kSale, kSale, kSale});
        const OverviewCounts n = CountOverviewCourts(s);
        EXPECT_EQ(n.total, 1);
        EXPECT_EQ(n.AllCoat, 1);
        EXPECT_EQ(n.Num6(), 0);
        EXPECT_EQ(n.InCoat, 1);
        EXPECT_EQ(n.Num8(), 0);
    }
    // Four plots are courts, so the total is 4; the training room and building site are not
    // counted. Each later count drops one more kind: the worn outdoor court at 50, then the unlit
    // one at hour 20, then every outdoor court in rain.
    SaveData s = Plots({TennisCoat{kOutdoorCourt, 1000}, {kLitOutdoorCourt, 1000}, {kIndoorCourt, 1000},
                        {kOutdoorCourt, 50}, {kTrainingRoom, 1000}, kOfficePlot, {kBuildingSite, 21}, kSale, kSale},
                       kRain, 20);
    // The copy lets the last check show that counting does not change the weather.
    const SaveData before = s;
    const OverviewCounts n = CountOverviewCourts(s);
    EXPECT_EQ(n.total, 4);
    EXPECT_EQ(n.AllCoat, 3);    // the worn court is out
    EXPECT_EQ(n.LightCoat, 2);  // and the unlit one in the dark
    EXPECT_EQ(n.InCoat, 1);     // only the indoor court in rain
    EXPECT_EQ(n.Num6(), 1);
    EXPECT_EQ(n.Num7(), 2);
    EXPECT_EQ(n.Num8(), 3);
    EXPECT_EQ(s.Wilds.WeatherData, before.Wilds.WeatherData);
}

// The three buttons of the overview over the marked plots, and of the land
// management window over its one plot.
TEST(LandOverview, ButtonsFollowTheMarks) {
    // Plot 0 is indoor, 1 training room, 2 outdoor at 40, 3 building site, 4 for sale, 5 office, 6
    // lit outdoor at 900, and 7 and 8 for sale.
    const SaveData s = Plots({TennisCoat{kIndoorCourt, 1000}, {kTrainingRoom, 1000}, {kOutdoorCourt, 40},
                              {kBuildingSite, 21}, kSale, kOfficePlot, {kLitOutdoorCourt, 900}, kSale, kSale});
    struct Case { const char* what; std::vector<int> marked; bool repair, build, buy; };
    // Repair needs one or more courts and nothing else. Rebuilding needs exactly one court or the
    // training room. Buying needs exactly one plot for sale. Any mix, such as a court with the
    // office, disables all three buttons.
    const Case cases[] = {
        {"nothing marked", {}, false, false, false},
        {"a court and the office", {2, 5}, false, false, false},
        {"two courts", {0, 2}, true, false, false},
        {"three courts", {0, 2, 6}, true, false, false},
        {"one court", {6}, true, true, false},
        {"the training room", {1}, false, true, false},
        {"land for sale", {4}, false, false, true},
        {"two plots for sale", {4, 7}, false, false, false},
        {"a building site", {3}, false, false, false},
        {"the office", {5}, false, false, false},
    };
    for (const auto& c : cases) {
        PlotMarks marks{};
        for (int i : c.marked) FlipMark(marks, i);
        // The Can* calls are negated, so a true in a case expects a result that converts to false.
        EXPECT_EQ(!CanRepair(s, marks), c.repair) << c.what;
        EXPECT_EQ(!CanRebuildMarked(s, marks), c.build) << c.what;
        EXPECT_EQ(!CanBuyMarked(s, marks), c.buy) << c.what;
        if (c.marked.size() == 1) {
            // The land management window gives the same answers for that plot.
            const int plot = c.marked[0];
            EXPECT_EQ(!CanRepair(s, OnlyPlot(plot)), c.repair) << c.what;
            EXPECT_EQ(!CanRebuildPlot(s, plot), c.build) << c.what;
            EXPECT_EQ(!CanBuyLand(s, plot), c.buy) << c.what;
        }
    }
    // Flipping the same plot twice clears its mark again.
    PlotMarks marks{};
    FlipMark(marks, 4);
    FlipMark(marks, 4);
    EXPECT_EQ(MarkedCount(marks), 0);
}

TEST(LandOverview, ConditionBarsUnderTheCourts) {
    // The bar length is condi/10 rounded: 150 gives 15 and 199 gives 20. The colour is red below
    // 200, {200,72,72} from 200 to 299, and {0,128,128} from 300. Plots that are not courts show
    // no bar.
    struct Case { int16_t kind, condi; bool shown; int length; Rgb colour; };
    const Case cases[] = {
        {kIndoorCourt, 150, true, 15, {200, 0, 0}},
        {kOutdoorCourt, 199, true, 20, {200, 0, 0}},
        {kOutdoorCourt, 200, true, 20, {200, 72, 72}},
        {kLitOutdoorCourt, 299, true, 30, {200, 72, 72}},
        {kLitOutdoorCourt, 300, true, 30, {0, 128, 128}},
        {kIndoorCourt, 1000, true, 100, {0, 128, 128}},
        {kTrainingRoom, 1000, false, 0, {0, 0, 0}},
        {kBuildingSite, 21, false, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SaveData s;
        s.CoatData[4] = {c.kind, c.condi};  // column 1, row 1
        const OverviewBar b = OverviewConditionBar(s, 4);
        EXPECT_EQ(b.shown, c.shown) << c.kind << "/" << c.condi;
        if (!c.shown) continue;
        EXPECT_EQ(b.back, (PixelRect{130, 190, 100, 10}));
        EXPECT_EQ(b.bar, (PixelRect{130, 190, c.length, 10})) << c.condi;
        EXPECT_EQ(b.colour, c.colour) << c.condi;
    }
    // The cells are 120 by 100 pixels, so plot 8 (column 2, row 2) starts at 240,200. Plot 4's bar
    // sits 10 pixels in and 90 down from its cell at 120,100.
    EXPECT_EQ(OverviewClickArea(8), (PixelRect{240, 200, 120, 100}));
}

TEST(LandOverview, TenantFrameNamesTheTenants) {
    SaveData s;
    s.Wilds.Tenant = {kNoTenant, kConvenienceStore, kGoddess};
    // Each of the three tenant entries becomes its own text, and kNoTenant gets a text of its own.
    EXPECT_EQ(TenantFrameTexts(s), (std::array<Text, 3>{"なし", "コンビ二", "幸運の女神"}));
}

TEST(LandWindows, PlotTextsAndBar) {
    SaveData s = Plots({TennisCoat{kOutdoorCourt, 1000}, kSale, {kTrainingRoom, 1000}, kSale, {kIndoorCourt, 150},
                        kOfficePlot, kSale, kSale, kSale},
                       kFine, 20);
    const PlotInfo indoor = DescribePlot(s, 4);
    // The number is one-based: index 4 shows as "No. 5". The bar fraction 0.15 is 150/1000.
    EXPECT_EQ(indoor.number, "No. 5");
    EXPECT_EQ(indoor.usable, "使用可");
    EXPECT_EQ(indoor.name, "室内コート");
    EXPECT_EQ(indoor.comment, "屋内のコートです。夜も雨の日も使えます。");
    EXPECT_EQ(indoor.upkeep, "維持費 20万円/月");
    EXPECT_EQ(indoor.bar, (ConditionBar{0.15, {170, 0, 0}}));

    EXPECT_EQ(DescribePlot(s, 0).usable, "使用不可");  // no lights at hour 20
    EXPECT_EQ(DescribePlot(s, 0).bar, (ConditionBar{1.0, {160, 80, 0}}));
    EXPECT_EQ(DescribePlot(s, 2).bar, (ConditionBar{1.0, {160, 80, 0}}));  // not a court: full
    EXPECT_EQ(DescribePlot(s, 1).upkeep, "維持費 0円/月");
    // Here the colour already changes at 200, and a full bar uses the same {160,80,0}. So this
    // window has two colours, where the overview has three.
    s.CoatData[4].CoatCondi = 200;
    EXPECT_EQ(DescribePlot(s, 4).bar.colour, (Rgb{160, 80, 0}));

    EXPECT_EQ(PlotButtonColour(kOffice), (Rgb{192, 192, 192}));
    EXPECT_EQ(PlotButtonColour(kTrainingRoom), (Rgb{192, 192, 192}));
    EXPECT_EQ(PlotButtonColour(kLandForSale), (Rgb{128, 128, 128}));
    EXPECT_EQ(PlotButtonColour(kBuildingSite), (Rgb{128, 128, 128}));
    EXPECT_EQ(PlotButtonColour(kLitOutdoorCourt), (Rgb{128, 255, 128}));

    PlotSelection sel;
    SelectPlot(sel, 7);
    // Only indices 0 to 8 exist, so selecting 9 keeps the earlier selection of 7.
    SelectPlot(sel, 9);
    EXPECT_EQ(sel.SelectedPlot, 7);
}

TEST(LandWindows, InformationCountsAndDayNightMarks) {
    SaveData s = Plots({TennisCoat{kOutdoorCourt, 1000}, {kLitOutdoorCourt, 1000}, {kIndoorCourt, 80}, kSale, kSale,
                        kOfficePlot, kSale, kSale, kSale});
    // At the default hour 12, the indoor court at 80 is the one not usable. Of the outdoor and lit
    // courts, two count for day and only the lit one for night.
    const CourtCountTexts n = CourtCounts(s);
    EXPECT_EQ(n.NotUse, "1");
    EXPECT_EQ(n.DCanUse, "2");
    EXPECT_EQ(n.YCanUse, "1");

    const DayNightMarks day{{199, 100, 0}, {192, 192, 192}};
    const DayNightMarks night{{255, 192, 128}, {0, 0, 255}};
    // Hours 6 through 18 give the day colours; 5 and 19 already give the night ones.
    EXPECT_EQ(DayNightMarkColours(5), night);
    EXPECT_EQ(DayNightMarkColours(6), day);
    EXPECT_EQ(DayNightMarkColours(18), day);
    EXPECT_EQ(DayNightMarkColours(19), night);
}

}  // namespace
}  // namespace rm
