// The land overview: the court counts under dry and rainy weather, the
// condition bars under the court pictures, the tenant frame and the rules of
// its buttons over the marked plots.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/palette.h"
#include "core/records.h"
#include "core/refusal.h"
#include "core/rgb.h"
#include "core/text.h"
#include "grounds/grounds_map.h"
#include "grounds/plot_selection.h"

namespace rm {

// Frame "コート状況". Counted under a chosen weather, so the record's own
// weather is never touched.
struct OverviewCounts {
    int16_t total = 0;      // courts on the grounds
    int16_t AllCoat = 0;    // 晴れ/昼間
    int16_t LightCoat = 0;  // 晴れ/夜
    int16_t InCoat = 0;     // 雨天時
    int16_t Num6() const { return static_cast<int16_t>(total - AllCoat); }
    int16_t Num7() const { return static_cast<int16_t>(total - LightCoat); }
    int16_t Num8() const { return static_cast<int16_t>(total - InCoat); }
};
OverviewCounts CountOverviewCourts(const SaveData& s);

// The bar under a court's picture: a grey back and, over it, one pixel per
// ten points of condition.
struct OverviewBar {
    bool shown = false;  // only courts have one
    PixelRect back;
    PixelRect bar;
    Rgb colour{0, 0, 0};
};
constexpr Rgb kOverviewBarBack = palette::kOverviewField;
OverviewBar OverviewConditionBar(const SaveData& s, int plot);

// The click area Elected(i) over a plot.
PixelRect OverviewClickArea(int plot);

// Frame "テナント": the names of the tenants at the three places.
std::array<Text, 3> TenantFrameTexts(const SaveData& s);

// "工事" and "購入" work on exactly one marked plot; "整備" is CanRepair.
Verdict CanRebuildMarked(const SaveData& s, const PlotMarks& marks);
Verdict CanBuyMarked(const SaveData& s, const PlotMarks& marks);

}  // namespace rm
