// The game's drawn look, shared by every artwork sheet: one palette, soft
// gradients instead of flat fills, outlines a shade darker than what they
// surround, and shadows that fall to the lower right. The match court, the
// grounds and the items are all drawn with these, so they belong together.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

namespace rm::ui::art {

// Ground and courts.
inline const QColor kGrass{124, 188, 96};
inline const QColor kGrassDeep{92, 156, 78};
inline const QColor kEarth{186, 150, 104};
inline const QColor kPath{226, 212, 176};
inline const QColor kCourtBlue{62, 112, 176};
inline const QColor kCourtApron{58, 138, 94};
inline const QColor kCourtLine{248, 248, 242};
inline const QColor kAsphalt{96, 100, 110};

// Buildings.
inline const QColor kWall{244, 234, 210};
inline const QColor kRoofRed{194, 86, 66};
inline const QColor kRoofSlate{104, 120, 148};
inline const QColor kGlass{150, 198, 228};
inline const QColor kWindowLit{255, 212, 120};
inline const QColor kWood{150, 104, 64};
inline const QColor kMetal{168, 176, 186};

// Figures and things.
inline const QColor kOutline{46, 48, 66};
inline const QColor kSkin{242, 198, 158};
inline const QColor kHair{72, 50, 38};
inline const QColor kBall{222, 236, 60};
inline const QColor kGold{236, 186, 58};
inline const QColor kSignRed{210, 52, 48};
inline const QColor kTeamRed{220, 66, 56};
inline const QColor kTeamGold{244, 190, 52};
inline const QColor kNavy{40, 58, 110};

// Antialiased drawing with smooth scaling.
void Smooth(QPainter& p);
// A transparent ARGB image of the size, for a figure to be cut out later.
QImage Transparent(int w, int h);

// A shade of c: factor above 1 lighter, below 1 darker.
QColor Shade(const QColor& c, double factor);
// c with alpha a (0..255).
QColor Alpha(const QColor& c, int a);

// A shape filled with a gentle top-to-bottom gradient of c and outlined a
// shade darker.
void Shaded(QPainter& p, const QPainterPath& shape, const QColor& c, double outline = 1.0);
void ShadedRect(QPainter& p, const QRectF& r, const QColor& c, double radius = 0, double outline = 1.0);
// A soft, round shadow on the ground.
void GroundShadow(QPainter& p, const QRectF& r, int strength = 70);
// A round glow of light, strongest at its centre.
void Glow(QPainter& p, const QPointF& centre, double radius, const QColor& c);

// A faint, fixed speckle over r that keeps large surfaces from looking flat.
void Speckle(QImage& img, const QRect& r, int amount, unsigned seed);

// A face that has the kanji, sized in pixels.
QFont SignFont(int pixelSize, bool bold = true);
// Text centred in r, with a thin halo of `halo` around it for legibility.
void SignText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& ink, const QColor& halo);

}  // namespace rm::ui::art
