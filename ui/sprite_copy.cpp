/*
 * Carries out the sheet copies: ratios rounded to quarter steps, logical places mapped to device
 * pixels, and the masked copy as AND then OR. Rectangles are mapped by rounding both edges rather
 * than the size, so neighbours still meet exactly. DevicePixelPainter sets an image's ratio to 1
 * while it paints, so coordinates address raw pixels, and restores it afterwards. Each copy saves
 * and restores the painter's composition mode, so they can be mixed on one painter. CutSprite
 * makes the picture and mask pair that PlaceSprite writes onto a sheet.
 */
#include "ui/sprite_copy.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rm::ui {

// Worked: 1.3 gives round(5.2)/4 = 1.25; 0.9 rounds to 1; 5 clamps to 4.
double SheetRatio(double devicePixelRatio) {
    return std::clamp(std::round(devicePixelRatio * 4) / 4, 1.0, kMostSheetRatio);
}

double SheetRatio(const QWidget* w) { return SheetRatio(w->devicePixelRatioF()); }

int SheetStep(double ratio) { return static_cast<int>(std::lround(SheetRatio(ratio) * 4)); }

QPoint DevicePoint(QPoint logical, double ratio) {
    return {static_cast<int>(std::lround(logical.x() * ratio)), static_cast<int>(std::lround(logical.y() * ratio))};
}

// At 1.25, x 0 width 90 gives edges 0 and 113 (112.5 rounds away from zero), width 113; x 90 width
// 90 gives 113 and 225, width 112.
QRect DeviceRect(const QRect& logical, double ratio) {
    const QPoint topLeft = DevicePoint(logical.topLeft(), ratio);
    const QPoint end = DevicePoint(logical.topLeft() + QPoint(logical.width(), logical.height()), ratio);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// Two rectangles of one logical size can land a device pixel apart in size, so both are cut to the
// smaller.
QSize MaskedSize(const QRect& picture, const QRect& mask, double ratio) {
    return DeviceRect(picture, ratio).size().boundedTo(DeviceRect(mask, ratio).size());
}

QImage DenseImage(QSize logical, double ratio, QImage::Format format) {
    QImage img(DeviceRect(QRect(QPoint(), logical), ratio).size(), format);
    img.setDevicePixelRatio(ratio);
    return img;
}

// Set to 1 before the painter opens, since a painter on an image with ratio r scales every
// coordinate by r.
DevicePixelPainter::DevicePixelPainter(QImage& image) : image_(image), ratio_(image.devicePixelRatio()) {
    image_.setDevicePixelRatio(1);
    painter_ = std::make_unique<QPainter>(&image_);
}

// The painter ends first, so the old ratio comes back only once painting is done.
DevicePixelPainter::~DevicePixelPainter() {
    painter_.reset();
    image_.setDevicePixelRatio(ratio_);
}

void CopyPlain(QPainter& p, const QRect& to, const QImage& sheet, const QRect& from) {
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Equal sizes copy pixel for pixel; only a stretch turns smoothing on, and the caller's hint
    // is put back after.
    if (to.size() == from.size()) {
        p.drawImage(to, sheet, from);
    } else {
        const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(to, sheet, from);
        p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }
    p.setCompositionMode(mode);
}

void AndCopy(QPainter& p, QPoint at, const QImage& sheet, const QRect& mask) {
    const auto mode = p.compositionMode();
    // The target keeps its pixel under the mask's white and turns black under its black.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(QRect(at, mask.size()), sheet, mask);
    p.setCompositionMode(mode);
}

void OrCopy(QPainter& p, QPoint at, const QImage& sheet, const QRect& picture) {
    const auto mode = p.compositionMode();
    // ORed onto the blackened area the picture shows exactly; under the picture's black the target
    // stays as it was.
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(QRect(at, picture.size()), sheet, picture);
    p.setCompositionMode(mode);
}

void CopyMasked(QPainter& p, QPoint at, const QImage& sheet, const QRect& picture, const QRect& mask) {
    AndCopy(p, at, sheet, mask);
    OrCopy(p, at, sheet, picture);
}

void CopyMasked(QImage& target, QPoint at, const QImage& sheet, const QRect& picture, const QRect& mask) {
    DevicePixelPainter p(target);
    CopyMasked(*p, at, sheet, picture, mask);
}

Sprite CutSprite(const QImage& drawn) {
    // Non-premultiplied ARGB32, so forcing alpha to full keeps each pixel's colour as drawn.
    const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
    Sprite s{QImage(argb.size(), QImage::Format_RGB32), QImage(argb.size(), QImage::Format_RGB32)};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* pic = reinterpret_cast<QRgb*>(s.picture.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(s.mask.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // An alpha of 128 out of 255 is half coverage; 127 falls outside the figure.
            const bool inside = qAlpha(in[x]) >= 128;
            pic[x] = inside ? (in[x] | 0xff000000u) : qRgb(0, 0, 0);
            mask[x] = inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return s;
}

// Source mode replaces the sheet's pixels, writing the black surround and white mask as they are
// rather than blending.
void PlaceSprite(QImage& sheet, const Sprite& s, QPoint picture, QPoint mask) {
    DevicePixelPainter p(sheet);
    (*p).setCompositionMode(QPainter::CompositionMode_Source);
    (*p).drawImage(picture, s.picture);
    (*p).drawImage(mask, s.mask);
}

}  // namespace rm::ui
