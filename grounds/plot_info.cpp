/*
 * Builds the single-plot panel: number, usable label, name, comment, monthly upkeep and condition
 * bar. It also supplies the plot button colours, the court count texts and the day and night mark
 * colours. Each value is computed from the record's current hour and weather.
 */
#include "grounds/plot_info.h"

#include "core/calendar.h"
#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"
#include "grounds/plot_selection.h"

namespace rm {

ConditionBar PlotConditionBar(const SaveData& s, int plot) {
    ConditionBar bar;
    if (!IsPlot(plot)) return bar;
    const TennisCoat& c = s.CoatData[static_cast<size_t>(plot)];
    if (c.CoatKind <= kLastCourtKind) {
        // A damaged record can hold any condition; the bar stays inside its frame.
        const int condi = c.CoatCondi < 0 ? 0 : (c.CoatCondi > kNewCondition ? kNewCondition : c.CoatCondi);
        bar.fraction = condi / 1000.0;
        // The worn colour tests the unclamped value; plots that are not courts keep the default
        // bar.
        if (c.CoatCondi < 200) bar.colour = palette::kConditionWorn;
    }
    return bar;
}

PlotInfo DescribePlot(const SaveData& s, int plot) {
    PlotInfo info;
    if (!IsPlot(plot)) return info;
    const int kind = s.CoatData[static_cast<size_t>(plot)].CoatKind;
    // Plots are 0-based but shown from 1, so plot 0 reads "No. 1".
    info.number = "No. " + std::to_string(plot + 1);
    // IsDaytime of the current hour picks the day or night rule, and the returned flag goes
    // straight into UsableText.
    info.usable = UsableText(CoatUseAble(s, plot, IsDaytime(s.Wilds.TimesDate)));
    info.name = CNames(kind);
    info.comment = Comments(s, kind);
    info.upkeep = Text(RM_TEXT("grounds", "維持費 %1/月"), Money{CIzi(kind)});
    info.bar = PlotConditionBar(s, plot);
    return info;
}

Rgb PlotButtonColour(int kind) {
    switch (kind) {
        case kOffice: case kTrainingRoom: return {192, 192, 192};
        case kLandForSale: case kBuildingSite: return {128, 128, 128};
        default: return {128, 255, 128};
    }
}

CourtCountTexts CourtCounts(const SaveData& s) {
    // In order: courts below usable condition, then courts usable by day, then by night, all under
    // the record's own weather.
    return {std::to_string(BadCourtCount(s)), std::to_string(CntUseableCoat(s, true)),
            std::to_string(CntUseableCoat(s, false))};
}

DayNightMarks DayNightMarkColours(int hour) {
    if (IsDaytime(hour)) return {palette::kDayMark, {192, 192, 192}};
    return {{255, 192, 128}, {0, 0, 255}};
}

}  // namespace rm
