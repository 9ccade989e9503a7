/*
 * Turns the record into lists of rectangle copies from the court artwork sheet, which the windows
 * carry out, and maps presses and window sizes back to plots and scroll limits. A plot's scene
 * comes from CourtSceneIndex, and SceneRect turns it into a sheet rectangle. Plot i sits at column
 * i % 3 and row i / 3, both in the 160 × 120 map tiles and in the 120 × 100 overview cells. The
 * scroll values H and V are subtracted from every map copy's position.
 */
#include "grounds/grounds_map.h"

#include "core/calendar.h"
#include "grounds/ground_queries.h"
#include "grounds/plot_selection.h"

namespace rm {

PixelRect SceneRect(int scene) {
    // The tens digit picks the sheet column and the units digit minus one picks the row, for
    // example scene 21 gives (320, 0) and scene 15 gives (160, 480).
    return {kTileWidth * (scene / 10), kTileHeight * (scene % 10 - 1), kTileWidth, kTileHeight};
}

PixelRect TenantRect(int kind, bool daytime) {
    // A kind outside 0..6 shows empty ground. The day pictures are at x 640 and the night pictures
    // at x 800, one row per kind.
    if (kind < kNoTenant || kind > kGoddess) kind = kNoTenant;
    return {daytime ? 640 : 800, kTileHeight * kind, kTileWidth, kTileHeight};
}

int16_t PlotScene(const SaveData& s, int plot) {
    if (!IsPlot(plot)) return 0;
    return CourtSceneIndex(s, s.CoatData[static_cast<size_t>(plot)].CoatKind);
}

PixelRect TenantTile(const SaveData& s, int place) {
    int kind = kNoTenant;
    // A place outside the tenant column shows empty ground.
    if (place >= 0 && place < kTenantPlaces) kind = s.Wilds.Tenant[static_cast<size_t>(place)];
    return TenantRect(kind, IsDaytime(s.Wilds.TimesDate));
}

std::array<TileCopy, 12> GroundsMapCopies(const SaveData& s, int H, int V) {
    std::array<TileCopy, 12> copies;
    for (int i = 0; i < kPlots; ++i) {
        const int col = i % 3, row = i / 3;
        copies[static_cast<size_t>(i)] = {SceneRect(PlotScene(s, i)), kTileWidth * col - H, kTileHeight * row - V,
                                          kTileWidth, kTileHeight};
    }
    // The road column starts at x 480. Two 144-high pieces at y 0 and 144 and the 72-high top at
    // 288 end it at 360, the map height.
    copies[9] = {kRoadPiece, kPlotsWidth - H, 0 - V, kRoadPiece.w, kRoadPiece.h};
    copies[10] = {kRoadPiece, kPlotsWidth - H, 144 - V, kRoadPiece.w, kRoadPiece.h};
    copies[11] = {kRoadTop, kPlotsWidth - H, 288 - V, kRoadTop.w, kRoadTop.h};
    return copies;
}

std::array<TileCopy, 3> TenantCopies(const SaveData& s, int H, int V) {
    std::array<TileCopy, 3> copies;
    for (int p = 0; p < kTenantPlaces; ++p)
        copies[static_cast<size_t>(p)] = {TenantTile(s, p), kTenantColumnX - H, kTileHeight * p - V, kTileWidth,
                                          kTileHeight};
    return copies;
}

std::array<TileCopy, 9> OverviewMapCopies(const SaveData& s) {
    std::array<TileCopy, 9> copies;
    for (int i = 0; i < kPlots; ++i)
        copies[static_cast<size_t>(i)] = {SceneRect(PlotScene(s, i)), 120 * (i % 3), 100 * (i / 3),
                                          kOverviewTileWidth, kOverviewTileHeight};
    return copies;
}

std::array<TileCopy, 2> PlotMarkCopies(int plot) {
    // Plot 5 gives row 1 and column 2, so the mark goes at (240, 100). The mask is ANDed first,
    // and then the mark is ORed over it.
    const int row = plot / 3, col = plot - 3 * row;
    const int x = 120 * col, y = 100 * row;
    return {{{kPlotMarkMask, x, y, kPlotMarkMask.w, kPlotMarkMask.h, CopyMode::AndMask},
             {kPlotMark, x, y, kPlotMark.w, kPlotMark.h, CopyMode::OrImage}}};
}

MapPick PickAt(int mapX, int mapY) {
    if (mapX < 0 || mapY < 0 || mapX >= kMapWidth || mapY >= kMapHeight) return {};
    // Only x strictly beyond kTenantPressX counts; the place is the row, 0..2, because y stays
    // below 360.
    if (mapX > kTenantPressX) return {MapPick::What::Tenants, -1, mapY / kTileHeight};
    // The road and the edge of the tenant column name no plot.
    if (mapX >= kPlotsWidth) return {};
    // For example (200, 250) is column 1 and row 2, so plot 1 + 3 × 2 = 7.
    return {MapPick::What::Plot, mapX / kTileWidth + 3 * (mapY / kTileHeight), -1};
}

MapLayout MapWindowLayout(int clientW, int clientH) {
    MapLayout m;
    // The client area is clipped to the map size; the outer flags ask for a minimum of 40 on each
    // axis.
    m.clientW = clientW > kMapWidth ? kMapWidth : clientW;
    m.clientH = clientH > kMapHeight ? kMapHeight : clientH;
    m.widenOuter = m.clientW < kMapMinOuter;
    m.heightenOuter = m.clientH < kMapMinOuter;
    // A bar shows whenever the client area differs from the map on its axis.
    m.hBar = m.clientW != kMapWidth;
    m.vBar = m.clientH != kMapHeight;
    m.corner = m.hBar || m.vBar;
    const int w = m.clientW, h = m.clientH, b = kScrollBarSize;
    m.vBarRect = {w - b, 0, b, h - b};
    m.hBarRect = {0, h - b, w - b, b};
    m.cornerRect = {w - b, h - b, b, b};
    // The maximum includes the bar width so the map's edge can scroll out from under the bar, for
    // example client width 400 gives 684 + 17 − 400 = 301.
    m.hMax = kMapWidth + b - w;
    m.vMax = kMapHeight + b - h;
    return m;
}

int ClampScroll(int value, int max, bool shown) {
    // A hidden bar or a negative value both give 0.
    if (!shown || value < 0) return 0;
    return value > max ? max : value;
}

}  // namespace rm
