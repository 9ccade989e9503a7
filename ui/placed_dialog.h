// The base of every dialog that comes back where the player left it. The
// window framework gives it its window number from the window's description
// (ui/window_registry.h); the window itself holds no place code.
#pragma once

#include <QDialog>

class QPushButton;

#include "core/records.h"
#include "ui/window_places.h"

namespace rm::ui {

class PlacedDialog : public QDialog {
    Q_OBJECT

public:
    explicit PlacedDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Keeps the place under window number `number` of sys: restored when the
    // window is shown, stored on every close (a refused one included) and
    // whenever it is hidden.
    void KeepPlace(SystemData& sys, int number);
    int Number() const { return number_; }

    // The button Escape presses (the window's cancel button).
    void SetCancelButton(QPushButton* button);
    QPushButton* CancelButton() const { return cancel_; }

    void setVisible(bool visible) override;
    void done(int r) override;
    void reject() override;

protected:
    // Whether the window may close now; a refused close leaves it open.
    virtual bool MayClose() { return true; }
    void hideEvent(QHideEvent* e) override;
    // For a window that writes the settings while it closes: its place goes
    // into them first.
    void StorePlace();

private:
    void KeepEnterForTheDefaultButton();

    SystemData* sys_ = nullptr;
    int number_ = kNoWindowNumber;
    QPushButton* cancel_ = nullptr;
    bool pressingCancel_ = false;
};

}  // namespace rm::ui
