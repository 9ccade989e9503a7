#include "ui/window_places.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rm::ui {

namespace {

int ToPixels(int32_t twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

// A top-level window whose remembered place lies off every screen (a monitor
// that is gone) comes back to the top-left corner of the primary screen.
QPoint OntoAScreen(const QWidget* w, QPoint p) {
    const QRect wanted(p, w->frameGeometry().size());
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(wanted)) return p;
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().topLeft() : QPoint(0, 0);
}

// A child window is kept where at least a corner of it can be grabbed.
QPoint IntoParent(const QWidget* w, QPoint p) {
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->isVisible()) return p;
    const QRect area = parent->rect();
    if (area.intersects(QRect(p, w->size()))) return p;
    return {std::clamp(p.x(), 0, std::max(0, area.width() - 32)), std::clamp(p.y(), 0, std::max(0, area.height() - 32))};
}

}  // namespace

void RestoreFormPosition(QWidget* w, const SystemData& sys, int number) {
    const QPoint p(ToPixels(sys.FormPosition[0][static_cast<size_t>(number)]),
                   ToPixels(sys.FormPosition[1][static_cast<size_t>(number)]));
    w->move(w->isWindow() ? OntoAScreen(w, p) : IntoParent(w, p));
}

void StoreFormPosition(const QWidget* w, SystemData& sys, int number) {
    sys.FormPosition[0][static_cast<size_t>(number)] = w->x() * kTwipsPerPixel;
    sys.FormPosition[1][static_cast<size_t>(number)] = w->y() * kTwipsPerPixel;
}

}  // namespace rm::ui
