// The status windows that live inside the frame (numbers 21..28). Each is a
// ChildWindow subclass with a row in the window table
// (shell/window_catalogue.cpp); the frame wraps it in a sub-window, restores
// and stores its place and keeps its open flag in SystemSaves.FormVisible.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "ui/app_context.h"
#include "ui/window_places.h"

class QAbstractButton;
class QMdiSubWindow;

namespace rm::ui {

class MainGameWIn;

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    ChildWindow(AppContext& app, MainGameWIn& frame);

    // The window number of its row; set by the registry that made it.
    int Number() const { return number_; }
    void SetNumber(int number) { number_ = number; }

    // The window's step of RefreshStatus, also run once when it opens: asks
    // again which of its buttons' windows the game has, then Refill.
    void Refresh();
    // Re-reads the game and shows it.
    virtual void Refill() = 0;
    // The last step of RefreshAll; only the land information window has work
    // there (its three court counts).
    virtual void RefillCourtCounts() {}
    // Sizes the sub-window the frame has just wrapped it in. Status windows
    // keep the size of their content; the map can be resized within limits.
    virtual void SizeFrame(QMdiSubWindow& sub);
    // Puts the window's own texts into the screen's language after a change
    // and answers true; a window that answers false (the default) is closed
    // and opened again by the frame, at its place, which builds it anew.
    virtual bool Retranslate() { return false; }

    // For a close button of the window's own: closes it as the user's close
    // box does (place stored, open flag cleared).
    void CloseByUser();

protected:
    // A button that opens a modal window of the game: enabled while the game
    // has that window, and the frame re-reads the game when it closes.
    void OfferModal(QAbstractButton* button, WindowId id);

    AppContext& app_;
    MainGameWIn& frame_;

private:
    int number_ = kNoWindowNumber;
    std::vector<std::pair<QAbstractButton*, WindowId>> offers_;
};

}  // namespace rm::ui
