// Rectangle copies out of an artwork sheet. A transparent figure is a picture
// and its mask of the same size: the mask is ANDed onto the target, then the
// picture ORed, so that the mask's white and the picture's black leave the
// target as it was and the mask's black lets the picture show exactly. The
// match court and the grounds map both draw this way; the bitwise modes are
// exact on QImage RGB32 and ARGB32 targets.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace rm::ui {

// Copies `from` of the sheet to `to`, stretching smoothly when the sizes
// differ, replacing what was there.
void CopyPlain(QPainter& p, const QRect& to, const QImage& sheet, const QRect& from);

// The two halves of a masked copy, for callers that list them one by one:
// the mask by AND, then the picture by OR, each to `at`.
void AndCopy(QPainter& p, QPoint at, const QImage& sheet, const QRect& mask);
void OrCopy(QPainter& p, QPoint at, const QImage& sheet, const QRect& picture);

// The picture at `picture` of the sheet, cut out by the mask at `mask` (same
// size), with its top left corner at `at`.
void CopyMasked(QPainter& p, QPoint at, const QImage& sheet, const QRect& picture, const QRect& mask);
void CopyMasked(QImage& target, QPoint at, const QImage& sheet, const QRect& picture, const QRect& mask);

// A figure drawn with antialiasing on a transparent ground, cut into a sheet
// picture and its mask. A pixel belongs to the figure when it is at least
// half covered; it then takes the figure's own colour at full strength.
struct Sprite {
    QImage picture;  // RGB32, black around the figure
    QImage mask;     // RGB32, black on the figure, white around it
};
Sprite CutSprite(const QImage& drawn);

// Puts a cut figure onto a sheet at the places of its picture and mask.
void PlaceSprite(QImage& sheet, const Sprite& s, QPoint picture, QPoint mask);

}  // namespace rm::ui
