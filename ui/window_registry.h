// Every window of the game as a description: what names it, the window number
// its place is kept under, whether it is modal or a child of the frame, and
// how to make it. The table of rows is shell/window_catalogue.cpp; the shell
// owns the one registry built from it. Places, opening and the refresh after
// a modal window are the framework's, written once here and in the frame: a
// window brings only its content and its row.
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/screen.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"
#include "ui/window_places.h"

class QWidget;

namespace rm::ui {

class ChildHost;
class ChildWindow;

enum class WindowKind {
    Modal,  // a dialog that stops the frame (and its clock) until it closes
    Child,  // a status window inside the frame, refilled by every refresh
};

using ModalMaker = std::function<std::unique_ptr<QDialog>(AppContext&, QWidget* parent)>;
using ChildMaker = std::function<ChildWindow*(AppContext&, ChildHost&)>;

struct WindowDescription {
    WindowKind kind = WindowKind::Modal;
    WindowId id = WindowId::PracMenuWin;  // modal windows: the name rules and menus open it by
    int number = kNoWindowNumber;         // the window's number
    bool keepsPlace = false;              // its place is restored and stored under the number
    QPoint firstPlace;                    // child windows: where they open before the player moves them
    ModalMaker makeModal;
    ChildMaker makeChild;
};

// A modal window that comes back where it was left; W derives PlacedDialog
// and is made as W(app, parent, args...).
template <class W, class... Args>
WindowDescription PlacedModal(WindowId id, int number, Args... args) {
    static_assert(std::is_base_of_v<PlacedDialog, W>, "a window that keeps its place is a PlacedDialog");
    WindowDescription d;
    d.kind = WindowKind::Modal;
    d.id = id;
    d.number = number;
    d.keepsPlace = number != kNoWindowNumber;
    d.makeModal = [args...](AppContext& app, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<W>(app, parent, args...);
    };
    return d;
}

// A modal window that keeps no place (it may still carry a number).
template <class W, class... Args>
WindowDescription UnplacedModal(WindowId id, int number, Args... args) {
    WindowDescription d;
    d.kind = WindowKind::Modal;
    d.id = id;
    d.number = number;
    d.keepsPlace = false;
    d.makeModal = [args...](AppContext& app, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<W>(app, parent, args...);
    };
    return d;
}

// Windows shown one after another that no single dialog stands for (the
// match day): opening the row runs them all and returns when the last has
// closed. The row makes no dialog of its own.
inline WindowDescription ModalSequence(WindowId id, std::function<void(AppContext&, QWidget* parent)> run) {
    WindowDescription d;
    d.kind = WindowKind::Modal;
    d.id = id;
    d.makeModal = [run = std::move(run)](AppContext& app, QWidget* parent) -> std::unique_ptr<QDialog> {
        run(app, parent);
        return nullptr;
    };
    return d;
}

// A status window inside the frame; W derives ChildWindow and is made as
// W(app, frame).
template <class W>
WindowDescription ChildOfFrame(int number, QPoint firstPlace) {
    WindowDescription d;
    d.kind = WindowKind::Child;
    d.number = number;
    d.keepsPlace = true;
    d.firstPlace = firstPlace;
    d.makeChild = [](AppContext& app, ChildHost& frame) -> ChildWindow* { return new W(app, frame); };
    return d;
}

class WindowRegistry {
public:
    explicit WindowRegistry(std::vector<WindowDescription> rows = {});

    // Adds a row, or replaces the row of the same window: a test can stand a
    // window of its own in for one of the game's.
    void Describe(WindowDescription row);
    const std::vector<WindowDescription>& Rows() const { return rows_; }

    // Null when the game has no such window (yet).
    const WindowDescription* FindModal(WindowId id) const;
    const WindowDescription* FindChild(int number) const;
    bool Has(WindowId id) const { return FindModal(id) != nullptr; }
    bool HasChild(int number) const { return FindChild(number) != nullptr; }

    // Makes the window, gives it its place and runs it modally over parent;
    // returns when it has closed. Does nothing for a window the game lacks.
    void Open(WindowId id, AppContext& app, QWidget* parent) const;
    // The same window shown beside parent without blocking it; it deletes
    // itself when it closes. Null for a window the game lacks.
    QDialog* Show(WindowId id, AppContext& app, QWidget* parent) const;
    // The same for a window its opener sets up first (the sponsor window is
    // told which sponsor to show); `prepare` runs before it is shown.
    void Open(WindowId id, AppContext& app, QWidget* parent, const std::function<void(QDialog&)>& prepare) const;
    // Null for a number without a window.
    ChildWindow* MakeChild(int number, AppContext& app, ChildHost& frame) const;

private:
    std::vector<WindowDescription> rows_;
};

}  // namespace rm::ui
