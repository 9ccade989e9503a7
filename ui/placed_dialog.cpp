#include "ui/placed_dialog.h"

#include <QHideEvent>

namespace rm::ui {

PlacedDialog::PlacedDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void PlacedDialog::KeepPlace(SystemData& sys, int number) {
    sys_ = &sys;
    number_ = number;
}

void PlacedDialog::setVisible(bool visible) {
    if (visible && !isVisible() && sys_) {
        // The place is checked against the screen with the window's own size,
        // which must be settled first.
        ensurePolished();
        if (!testAttribute(Qt::WA_Resized)) adjustSize();
        RestoreFormPosition(this, *sys_, number_);
    }
    QDialog::setVisible(visible);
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
