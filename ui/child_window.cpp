#include "ui/child_window.h"

#include <QMdiSubWindow>

namespace rm::ui {

ChildWindow::ChildWindow(AppContext& app, MainGameWIn& frame, int number)
    : app_(app), frame_(frame), number_(number) {}

void ChildWindow::CloseByUser() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
}

namespace {
bool InRange(int number) { return number >= ChildWindowRegistry::kFirst && number <= ChildWindowRegistry::kLast; }
}  // namespace

void ChildWindowRegistry::Register(int number, ChildWindowFactory make) {
    if (InRange(number)) factories_[static_cast<size_t>(number - kFirst)] = std::move(make);
}

bool ChildWindowRegistry::Has(int number) const {
    return InRange(number) && static_cast<bool>(factories_[static_cast<size_t>(number - kFirst)]);
}

ChildWindow* ChildWindowRegistry::Create(int number, AppContext& app, MainGameWIn& frame) const {
    return Has(number) ? factories_[static_cast<size_t>(number - kFirst)](app, frame) : nullptr;
}

ChildWindowRegistry& ChildWindows() {
    static ChildWindowRegistry registry = [] {
        ChildWindowRegistry r;
        RegisterAllChildWindows(r);
        return r;
    }();
    return registry;
}

QPoint DefaultChildPlace(int number) {
    switch (number) {
        case kHomeWin: return {0, 0};
        case kThisWeekWin: return {0, 256};
        case kPrahoukokuWin: return {192, 0};
        case kGameSeisekiWin: return {192, 256};
        case kSensyuShosaiWin: return {444, 0};
        case kSensyuWin: return {444, 236};
        case kTochiInfoWin: return {0, 380};
        case kVisualWindow: return {444, 510};
        default: return {0, 0};
    }
}

}  // namespace rm::ui
