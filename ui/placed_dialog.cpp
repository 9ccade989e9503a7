#include "ui/focus_ring.h"
#include "ui/placed_dialog.h"

#include <QHideEvent>
#include <QPushButton>

#include "ui/tab_order.h"

namespace rm::ui {

PlacedDialog::PlacedDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) { ShowFocusRings(); }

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
        KeepEnterForTheDefaultButton();
    }
    QDialog::setVisible(visible);
}

void PlacedDialog::KeepEnterForTheDefaultButton() {
    // Qt lends Enter to whichever button has the focus; the window's own
    // default button keeps it instead, and a window without one gives Enter
    // to nothing, so it never presses a button the player did not mean.
    QPushButton* chosen = nullptr;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault() && b->window() == this) chosen = b;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b != chosen && b->window() == this) b->setAutoDefault(false);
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
