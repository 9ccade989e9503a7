// The status windows that live inside the frame (numbers 21..28). Each is a
// ChildWindow subclass with a row in the window table
// (shell/window_catalogue.cpp); the frame wraps it in a sub-window, restores
// and stores its place and keeps its open flag in SystemSaves.FormVisible.
#pragma once

#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "ui/app_context.h"
#include "ui/window_places.h"

class QAbstractButton;
class QMdiSubWindow;

namespace rm::ui {

class ChildWindow;

// What a status window asks of the frame that holds it; the frame implements
// it, so neither the status windows nor this framework need the frame itself.
class ChildHost {
public:
    // The whole status: map, caption, open status windows, toolbar, court counts.
    virtual void RefreshAll() = 0;
    // Opens a modal window over the frame and re-reads the game when it closes.
    virtual void OpenModalAndRefresh(WindowId id) = 0;
    // The open status window with that number, or null.
    virtual ChildWindow* Child(int number) const = 0;
    // Opens it when closed (place restored, open flag set, filled); null for a
    // number that has no window yet.
    virtual ChildWindow* OpenChild(int number) = 0;
    // Brings an open status window to the front and gives it the focus.
    virtual void ActivateChild(int number) = 0;
    // Closes the frame as its close box does (the game is saved into its slot).
    virtual void CloseFrame() = 0;
    // The frame as a widget: the parent of a window shown beside it.
    virtual QWidget* FrameWidget() = 0;

    // The results window's category, 5 ("総合") from the frame's opening; kept
    // here because the window itself is built anew on a change of language.
    int16_t ResultsCategory = 5;

protected:
    ~ChildHost() = default;
};

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    ChildWindow(AppContext& app, ChildHost& frame);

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
    // The window inside its frame is named by its caption, as the frame is.
    void changeEvent(QEvent* e) override;
    // A button that opens a modal window of the game: enabled while the game
    // has that window, and the frame re-reads the game when it closes.
    void OfferModal(QAbstractButton* button, WindowId id);

    AppContext& app_;
    ChildHost& frame_;

private:
    int number_ = kNoWindowNumber;
    std::vector<std::pair<QAbstractButton*, WindowId>> offers_;
};

}  // namespace rm::ui
