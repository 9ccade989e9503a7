/*
 * Shared drawing helpers behind the game's look. Shade lightens a colour towards white or darkens
 * it by scaling. Shaded, ShadedRect and the halo text build on Shade and Alpha for their fills,
 * outlines and edges. GroundShadow and Glow paint soft radial gradients, and Speckle adds
 * deterministic noise straight onto 32-bit pixels. Every painter helper saves and restores the
 * painter state, so callers keep their pen, brush and transform.
 */
#include "ui/art_kit.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/fonts.h"

namespace rm::ui::art {

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // The fill clears the new image's pixel data, which Qt leaves uninitialised, so uncovered
    // areas stay see-through.
    img.fill(Qt::transparent);
    return img;
}

QColor Shade(const QColor& c, double factor) {
    // Rounds to the nearest integer and clamps to 0..255, so factors far from 1 still give valid
    // channels.
    auto clamp = [](double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); };
    if (factor >= 1.0) {
        // Lighter: move towards white so that saturated colours stay pleasant.
        const double t = std::min(factor - 1.0, 1.0);
        return QColor(clamp(c.red() + (255 - c.red()) * t), clamp(c.green() + (255 - c.green()) * t),
                      clamp(c.blue() + (255 - c.blue()) * t), c.alpha());
    }
    // Darker means each channel is scaled: 0.6 on 200 gives 120. Alpha is kept in both branches.
    return QColor(clamp(c.red() * factor), clamp(c.green() * factor), clamp(c.blue() * factor), c.alpha());
}

QColor Alpha(const QColor& c, int a) {
    QColor out = c;
    out.setAlpha(a);
    return out;
}

void Shaded(QPainter& p, const QPainterPath& shape, const QColor& c, double outline) {
    const QRectF r = shape.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Shade(c, 1.12));
    g.setColorAt(1, Shade(c, 0.88));
    p.save();
    p.setBrush(g);
    // An outline of 0 or less fills without a stroke; the width is in painter units.
    if (outline > 0)
        p.setPen(QPen(Shade(c, 0.62), outline));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(shape);
    p.restore();
}

void ShadedRect(QPainter& p, const QRectF& r, const QColor& c, double radius, double outline) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    Shaded(p, path, c, outline);
}

void GroundShadow(QPainter& p, const QRectF& r, int strength) {
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
    g.setColorAt(0, QColor(20, 30, 20, strength));
    // The integer division gives 46 for the default strength of 70.
    g.setColorAt(0.7, QColor(20, 30, 20, strength * 2 / 3));
    g.setColorAt(1, QColor(20, 30, 20, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The gradient is round; squash it to the ellipse asked for.
    p.translate(r.center());
    const double side = std::max(r.width(), r.height());
    // The circle is scaled about r's centre. For a 100 × 40 rectangle, side is 100 and y is scaled
    // by 0.4, so the circle fills exactly r.
    p.scale(r.width() / side, r.height() / side);
    p.translate(-r.center());
    p.drawEllipse(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
    p.restore();
}

void Glow(QPainter& p, const QPointF& centre, double radius, const QColor& c) {
    QRadialGradient g(centre, radius);
    // The centre keeps c's own alpha, and it halves by 0.35 of the radius.
    g.setColorAt(0, Alpha(c, c.alpha()));
    g.setColorAt(0.35, Alpha(c, c.alpha() / 2));
    g.setColorAt(1, Alpha(c, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void Speckle(QImage& img, const QRect& r, int amount, unsigned seed) {
    const QRect area = r.intersected(img.rect());
    // Only these formats store each pixel as one QRgb word; other images are left untouched.
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32_Premultiplied &&
        img.format() != QImage::Format_ARGB32)
        return;
    unsigned s = seed;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // The generator advances even for transparent pixels, so a fixed seed gives each pixel
            // the same offset on every redraw.
            s = s * 1664525u + 1013904223u;
            const int a = qAlpha(line[x]);
            if (a == 0) continue;
            // Kept within the alpha, so premultiplied pixels stay valid.
            const int d = static_cast<int>((s >> 24) % (2 * amount + 1)) - amount;
            line[x] = qRgba(qBound(0, qRed(line[x]) + d, a), qBound(0, qGreen(line[x]) + d, a),
                            qBound(0, qBlue(line[x]) + d, a), a);
        }
    }
}

QFont SignFont(int pixelSize, bool bold) {
    // The family is looked up once, on the first call.
    static const QString family = JapaneseFamily(kGothicFace);
    QFont f(family);
    // The second family is a fallback for glyphs the first lacks.
    f.setFamilies({family, QStringLiteral("Noto Sans CJK JP")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void SignText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& ink,
              const QColor& halo) {
    p.save();
    p.setFont(f);
    if (halo.alpha() > 0) {
        p.setPen(halo);
        // The halo is the text drawn four times, shifted one unit left, right, up and down; the
        // ink is drawn over it afterwards.
        for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            p.drawText(r.translated(d), Qt::AlignCenter, text);
    }
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

}  // namespace rm::ui::art
