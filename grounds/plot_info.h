// What the land management window and the land information window show of
// one plot, and the day and night marks of the information window.
#pragma once

#include <cstdint>
#include <string>

#include "core/palette.h"
#include "core/records.h"
#include "core/rgb.h"
#include "core/text.h"

namespace rm {

// The condition bar: the part of the full bar it fills, and its colour.
struct ConditionBar {
    double fraction = 1.0;
    Rgb colour = palette::kConditionGood;
    bool operator==(const ConditionBar&) const = default;
};
ConditionBar PlotConditionBar(const SaveData& s, int plot);

struct PlotInfo {
    std::string number;   // Suchi(0): "No. 3"
    Text usable;          // Suchi(2): "使用可" / "使用不可", at this hour and weather
    Text name;            // Suchi(3)
    Text comment;         // Suchi(4), several lines
    Text upkeep;          // Suchi(5): "維持費 5万円/月"
    ConditionBar bar;     // Suchi(12)
};
PlotInfo DescribePlot(const SaveData& s, int plot);

// Colour of a plot button in the land management window.
Rgb PlotButtonColour(int kind);

// The land information window's counts: worn courts, courts usable by day
// and at night this week.
struct CourtCountTexts {
    std::string NotUse, DCanUse, YCanUse;
};
CourtCountTexts CourtCounts(const SaveData& s);

// Colours of the headings "昼" and "夜": the one that holds now stands out.
struct DayNightMarks {
    Rgb day, night;
    bool operator==(const DayNightMarks&) const = default;
};
DayNightMarks DayNightMarkColours(int hour);

}  // namespace rm
