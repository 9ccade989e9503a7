/*
 * Computes the land overview's figures from the record without changing it: court totals, usable
 * counts under fixed weather, condition bars, click cells and tenant names. The rebuild and buy
 * buttons need exactly one marked plot and then defer to the checks in building.cpp.
 */
#include "grounds/land_overview.h"

#include "core/rounding.h"
#include "grounds/building.h"
#include "grounds/court_catalogue.h"

namespace rm {

namespace {
// Unlike IsCourtKind, this leaves out land for sale and building sites, so total counts only
// finished courts.
bool IsStandingCourt(int kind) { return kind == kOutdoorCourt || kind == kLitOutdoorCourt || kind == kIndoorCourt; }
}  // namespace

OverviewCounts CountOverviewCourts(const SaveData& s) {
    OverviewCounts n;
    for (const auto& c : s.CoatData) n.total = static_cast<int16_t>(n.total + IsStandingCourt(c.CoatKind));
    // The weather is passed in rather than read: AllCoat counts fine daytime, LightCoat fine
    // night, and InCoat rainy daytime. The Num6–Num8 values subtract these from total.
    n.AllCoat = CntUseableCoat(s, true, kFine);
    n.LightCoat = CntUseableCoat(s, false, kFine);
    n.InCoat = CntUseableCoat(s, true, kRain);
    return n;
}

OverviewBar OverviewConditionBar(const SaveData& s, int plot) {
    OverviewBar b;
    if (!IsPlot(plot)) return b;
    const TennisCoat& c = s.CoatData[static_cast<size_t>(plot)];
    if (!IsStandingCourt(c.CoatKind)) return b;
    const int col = plot % 3, row = plot / 3;
    b.shown = true;
    // A 100-wide strip at the foot of the plot's cell, for example plot 4 at (130, 190).
    b.back = {120 * col + 10, 100 * row + 90, 100, 10};
    // One pixel per ten points, rounded and then clamped to 0..100, for example condition 453
    // gives 45.
    int length = Nearest(c.CoatCondi / 10.0);
    length = length < 0 ? 0 : (length > 100 ? 100 : length);
    b.bar = {b.back.x, b.back.y, length, 10};
    // The colour switches at 200 and 300 of the unclamped condition.
    if (c.CoatCondi < 200) b.colour = palette::kOverviewWorn;
    else if (c.CoatCondi < 300) b.colour = palette::kOverviewFair;
    else b.colour = palette::kOverviewGood;
    return b;
}

PixelRect OverviewClickArea(int plot) { return {120 * (plot % 3), 100 * (plot / 3), 120, 100}; }

std::array<Text, 3> TenantFrameTexts(const SaveData& s) {
    std::array<Text, 3> texts;
    // A tenant kind outside 0..6 gives an empty name.
    for (size_t p = 0; p < texts.size(); ++p) texts[p] = TNames(s.Wilds.Tenant[p]);
    return texts;
}

Verdict CanRebuildMarked(const SaveData& s, const PlotMarks& marks) {
    // Requires exactly one mark, so LastMarked is that plot.
    if (MarkedCount(marks) != 1) return Greyed(RM_TEXT("grounds", "土地を一つだけ選んでください"));
    return CanRebuildPlot(s, LastMarked(marks));
}

Verdict CanBuyMarked(const SaveData& s, const PlotMarks& marks) {
    if (MarkedCount(marks) != 1) return Greyed(RM_TEXT("grounds", "土地を一つだけ選んでください"));
    return CanBuyLand(s, LastMarked(marks));
}

}  // namespace rm
