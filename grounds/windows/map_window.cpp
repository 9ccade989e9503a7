/*
 * A child window that shows the grounds map from a QImage drawn at the screen's density, scrolled
 * by Yoko and Tate. Refill redraws the map and tenants at the scroll values, and it runs on every
 * scroll change. A press on a plot selects it in the shared Land(app_) selection and refreshes the
 * land info window. A second quick release opens the land management window, and a press on the
 * tenants opens the tenant dialog beside the frame. The sub-window's size is stored in SystemSaves
 * in twips at each resize and restored in SizeFrame.
 */
#include "grounds/windows/map_window.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "grounds/plot_info.h"
#include "grounds/windows/grounds_artwork.h"
#include "ui/key_chooser.h"
#include "ui/language.h"
#include "ui/screen_text.h"
#include "ui/window_registry.h"
#include "grounds/windows/land_selection.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

namespace {
QRect ToQRect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

VisualWindow::VisualWindow(AppContext& app, ChildHost& frame)
    : ChildWindow(app, frame), surface_(DenseImage(QSize(kMapWidth, kMapHeight), SheetRatio(this), QImage::Format_RGB32)) {
    setWindowTitle(tr("コート・テナント"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.fill(Qt::black);
    resize(kMapWidth, kMapHeight);

    Yoko = new QScrollBar(Qt::Horizontal, this);
    Tate = new QScrollBar(Qt::Vertical, this);
    NameFor(Yoko, tr("横スクロール"));
    NameFor(Tate, tr("縦スクロール"));
    Hashi = new QWidget(this);
    Hashi->setAutoFillBackground(true);
    for (QScrollBar* bar : {Yoko, Tate}) {
        // Both bars start with an empty range until LayOut sets the real ones; each value change
        // redraws through Refill.
        bar->setSingleStep(kScrollStep);
        bar->setPageStep(kScrollStep);
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, &VisualWindow::Refill);
    }
    // The first release of a click starts this one-shot timer; its timeout goes to click_.
    DblClickCount.setInterval(kDoubleClickMs);
    DblClickCount.setSingleShot(true);
    connect(&DblClickCount, &QTimer::timeout, this, [this] { click_.TimerFired(); });
    LayOut();

    // The keys walk the plots as a press picks them; Enter opens the land
    // management window as two quick clicks do.
    auto* keys = new KeyChooser(
        this, kPlots, [this](int plot) { return PlotOnScreen(plot); }, [this](int plot) { PickPlot(plot); });
    // The keys start from the shared selected plot.
    keys->SetCurrent([this] { return int{Land(app_).SelectedPlot}; });
    keys->SetActivate([this](int plot) {
        PickPlot(plot);
        frame_.OpenModalAndRefresh(WindowId::TochiWin);
    });
}

// Plot p is tile column p % 3 and row p / 3, less the scroll values; plot 4 with Yoko at 20 starts
// at x = kTileWidth - 20.
QRect VisualWindow::PlotOnScreen(int plot) const {
    return {(plot % 3) * kTileWidth - Yoko->value(), (plot / 3) * kTileHeight - Tate->value(), kTileWidth,
            kTileHeight};
}

void VisualWindow::PickPlot(int plot) {
    // A plot the window has scrolled away from comes into sight.
    const QRect r = PlotOnScreen(plot);
    const MapLayout m = MapWindowLayout(width(), height());
    // The shown area leaves out a visible scroll bar on the other side.
    const int shownW = m.clientW - (m.vBar ? kScrollBarSize : 0);
    const int shownH = m.clientH - (m.hBar ? kScrollBarSize : 0);
    // A plot cut off at the left scrolls by its overhang. One past the right scrolls until its
    // right edge is the last shown column: with 300 shown and a right edge at 349, Yoko grows by
    // 349 + 1 - 300 = 50. The vertical case below works the same way.
    if (r.left() < 0) Yoko->setValue(Yoko->value() + r.left());
    else if (r.right() >= shownW) Yoko->setValue(Yoko->value() + r.right() + 1 - shownW);
    if (r.top() < 0) Tate->setValue(Tate->value() + r.top());
    else if (r.bottom() >= shownH) Tate->setValue(Tate->value() + r.bottom() + 1 - shownH);
    SelectPlot(Land(app_), plot);
    // The land info window, if open, shows the new plot.
    if (ChildWindow* info = frame_.Child(kTochiInfoWin)) info->Refill();
}

QSize VisualWindow::sizeHint() const { return {kMapWidth, kMapHeight}; }

void VisualWindow::SizeFrame(QMdiSubWindow& sub) {
    // This is kept so that resizeEvent can store the sub-window's size.
    sub_ = &sub;
    // What the sub-window's title and edges add around the map.
    const QSize edges = sub.sizeHint() - sizeHint();
    sub.setMinimumSize(kMapMinOuter, kMapMinOuter);
    // The sub-window grows no larger than the full map plus its edges.
    sub.setMaximumSize(kMapWidth + edges.width(), kMapHeight + edges.height());
    const auto& place = app_.game.SystemSaves.FormPosition;
    // The stored size in twips becomes pixels; if either side is not positive, the window opens at
    // its largest.
    const int w = place[0][kMapSize] / kTwipsPerPixel, h = place[1][kMapSize] / kTwipsPerPixel;
    if (w > 0 && h > 0) sub.resize(w, h);
    else sub.resize(sub.maximumSize());
}

void VisualWindow::LayOut() {
    const MapLayout m = MapWindowLayout(width(), height());
    Yoko->setVisible(m.hBar);
    Tate->setVisible(m.vBar);
    Hashi->setVisible(m.corner);
    Yoko->setGeometry(ToQRect(m.hBarRect));
    Tate->setGeometry(ToQRect(m.vBarRect));
    Hashi->setGeometry(ToQRect(m.cornerRect));
    // Changing a range may move the value, which redraws the map.
    Yoko->setRange(0, m.hBar ? m.hMax : 0);
    Tate->setRange(0, m.vBar ? m.vMax : 0);
}

void VisualWindow::resizeEvent(QResizeEvent* e) {
    ChildWindow::resizeEvent(e);
    LayOut();
    // The size comes back with the next game; kept at every change, so that
    // however the window goes, its last size is what is stored.
    if (sub_ && sub_->isVisible() && !sub_->isMinimized()) {
        auto& place = app_.game.SystemSaves.FormPosition;
        place[0][kMapSize] = sub_->width() * kTwipsPerPixel;
        place[1][kMapSize] = sub_->height() * kTwipsPerPixel;
    }
}

void VisualWindow::Refill() {
    const SaveData& s = app_.game.Saves;
    // The tenants are drawn after the map, over it.
    DrawGroundsMap(surface_, s, Yoko->value(), Tate->value());
    DrawTenants(surface_, s, Yoko->value(), Tate->value());
    SpokenChanged(this);
    update();
}

void VisualWindow::paintEvent(QPaintEvent* e) {
    // The surface at the screen's density covers the window pixel for pixel.
    QPainter p(this);
    p.setClipRect(e->rect());
    p.drawImage(QPoint(0, 0), surface_);
}

void VisualWindow::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // The press becomes map coordinates by adding the scroll values.
    const MapPick pick = PickAt(at.x() + Yoko->value(), at.y() + Tate->value());
    // This remembers whether the press hit a plot, so only such releases count toward a double
    // click.
    pressPickedPlot_ = pick.what == MapPick::What::Plot;
    if (pick.what == MapPick::What::Tenants) {
        OpenTenantsAside();
    } else if (pressPickedPlot_) {
        SelectPlot(Land(app_), pick.plot);
        if (ChildWindow* info = frame_.Child(kTochiInfoWin)) info->Refill();
    }
}

void VisualWindow::mouseReleaseEvent(QMouseEvent*) {
    if (!pressPickedPlot_) return;
    pressPickedPlot_ = false;
    // A first release waits on the timer for a second. When click_ reports a double click, the
    // timer stops and the management window opens.
    if (!click_.Release()) {
        DblClickCount.start();
        return;
    }
    DblClickCount.stop();
    // Out of the mouse handler first: the land management window runs its
    // own loop.
    QMetaObject::invokeMethod(
        frame_.FrameWidget(), [f = &frame_] { f->OpenModalAndRefresh(WindowId::TochiWin); }, Qt::QueuedConnection);
}

void VisualWindow::OpenTenantsAside() {
    // Only one tenant dialog is open at a time; an open one is brought to the front.
    if (tenants_) {
        tenants_->raise();
        tenants_->activateWindow();
        return;
    }
    // Beside the frame, not over it: the frame stays usable meanwhile.
    tenants_ = app_.windows.Show(WindowId::TennantBuilt, app_, frame_.FrameWidget());
    // When the tenant dialog finishes, the frame refreshes all its windows.
    if (tenants_) connect(tenants_, &QDialog::finished, frame_.FrameWidget(), [f = &frame_] { f->RefreshAll(); });
}

std::vector<SpokenPart> VisualWindow::SpokenParts() const {
    const SaveData& s = app_.game.Saves;
    // With no shared selection yet, -1 marks no plot as chosen, and no selection is created here.
    const int chosen = app_.land ? app_.land->SelectedPlot : -1;
    std::vector<SpokenPart> parts;
    for (int plot = 0; plot < kPlots; ++plot) {
        const PlotInfo info = DescribePlot(s, plot);
        // This is the same place PlotOnScreen gives.
        const QRect place(kTileWidth * (plot % 3) - Yoko->value(), kTileHeight * (plot / 3) - Tate->value(),
                          kTileWidth, kTileHeight);
        QString name = tr("区画 %1：%2（%3）").arg(plot + 1).arg(Shown(info.name), Shown(info.usable));
        if (plot == chosen) name = tr("%1、選択中").arg(name);
        parts.push_back({place, name, ScreenText(info.comment).simplified(), QAccessible::Graphic});
    }
    // The tenants are one part, running from kTenantColumnX to the map's right edge over the full
    // map height, shifted by the scroll.
    parts.push_back({QRect(kTenantColumnX - Yoko->value(), -Tate->value(), kMapWidth - kTenantColumnX, kMapHeight),
                     tr("テナント"), {}, QAccessible::Button});
    return parts;
}

}  // namespace rm::ui
