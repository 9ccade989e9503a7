// The grounds as pictures: the court artwork sheet, drawn by the program once
// for each language its signs speak, at the places the map's copies expect, the build and tenant windows'
// pictures taken from it, and the four drawings of the grounds over a
// window's own surface (a QImage, RGB32 or ARGB32; the window repaints).
#pragma once

#include <QImage>

#include "core/records.h"

namespace rm::ui {

// The sheet of the screen's language, drawn on its first use (a
// QGuiApplication must exist).
const QImage& CourtSheet();

// The build window's picture of a kind that can be built (outdoor court, lit
// outdoor court, indoor court, training room), as it looks by day.
QImage BuildingPicture(int kind);
// The tenant window's picture of tenant kind 1..6, as it looks by day.
QImage TenantPicture(int kind);

// The nine plots and the road, shifted by the scroll values.
void DrawGroundsMap(QImage& surface, const SaveData& s, int H, int V);
// The three tenant places, by day or at night as the hour says.
void DrawTenants(QImage& surface, const SaveData& s, int H, int V);
// The land overview's nine plots, reduced.
void DrawOverviewMap(QImage& surface, const SaveData& s);
// The repair mark over plot i of the land overview.
void DrawPlotMark(QImage& surface, int plot);

}  // namespace rm::ui
