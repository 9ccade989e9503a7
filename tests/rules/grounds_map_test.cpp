/*
 * Checks the grounds map helpers, which turn a mouse press into a plot or tenant pick, choose a
 * picture for each place by kind, hour and weather, and find where that picture sits on the sheet.
 * The same helpers produce the copy lists for the scrolled map, the overview and the plot mark.
 * They also size the map window and its scroll bars and tell a double click from a single one.
 * Each test builds a fresh save or state, so no test depends on another.
 */
#include <gtest/gtest.h>

#include "grounds/grounds_map.h"

namespace rm {
namespace {

// Plots are 160 by 120 cells, three to a row and numbered row by row: (100,130) is column 0, row
// 1, so plot 3, and (400,250) is column 2, row 2, so plot 8. From x 480 to 542 is road, and 543 to
// 683 is the tenant column, with one tenant to each 120-pixel row, so y 250 picks tenant 2.
TEST(GroundsMap, PressPicksAPlotTheTenantColumnOrNothing) {
    using W = MapPick::What;
    struct Case { int x, y; MapPick pick; };
    const Case cases[] = {
        {100, 130, {W::Plot, 3, -1}},
        {400, 250, {W::Plot, 8, -1}},
        {0, 0, {W::Plot, 0, -1}},
        {159, 119, {W::Plot, 0, -1}},
        {160, 0, {W::Plot, 1, -1}},
        {479, 359, {W::Plot, 8, -1}},
        {480, 10, {}},        // the road
        {500, 250, {}},       // the road of the bottom row names no plot 9..11
        {530, 130, {}},       // the edge of the tenant column
        {542, 10, {}},
        {543, 10, {W::Tenants, -1, 0}},
        {600, 250, {W::Tenants, -1, 2}},
        {683, 359, {W::Tenants, -1, 2}},
        {100, 360, {}},       // off the map
        {684, 10, {}},
        {-1, 10, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PickAt(c.x, c.y), c.pick) << c.x << "," << c.y;
}

// Which picture each kind of place shows, by hour, in dry weather and in rain.
TEST(GroundsMap, ScenesByHourAndWeather) {
    struct Case { int16_t kind; int hour; int dry, rain; };
    const Case cases[] = {
        {kOutdoorCourt, 5, 4, 4},   {kOutdoorCourt, 6, 3, 3},   {kOutdoorCourt, 12, 1, 6},
        {kOutdoorCourt, 18, 3, 3},  {kOutdoorCourt, 20, 4, 4},  {kOutdoorCourt, 23, 5, 5},
        {kLitOutdoorCourt, 5, 14, 14},  {kLitOutdoorCourt, 6, 13, 13},  {kLitOutdoorCourt, 12, 11, 16},
        {kLitOutdoorCourt, 18, 17, 13}, {kLitOutdoorCourt, 20, 18, 14}, {kLitOutdoorCourt, 23, 15, 15},
        {kIndoorCourt, 5, 31, 31},  {kIndoorCourt, 6, 21, 21},  {kIndoorCourt, 18, 21, 21},
        {kIndoorCourt, 20, 21, 21}, {kIndoorCourt, 23, 31, 31},
        {kOffice, 5, 32, 32},       {kOffice, 20, 22, 22},      {kOffice, 23, 32, 32},
        {kTrainingRoom, 6, 23, 23}, {kTrainingRoom, 23, 33, 33},
        {kLandForSale, 18, 24, 24}, {kLandForSale, 5, 34, 34},
        {kBuildingSite, 6, 25, 25}, {kBuildingSite, 20, 25, 25}, {kBuildingSite, 23, 35, 35},
    };
    // Each kind is placed in plot 7 of a fresh save and checked in both weathers; in this table
    // only the two outdoor court kinds show a different picture in rain.
    for (const auto& c : cases) {
        for (uint8_t weather : {kFine, kRain}) {
            SaveData s;
            s.CoatData[7] = {c.kind, 1000};
            s.Wilds.TimesDate = static_cast<int16_t>(c.hour);
            s.Wilds.WeatherData = weather;
            EXPECT_EQ(PlotScene(s, 7), weather == kRain ? c.rain : c.dry) << c.kind << " at " << c.hour;
        }
    }
}

// The tile's x is 640 from hour 6 to 18 and 800 otherwise, in either weather, while its y follows
// the tenant kind in each slot.
TEST(GroundsMap, TenantsTurnToNightAtNineteenAndBackAtSix) {
    struct Case { int hour; int x; };
    const Case cases[] = {{5, 800}, {6, 640}, {18, 640}, {19, 800}, {20, 800}, {23, 800}};
    for (const auto& c : cases) {
        for (uint8_t weather : {kFine, kRain}) {
            SaveData s;
            s.Wilds.Tenant = {kNoTenant, kHospital, kGoddess};
            s.Wilds.TimesDate = static_cast<int16_t>(c.hour);
            s.Wilds.WeatherData = weather;
            EXPECT_EQ(TenantTile(s, 0), (PixelRect{c.x, 0, 160, 120})) << c.hour;
            EXPECT_EQ(TenantTile(s, 1), (PixelRect{c.x, 120, 160, 120})) << c.hour;
            EXPECT_EQ(TenantTile(s, 2), (PixelRect{c.x, 720, 160, 120})) << c.hour;
        }
    }
    EXPECT_EQ(TenantRect(9, true), (PixelRect{640, 0, 160, 120}));  // a damaged kind shows empty ground
}

TEST(GroundsMap, SheetPlaces) {
    struct Case { int scene; PixelRect rect; };
    const Case cases[] = {
        {1, {0, 0, 160, 120}},     {6, {0, 600, 160, 120}},
        {11, {160, 0, 160, 120}},  {17, {160, 720, 160, 120}}, {18, {160, 840, 160, 120}},
        {21, {320, 0, 160, 120}},  {25, {320, 480, 160, 120}},
        {31, {480, 0, 160, 120}},  {35, {480, 480, 160, 120}},
    };
    // The tens digit of a scene picks a 160-wide column and the units digit minus one picks a
    // 120-high row, so scene 18 is (160, 7 * 120 = 840).
    for (const auto& c : cases) EXPECT_EQ(SceneRect(c.scene), c.rect) << c.scene;
}

TEST(GroundsMap, MapCopiesFollowTheScroll) {
    SaveData s;
    for (auto& c : s.CoatData) c = {kLandForSale, 1000};
    s.CoatData[4] = {kIndoorCourt, 1000};
    s.Wilds.Tenant[1] = kHospital;
    s.Wilds.TimesDate = 20;
    // With the scroll at (20,40), each copy lands at its map position minus the scroll: plot 4 at
    // (160,120) goes to (140,80), and road pieces 9..11 stack at x 460 with heights 144 + 144 + 72
    // = 360.
    const auto plots = GroundsMapCopies(s, 20, 40);
    EXPECT_EQ(plots[4], (TileCopy{{320, 0, 160, 120}, 140, 80, 160, 120}));
    EXPECT_EQ(plots[0], (TileCopy{{320, 360, 160, 120}, -20, -40, 160, 120}));  // for sale, by day
    EXPECT_EQ(plots[9], (TileCopy{{320, 780, 44, 144}, 460, -40, 44, 144}));
    EXPECT_EQ(plots[10], (TileCopy{{320, 780, 44, 144}, 460, 104, 44, 144}));
    EXPECT_EQ(plots[11], (TileCopy{{320, 780, 44, 72}, 460, 248, 44, 72}));
    const auto tenants = TenantCopies(s, 20, 40);
    EXPECT_EQ(tenants[1], (TileCopy{{800, 120, 160, 120}, 504, 80, 160, 120}));

    // The overview shrinks each cell to 120 by 90 and places it at column * 120, row * 100, so
    // plot 4 lands at (120,100) and plot 8 at (240,200).
    const auto overview = OverviewMapCopies(s);
    EXPECT_EQ(overview[4], (TileCopy{{320, 0, 160, 120}, 120, 100, 120, 90}));
    EXPECT_EQ(overview[8].x, 240);
    EXPECT_EQ(overview[8].y, 200);

    // The mark for plot 5 is drawn twice over its overview cell (240,100): the AND mask first,
    // then the OR image.
    const auto mark = PlotMarkCopies(5);
    EXPECT_EQ(mark[0], (TileCopy{{320, 690, 120, 90}, 240, 100, 120, 90, CopyMode::AndMask}));
    EXPECT_EQ(mark[1], (TileCopy{{320, 600, 120, 90}, 240, 100, 120, 90, CopyMode::OrImage}));
}

TEST(GroundsMap, WindowSizeLimitsAndScrollBars) {
    // A window larger than the map is cut to the 684 by 360 map, so no bar is needed and any
    // scroll clamps to 0.
    const MapLayout big = MapWindowLayout(700, 400);
    EXPECT_EQ(big.clientW, 684);
    EXPECT_EQ(big.clientH, 360);
    EXPECT_FALSE(big.hBar);
    EXPECT_FALSE(big.vBar);
    EXPECT_FALSE(big.corner);
    EXPECT_EQ(ClampScroll(120, big.hMax, big.hBar), 0);

    // With only a vertical bar, the bar still stops 17 short of the bottom (183 = 200 - 17) and
    // the corner square is kept, so vMax is 360 - 183 = 177.
    const MapLayout tall = MapWindowLayout(684, 200);
    EXPECT_FALSE(tall.hBar);
    EXPECT_TRUE(tall.vBar);
    EXPECT_TRUE(tall.corner);
    EXPECT_EQ(tall.vMax, 177);
    EXPECT_EQ(tall.vBarRect, (PixelRect{667, 0, 17, 183}));

    const MapLayout small = MapWindowLayout(300, 200);
    // 401 is 684 - (300 - 17): the other bar's 17 pixels come off the client width.
    EXPECT_EQ(small.hMax, 401);
    EXPECT_EQ(small.vMax, 177);
    EXPECT_EQ(small.hBarRect, (PixelRect{0, 183, 283, 17}));
    EXPECT_EQ(small.cornerRect, (PixelRect{283, 183, 17, 17}));
    EXPECT_FALSE(small.widenOuter);
    EXPECT_EQ(ClampScroll(500, small.hMax, small.hBar), 401);
    EXPECT_EQ(ClampScroll(-20, small.hMax, small.hBar), 0);
    // Scrolled to the far corner, the last map pixel is the last one shown.
    EXPECT_EQ(small.hMax + small.clientW - kScrollBarSize, kMapWidth);
    EXPECT_EQ(small.vMax + small.clientH - kScrollBarSize, kMapHeight);

    // A 30 by 39 window asks for both outer sizes to grow, while a 40-pixel width does not.
    const MapLayout tiny = MapWindowLayout(30, 39);
    EXPECT_TRUE(tiny.widenOuter);
    EXPECT_TRUE(tiny.heightenOuter);
    EXPECT_FALSE(MapWindowLayout(40, 40).widenOuter);
}

// A release arms the state and the next one reports a double click and disarms it, so the third
// release starts over; after the timer fires, a release counts as a first one again.
TEST(GroundsMap, SecondReleaseWithinTheTimeIsADoubleClick) {
    MapClickState click;
    EXPECT_FALSE(click.Release());
    EXPECT_TRUE(click.Release());
    EXPECT_FALSE(click.Release());
    click.TimerFired();
    EXPECT_FALSE(click.Release());
}

}  // namespace
}  // namespace rm
