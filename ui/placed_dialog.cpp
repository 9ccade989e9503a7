#include "ui/placed_dialog.h"

#include <QHideEvent>
#include <QPushButton>

#include "ui/tab_order.h"

namespace rm::ui {

PlacedDialog::PlacedDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void PlacedDialog::KeepPlace(SystemData& sys, int number) {
    sys_ = &sys;
    number_ = number;
}

void PlacedDialog::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // The place is checked against the screen with the window's own size,
        // which must be settled first; so must the controls' places, which
        // the tab order follows.
        ensurePolished();
        if (!testAttribute(Qt::WA_Resized)) adjustSize();
        if (sys_) RestoreFormPosition(this, *sys_, number_);
        OrderTabsByLayout(this);
    }
    QDialog::setVisible(visible);
}

void PlacedDialog::SetCancelButton(QPushButton* button) { cancel_ = button; }

void PlacedDialog::reject() {
    // Escape is the cancel button's press: it does what that button does, and
    // nothing while that button is greyed.
    if (cancel_ && !pressingCancel_) {
        // The button may itself be wired to reject(): that second call closes.
        pressingCancel_ = true;
        if (cancel_->isEnabled() && cancel_->isVisible()) cancel_->click();
        pressingCancel_ = false;
        return;
    }
    QDialog::reject();
}

void PlacedDialog::done(int r) {
    StorePlace();
    if (!MayClose()) return;
    QDialog::done(r);
}

void PlacedDialog::hideEvent(QHideEvent* e) {
    StorePlace();
    QDialog::hideEvent(e);
}

void PlacedDialog::StorePlace() {
    if (sys_) StoreFormPosition(this, *sys_, number_);
}

}  // namespace rm::ui
