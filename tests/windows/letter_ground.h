// How well a coloured label reads where it stands: the colour its text sits
// on as the window draws it, and the contrast of two colours (the ratio of
// their relative luminances, 1 to 21).
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <cmath>

namespace rm::test {

// The colour that most of the box round the label's letters shows besides
// the letter colour.
inline QColor GroundBehind(QWidget* window, const QLabel* l) {
    const QImage shot = window->grab().toImage();
    const QFontMetrics fm = l->fontMetrics();
    const QRect line = QStyle::alignedRect(l->layoutDirection(), l->alignment(), fm.size(0, l->text()),
                                           l->contentsRect());
    const QRect box = fm.tightBoundingRect(l->text())
                          .translated(line.left(), line.top() + fm.ascent())
                          .translated(l->mapTo(window, QPoint(0, 0)));
    const QRgb letter = l->palette().color(QPalette::WindowText).rgb();
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = shot.pixel(x, y) | 0xff000000u;
            if (c != letter) ++counts[c];
        }
    QRgb most = 0;
    int n = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > n) {
            most = it.key();
            n = it.value();
        }
    return QColor(most);
}

inline double Contrast(QColor a, QColor b) {
    auto lum = [](QColor c) {
        auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace rm::test
