#include "ui/window_places.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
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

// How far the scroll area a child window lies in is scrolled: its content's
// corner is where places count from.
QPoint ScrollOffset(const QWidget* child) {
    const QWidget* viewport = child->parentWidget();
    const auto* area = viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area || area->viewport() != viewport) return {};
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

// The room a child window's place may lie in: its parent, or as much as a
// screen holds when the parent is smaller (a frame made small, or not yet
// laid out), since the parent scrolls.
QRect ChildRoom(const QWidget* child) {
    QSize room;
    if (const QWidget* parent = child->parentWidget()) room = parent->size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        room = room.expandedTo(screen->availableGeometry().size());
    return {QPoint(0, 0), room};
}

// The window the new one opens over: its parent's window, or else the one
// the player is working in.
const QWidget* WindowInFront(const QWidget* w) {
    if (const QWidget* parent = w->parentWidget(); parent && parent->window()->isVisible()) return parent->window();
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) return modal;
    if (const QWidget* active = QApplication::activeWindow(); active && active != w) return active;
    return nullptr;
}

QPoint CentredOver(const QWidget* w, const QSize& size) {
    QRect r(QPoint(0, 0), size);
    if (const QWidget* front = WindowInFront(w)) r.moveCenter(front->frameGeometry().center());
    else if (const QScreen* screen = QGuiApplication::primaryScreen()) r.moveCenter(screen->availableGeometry().center());
    return r.topLeft();
}

}  // namespace

Flag& FormVisibleOf(SystemData& sys, int number) { return sys.FormVisible[FlagIndex(number)]; }
Flag FormVisibleOf(const SystemData& sys, int number) { return sys.FormVisible[FlagIndex(number)]; }

void RestoreFormPosition(QWidget* w, const SystemData& sys, int number) {
    if (!IsPlaceNumber(number)) return;
    const size_t n = static_cast<size_t>(number);
    const QPoint wanted(PixelsFromTwips(sys.FormPosition[0][n]), PixelsFromTwips(sys.FormPosition[1][n]));
    if (!w->isWindow()) {
        w->move(BringOnto(QRect(wanted, w->size()), {ChildRoom(w)}) - ScrollOffset(w));
        return;
    }
    const QSize size = w->frameGeometry().size();
    const QPoint start = wanted == QPoint(0, 0) ? CentredOver(w, size) : wanted;
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens()) areas.append(s->availableGeometry());
    w->move(BringOnto(QRect(start, size), areas));
}

void StoreFormPosition(const QWidget* w, SystemData& sys, int number) {
    if (!IsPlaceNumber(number)) return;
    const size_t n = static_cast<size_t>(number);
    const QPoint p = w->isWindow() ? w->pos() : w->pos() + ScrollOffset(w);
    sys.FormPosition[0][n] = TwipsFromPixels(p.x());
    sys.FormPosition[1][n] = TwipsFromPixels(p.y());
}

}  // namespace rm::ui
