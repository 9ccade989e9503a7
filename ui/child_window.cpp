/*
 * Base behaviour of the status windows. It keeps the accessible name equal to the caption and
 * closes through the enclosing MDI sub-window. It fixes the frame at its content size and records
 * buttons offered for modal windows, so that each Refresh re-checks them before the subclass's
 * Refill.
 */
#include "ui/child_window.h"

#include <QEvent>

#include <QAbstractButton>
#include <QMdiSubWindow>

namespace rm::ui {

ChildWindow::ChildWindow(AppContext& app, ChildHost& frame) : app_(app), frame_(frame) {}

void ChildWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange) setAccessibleName(windowTitle());
}

void ChildWindow::CloseByUser() {
    // Does nothing when the window is not inside a sub-window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
}

void ChildWindow::SizeFrame(QMdiSubWindow& sub) {
    sub.adjustSize();
    sub.setFixedSize(sub.size());
}

void ChildWindow::Refresh() {
    for (auto& [button, id] : offers_) button->setEnabled(app_.game.screen().HasWindow(id));
    Refill();
}

void ChildWindow::OfferModal(QAbstractButton* button, WindowId id) {
    offers_.emplace_back(button, id);
    button->setEnabled(app_.game.screen().HasWindow(id));
    connect(button, &QAbstractButton::clicked, this, [this, id] { frame_.OpenModalAndRefresh(id); });
}

}  // namespace rm::ui
