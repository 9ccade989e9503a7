// The status windows that live inside the frame (numbers 21..28). Each is a
// ChildWindow subclass; the frame wraps it in a sub-window, restores and
// stores its place and keeps its open flag in SystemSaves.FormVisible.
//
// A subject adds its window with one line in RegisterAllChildWindows
// (shell/child_window_catalogue.cpp):
//     r.Add<SensyuWin>(kSensyuWin);
// where SensyuWin(AppContext&, MainGameWIn&) builds a fixed-size widget.
#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "ui/app_context.h"
#include "ui/window_places.h"

namespace rm::ui {

class MainGameWIn;

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    ChildWindow(AppContext& app, MainGameWIn& frame, int number);

    int Number() const { return number_; }

    // Re-reads the game and shows it: the window's step of RefreshStatus. Also
    // called once when the window opens.
    virtual void Refill() = 0;
    // The last step of RefreshAll; only the land information window has work
    // there (its three court counts).
    virtual void RefillCourtCounts() {}

    // For a close button of the window's own: closes it as the user's close
    // box does (place stored, open flag cleared).
    void CloseByUser();

protected:
    AppContext& app_;
    MainGameWIn& frame_;

private:
    int number_;
};

using ChildWindowFactory = std::function<ChildWindow*(AppContext&, MainGameWIn&)>;

class ChildWindowRegistry {
public:
    static constexpr int kFirst = kGameSeisekiWin;  // 21
    static constexpr int kLast = kVisualWindow;     // 28

    void Register(int number, ChildWindowFactory make);
    template <class W> void Add(int number) {
        Register(number, [](AppContext& app, MainGameWIn& frame) -> ChildWindow* { return new W(app, frame); });
    }
    bool Has(int number) const;
    // Null for a number without a window.
    ChildWindow* Create(int number, AppContext& app, MainGameWIn& frame) const;

private:
    std::array<ChildWindowFactory, kLast - kFirst + 1> factories_;
};

// Where a status window opens the first time, in pixels of the client area.
QPoint DefaultChildPlace(int number);

// Filled by RegisterAllChildWindows on first use; tests may register more.
ChildWindowRegistry& ChildWindows();
void RegisterAllChildWindows(ChildWindowRegistry& registry);

}  // namespace rm::ui
