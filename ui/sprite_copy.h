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
#include <memory>

class QPainter;
class QWidget;

namespace rm::ui {

// Sheets for a dense screen are drawn at its density, never enlarged from
// the plain sheet: at `ratio` device pixels a pixel, in quarter steps from 1
// to 4, each place and size on them the plain one times the ratio. Copies
// out of such a sheet go to a surface of device pixels in device pixels, so
// the masks stay exact.
constexpr double kMostSheetRatio = 4;
constexpr int kSheetSteps = 17;  // SheetStep's values, 0 to 16
// The ratio a sheet is drawn at for a screen (or a widget's screen).
double SheetRatio(double devicePixelRatio);
double SheetRatio(const QWidget* w);
// The ratio as a cache's index: 4 at 1, 5 at 1.25 ... 16 at 4.
int SheetStep(double ratio);
QPoint DevicePoint(QPoint logical, double ratio);
// Its edges by DevicePoint, so places that meet meet in device pixels too,
// with neither a gap nor a row in common.
QRect DeviceRect(const QRect& logical, double ratio);
// The one size a picture and its mask keep on a dense sheet and in every
// copy: the smaller of the two, which both places hold (90 rows at 1.25 are
// 112 or 113 device rows, as the rounding falls).
QSize MaskedSize(const QRect& picture, const QRect& mask, double ratio);
// An image of `logical` size times the ratio, with that device pixel ratio:
// a painter on it draws in logical pixels.
QImage DenseImage(QSize logical, double ratio, QImage::Format format);

// Every place below is in pixels of the images themselves: a sheet's device
// pixels, whatever its device pixel ratio, onto a target painted without one.

// A painter on an image's device pixels, whatever its device pixel ratio
// (which is the image's again once the painter is gone).
class DevicePixelPainter {
public:
    explicit DevicePixelPainter(QImage& image);
    ~DevicePixelPainter();
    DevicePixelPainter(const DevicePixelPainter&) = delete;
    DevicePixelPainter& operator=(const DevicePixelPainter&) = delete;
    QPainter& operator*() { return *painter_; }

private:
    QImage& image_;
    double ratio_;
    std::unique_ptr<QPainter> painter_;
};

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

// A figure drawn with antialiasing on a transparent ground (at any ratio:
// the cut is made on its device pixels), cut into a sheet picture and its
// mask, both of device pixels. A pixel belongs to the figure when it is at least
// half covered; it then takes the figure's own colour at full strength.
struct Sprite {
    QImage picture;  // RGB32, black around the figure
    QImage mask;     // RGB32, black on the figure, white around it
};
Sprite CutSprite(const QImage& drawn);

// Puts a cut figure onto a sheet at the places of its picture and mask, in
// the sheet's device pixels.
void PlaceSprite(QImage& sheet, const Sprite& s, QPoint picture, QPoint mask);

}  // namespace rm::ui
