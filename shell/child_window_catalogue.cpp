/*
 * Adds five child window classes to the given registry, one call each, every class under its own
 * identifier constant; the order of the calls follows the include list.
 */
#include "players/windows/prahoukoku_win.h"
#include "players/windows/sensyu_shosai_win.h"
#include "players/windows/sensyu_win.h"
#include "ui/child_window.h"
#include "ui/home_win.h"
#include "ui/this_week_win.h"

namespace rm::ui {

void RegisterAllChildWindows(ChildWindowRegistry& r) {
    r.Add<HomeWin>(kHomeWin);
    r.Add<ThisWeekWin>(kThisWeekWin);
    r.Add<PrahoukokuWin>(kPrahoukokuWin);
    r.Add<SensyuShosaiWin>(kSensyuShosaiWin);
    r.Add<SensyuWin>(kSensyuWin);
}

}  // namespace rm::ui
