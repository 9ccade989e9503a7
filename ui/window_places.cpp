#include "ui/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "core/rounding.h"

namespace rm::ui {

namespace {

// Enough of a window must show to grab it again.
constexpr int kGrabWidth = 48;
constexpr int kGrabHeight = 24;

int PixelsFromTwips(int32_t twips) { return Nearest(twips / static_cast<double>(kTwipsPerPixel)); }

int32_t TwipsFromPixels(int px) {
    return Nearest(static_cast<double>(px) * kTwipsPerPixel);
}

bool Reachable(const QRect& window, const QRect& area) {
    const QRect seen = window.intersected(area);
    return !seen.isEmpty() && seen.width() >= std::min(window.width(), kGrabWidth) &&
           seen.height() >= std::min(window.height(), kGrabHeight) && window.top() >= area.top() &&
           window.top() <= area.bottom() - std::min(window.height(), kGrabHeight) + 1;
}

QPoint Inside(const QRect& window, const QRect& area) {
    const int x = std::max(area.left(), std::min(window.left(), area.right() - window.width() + 1));
    const int y = std::max(area.top(), std::min(window.top(), area.bottom() - window.height() + 1));
    return {x, y};
}

long long Distance(const QRect& a, const QRect& b) {
    const QPoint d = a.center() - b.center();
    return static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
}

// The place itself when the window can be reached there, otherwise the nearest
// place inside the nearest of the areas.
QPoint BringOnto(const QRect& window, const QList<QRect>& areas) {
    if (areas.isEmpty()) return window.topLeft();
    for (const QRect& a : areas)
        if (Reachable(window, a)) return window.topLeft();
    const QRect* best = &areas.first();
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const QRect& a : areas) {
        if (long long d = Distance(window, a); d < bestDistance) {
            bestDistance = d;
            best = &a;
        }
    }
    return Inside(window, *best);
}

}  // namespace

void RestoreFormPosition(QWidget* w, const SystemData& sys, int number) {
    const QPoint wanted(PixelsFromTwips(sys.FormPosition[0][number]), PixelsFromTwips(sys.FormPosition[1][number]));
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
    const QPoint p = w->pos();
    sys.FormPosition[0][number] = TwipsFromPixels(p.x());
    sys.FormPosition[1][number] = TwipsFromPixels(p.y());
}

}  // namespace rm::ui
