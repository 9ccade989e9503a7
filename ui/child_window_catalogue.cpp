/*
 * Registers each status window class under its window number.
 */
#include "ui/child_window.h"
#include "ui/home_win.h"
#include "ui/this_week_win.h"

namespace rm::ui {

void RegisterAllChildWindows(ChildWindowRegistry& r) {
    r.Add<HomeWin>(kHomeWin);
    r.Add<ThisWeekWin>(kThisWeekWin);
}

}  // namespace rm::ui
