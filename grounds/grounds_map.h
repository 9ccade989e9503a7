// The drawn grounds as data: where each picture lies on the court artwork
// sheet, which copies make the map, the overview and its repair marks, what
// a press on the map picks, and the map window's size limits and scrolling.
// The windows only carry out the copies and lay out the bars.
#pragma once

#include <array>
#include <cstdint>

#include "core/records.h"

namespace rm {

// The map, in pixels: the 3 × 3 plots, the road, the tenant column.
constexpr int kTileWidth = 160;
constexpr int kTileHeight = 120;
constexpr int kPlotsWidth = 480;    // the road starts here
constexpr int kRoadWidth = 44;
constexpr int kTenantColumnX = 524;
constexpr int kTenantPressX = 542;  // presses beyond this open the tenant window
constexpr int kMapWidth = 684;
constexpr int kMapHeight = 360;

// The overview draws the plots reduced to this size, one every 120 × 100.
constexpr int kOverviewTileWidth = 120;
constexpr int kOverviewTileHeight = 90;

// A rectangle in pixels, on the artwork sheet or in a window.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The court artwork sheet.
constexpr int kSheetWidth = 960;
constexpr int kSheetHeight = 990;
constexpr PixelRect kRoadPiece{320, 780, 44, 144};
constexpr PixelRect kRoadTop{320, 780, 44, 72};  // the last, shorter piece
constexpr PixelRect kPlotMark{320, 600, 120, 90};
constexpr PixelRect kPlotMarkMask{320, 690, 120, 90};
// Scene s (CourtSceneIndex) of a plot.
PixelRect SceneRect(int scene);
// Tenant kind 0..6 (0 is empty ground), by day or at night. A damaged kind
// shows empty ground.
PixelRect TenantRect(int kind, bool daytime);

// How a copy combines with what is under it: plainly, or the mask by AND and
// then the picture by OR, so that a mask's white and a picture's black leave
// the target as it was.
enum class CopyMode { Plain, AndMask, OrImage };

struct TileCopy {
    PixelRect from;
    int x = 0, y = 0;  // where it goes
    int w = 0, h = 0;  // its size there (a stretch when it differs)
    CopyMode mode = CopyMode::Plain;
    bool operator==(const TileCopy&) const = default;
};

// The picture each place shows now.
int16_t PlotScene(const SaveData& s, int plot);
PixelRect TenantTile(const SaveData& s, int place);

// DrawGroundsMap: the nine plots, then the three road pieces, shifted by the
// scroll values.
std::array<TileCopy, 12> GroundsMapCopies(const SaveData& s, int H, int V);
// DrawTenants: the three tenant places.
std::array<TileCopy, 3> TenantCopies(const SaveData& s, int H, int V);
// DrawOverviewMap: the nine plots reduced.
std::array<TileCopy, 9> OverviewMapCopies(const SaveData& s);
// DrawPlotMark: the mask, then the mark, over plot i of the overview.
std::array<TileCopy, 2> PlotMarkCopies(int plot);

// A press on the map, in map coordinates (the window point plus the scroll
// values): a plot, the tenant column, or nothing (the road and the edge of the
// tenant column, and anything off the map).
struct MapPick {
    enum class What { Nothing, Plot, Tenants } what = What::Nothing;
    int plot = -1;   // 0..8 for a plot
    int place = -1;  // 0..2 for the tenant column
    bool operator==(const MapPick&) const = default;
};
MapPick PickAt(int mapX, int mapY);

// The map window's bars after a change of size, in client pixels.
constexpr int kScrollBarSize = 17;
constexpr int kScrollStep = 20;
constexpr int kMapMinOuter = 40;
struct MapLayout {
    int clientW = 0, clientH = 0;                  // at most the map's size
    bool widenOuter = false, heightenOuter = false;  // outer size to kMapMinOuter
    bool hBar = false, vBar = false, corner = false;
    PixelRect hBarRect, vBarRect, cornerRect;
    int hMax = 0, vMax = 0;
};
MapLayout MapWindowLayout(int clientW, int clientH);
// A scroll value kept inside what the layout allows (0 while the bar is hidden).
int ClampScroll(int value, int max, bool shown);

// Two releases within the double-click time open the land management window.
constexpr int kDoubleClickMs = 250;
struct MapClickState {
    bool pending = false;
    // True when this release completes a double click; otherwise the window
    // starts its kDoubleClickMs timer.
    bool Release() {
        if (pending) {
            pending = false;
            return true;
        }
        pending = true;
        return false;
    }
    void TimerFired() { pending = false; }
};

}  // namespace rm
