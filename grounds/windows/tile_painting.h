// The tiles of the court artwork sheet, 160 × 120 each: what stands on a plot
// or a tenant place. Each is drawn in two layers: the whole scene in
// daylight, and what of it gives light of its own after dark (lit windows,
// signs, lamps). The sheet darkens the first for the hour and lays the
// second over it.
#pragma once

#include <array>

#include <QPointF>
#include <QRectF>

#include "core/text.h"

class QColor;
class QPainter;

namespace rm::ui::tiles {

enum class Layer { Daylight, Lamps };

// The lawn and the walkway along the tile's edges, under every plot.
void Lawn(QPainter& p);

// An outdoor court; with floodlights it gets four light towers.
void OutdoorCourt(QPainter& p, Layer layer, bool floodlights);
// Where the court lies on its tile and where the floodlights hang, so that
// the sheet can light the court when they are on.
constexpr QRectF kCourtArea{12, 16, 136, 90};
std::array<QPointF, 4> FloodlightHeads();

void IndoorCourt(QPainter& p, Layer layer);
void Office(QPainter& p, Layer layer);
void TrainingRoom(QPainter& p, Layer layer);
void LandForSale(QPainter& p, Layer layer);
void BuildingSite(QPainter& p, Layer layer);

// Tenant kind 0..6 (0 is empty ground).
void Tenant(QPainter& p, int kind, Layer layer);

// Shared pieces.
void Tree(QPainter& p, QPointF foot, double r);
void Bush(QPainter& p, QPointF centre, double r);
void Flowers(QPainter& p, const QRectF& bed, unsigned seed);
// A pane of glass by day; at night, lit or dark.
void Window(QPainter& p, const QRectF& r, Layer layer, bool litAtNight);
// Whether window n of a building with the given seed is lit at night.
bool LitWindow(unsigned seed, int n);
// The round shadow a thing standing on the ground casts to the lower right.
void CastShadow(QPainter& p, const QRectF& footprint, double height);
// A word on a sign, in the screen's language. The Japanese keeps the size its
// sign was painted for; a translation wider than the sign is set smaller
// until it fits.
void SignWord(QPainter& p, const QRectF& sign, const Text& word, int pixelSize, const QColor& ink);

}  // namespace rm::ui::tiles
