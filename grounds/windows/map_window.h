// コート・テナント (28): the grounds drawn as they look at this hour and in this
// weather, with scroll bars. A press picks a plot (or opens the tenant window
// from the tenant column), two quick clicks open the land management window.
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>

#include "grounds/grounds_map.h"
#include "ui/accessibility.h"
#include "ui/child_window.h"

class QDialog;
class QScrollBar;

namespace rm::ui {

// A screen reader finds each plot among its parts: what stands there and its
// state, and which one is chosen.
class VisualWindow : public ChildWindow, public Spoken {
    Q_OBJECT

public:
    VisualWindow(AppContext& app, ChildHost& frame);

    // DrawGroundsMap and DrawTenants at the scroll values, then a repaint.
    void Refill() override;
    void SizeFrame(QMdiSubWindow& sub) override;
    QSize sizeHint() const override;

    const QImage& Surface() const { return surface_; }
    // The tenant window opened from the tenant column, while it is open.
    QDialog* TenantsAside() const { return tenants_.data(); }

    std::vector<SpokenPart> SpokenParts() const override;

    QScrollBar* Yoko = nullptr;  // horizontal, H
    QScrollBar* Tate = nullptr;  // vertical, V
    QWidget* Hashi = nullptr;    // the corner between the two
    QTimer DblClickCount;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void LayOut();
    void OpenTenantsAside();
    // Plot i's place in the window at the scroll bars' values.
    QRect PlotOnScreen(int plot) const;
    // What a press on a plot does, from the keys.
    void PickPlot(int plot);

    QImage surface_;
    MapClickState click_;
    // Only a press that picked a plot counts towards a double click: the road
    // does nothing, the tenant column has opened its own window.
    bool pressPickedPlot_ = false;
    QPointer<QDialog> tenants_;
    QMdiSubWindow* sub_ = nullptr;
};

}  // namespace rm::ui
