#include "ui/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cassert>
#include <limits>

#include "core/rounding.h"

namespace rm::ui {

namespace {

size_t FlagIndex(int number) {
    assert(IsChildWindowNumber(number));
    return static_cast<size_t>(number - kFirstChildWindow + 1);
}

int PixelsFromTwips(int32_t twips) { return Nearest(twips / static_cast<double>(kTwipsPerPixel)); }

int32_t TwipsFromPixels(int px) {
    return Nearest(static_cast<double>(px) * kTwipsPerPixel);
}

// The nearest top-left corner that puts the window inside the area, or its
// corner at the area's corner when it is larger.
QPoint Inside(const QRect& window, const QRect& area) {
    const int x = std::max(area.left(), std::min(window.left(), area.right() - window.width() + 1));
    const int y = std::max(area.top(), std::min(window.top(), area.bottom() - window.height() + 1));
    return {x, y};
}

long long Distance(const QRect& a, const QRect& b) {
    const QPoint d = a.center() - b.center();
    return static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
}

// The place itself when the whole window lies within one of the areas;
// otherwise the nearest place inside the area it overlaps most (the nearest
// area when it overlaps none).
QPoint BringOnto(const QRect& window, const QList<QRect>& areas) {
    if (areas.isEmpty()) return window.topLeft();
    for (const QRect& a : areas)
        if (a.contains(window)) return window.topLeft();
    const QRect* best = nullptr;
    long long bestOverlap = 0;
    for (const QRect& a : areas) {
        const QRect seen = a.intersected(window);
        const long long overlap = static_cast<long long>(seen.width()) * seen.height();
        if (!seen.isEmpty() && overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &a;
        }
    }
    if (!best) {
        long long bestDistance = std::numeric_limits<long long>::max();
        for (const QRect& a : areas) {
            if (long long d = Distance(window, a); d < bestDistance) {
                bestDistance = d;
                best = &a;
            }
        }
    }
    return Inside(window, *best);
}

}  // namespace

Flag& FormVisibleOf(SystemData& sys, int number) { return sys.FormVisible[FlagIndex(number)]; }
Flag FormVisibleOf(const SystemData& sys, int number) { return sys.FormVisible[FlagIndex(number)]; }

void RestoreFormPosition(QWidget* w, const SystemData& sys, int number) {
    if (!IsPlaceNumber(number)) return;
    const size_t n = static_cast<size_t>(number);
    const QPoint wanted(PixelsFromTwips(sys.FormPosition[0][n]), PixelsFromTwips(sys.FormPosition[1][n]));
    const QRect rect(wanted, w->isWindow() ? w->frameGeometry().size() : w->size());
    QList<QRect> areas;
    if (w->isWindow()) {
        for (const QScreen* s : QGuiApplication::screens()) areas.append(s->availableGeometry());
    } else if (const QWidget* parent = w->parentWidget(); parent && parent->isVisible()) {
        // A child measures from its parent's client area.
        areas.append(parent->rect());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Before the parent is laid out its size says nothing; it will not be
        // larger than the screen, so a place beyond that (a damaged settings
        // file) is pulled back at least that far.
        areas.append(QRect(QPoint(0, 0), screen->availableGeometry().size()));
    }
    w->move(BringOnto(rect, areas));
}

void StoreFormPosition(const QWidget* w, SystemData& sys, int number) {
    if (!IsPlaceNumber(number)) return;
    const size_t n = static_cast<size_t>(number);
    const QPoint p = w->pos();
    sys.FormPosition[0][n] = TwipsFromPixels(p.x());
    sys.FormPosition[1][n] = TwipsFromPixels(p.y());
}

}  // namespace rm::ui
