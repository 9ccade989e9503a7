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
// The sheet drawn for a screen of `ratio` device pixels a pixel (SheetRatio):
// each place on it times the ratio (DeviceRect).
const QImage& CourtSheet(double ratio);

// The build window's picture of a kind that can be built (outdoor court, lit
// outdoor court, indoor court, training room), as it looks by day.
QImage BuildingPicture(int kind, double ratio = 1);
// The tenant window's picture of tenant kind 1..6, as it looks by day.
QImage TenantPicture(int kind, double ratio = 1);

// A surface with a device pixel ratio (DenseImage) is drawn from the sheet
// of that ratio, every place times the ratio. The pictures above come with
// the ratio they are drawn at, so they show at their plain size.

// The nine plots and the road, shifted by the scroll values.
void DrawGroundsMap(QImage& surface, const SaveData& s, int H, int V);
// The three tenant places, by day or at night as the hour says.
void DrawTenants(QImage& surface, const SaveData& s, int H, int V);
// The land overview's nine plots, reduced.
void DrawOverviewMap(QImage& surface, const SaveData& s);
// The repair mark over plot i of the land overview.
void DrawPlotMark(QImage& surface, int plot);

}  // namespace rm::ui
