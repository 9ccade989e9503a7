#include "core/windows/speed_window.h"
#include "players/windows/elect_coach.h"
#include "players/windows/huriwake_win.h"
#include "players/windows/prac_menu_win.h"
#include "ui/versions_window.h"
#include "ui/window_registry.h"

namespace rm::ui {

void RegisterAllWindows(WindowRegistry& registry) {
    registry.Register(WindowId::PracMenuWin, [](AppContext& a, QWidget* p) { OpenPracMenuWin(a, p, true); });
    registry.Register(WindowId::PracMenuWinNoClose, [](AppContext& a, QWidget* p) { OpenPracMenuWin(a, p, false); });
    registry.Register(WindowId::ElectCoach, OpenElectCoach);
    registry.Register(WindowId::HuriwakeWin, OpenHuriwakeWin);
    registry.Register(WindowId::SetWIn, OpenSetWIn);
    registry.Register(WindowId::Versions, OpenVersions);
}

}  // namespace rm::ui
