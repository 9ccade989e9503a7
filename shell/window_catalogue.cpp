// Every window of the game, one row each: a new window is its content (a
// PlacedDialog or a ChildWindow) and a row here. The numbers are the windows'
// numbers; a child window's first place is in pixels of the frame's client
// area, so that the status windows start side by side.
#include "shell/window_catalogue.h"

#include "core/windows/speed_window.h"
#include "matches/windows/game_seiseki_win.h"
#include "matches/windows/game_set_win.h"
#include "matches/windows/match_day_windows.h"
#include "matches/windows/regurar_set_win.h"
#include "players/windows/elect_coach.h"
#include "players/windows/huriwake_win.h"
#include "players/windows/prac_menu_win.h"
#include "players/windows/prahoukoku_win.h"
#include "players/windows/sensyu_shosai_win.h"
#include "players/windows/sensyu_win.h"
#include "ui/home_win.h"
#include "ui/this_week_win.h"
#include "ui/versions_window.h"

namespace rm::ui {

std::vector<WindowDescription> WindowCatalogue() {
    return {
        // Modal windows: what rules and menus open them by, their number.
        PlacedModal<PracMenuWin>(WindowId::PracMenuWin, kPracMenuWin, PracMenuWin::Closable),
        PlacedModal<PracMenuWin>(WindowId::PracMenuWinNoClose, kPracMenuWin, PracMenuWin::MustConfirm),
        PlacedModal<ElectCoach>(WindowId::ElectCoach, kElectCoach),
        PlacedModal<HuriwakeWin>(WindowId::HuriwakeWin, kHuriwakeWin),
        UnplacedModal<SetWIn>(WindowId::SetWIn, kSetWIn),
        PlacedModal<Versions>(WindowId::Versions, kVersions),
        PlacedModal<GameSetWin>(WindowId::GameSetWin, kGameSetWin),
        UnplacedModal<RegurarSetWin>(WindowId::RegurarSetWin, kNoWindowNumber),
        ModalSequence(WindowId::MatchDay, RunMatchDayWindows),

        // Status windows inside the frame: their number, where they first open.
        ChildOfFrame<HomeWin>(kHomeWin, {0, 0}),
        ChildOfFrame<ThisWeekWin>(kThisWeekWin, {0, 256}),
        ChildOfFrame<PrahoukokuWin>(kPrahoukokuWin, {192, 0}),
        ChildOfFrame<SensyuShosaiWin>(kSensyuShosaiWin, {444, 0}),
        ChildOfFrame<SensyuWin>(kSensyuWin, {444, 236}),
        ChildOfFrame<GameSeisekiWin>(kGameSeisekiWin, {192, 256}),
        // Still to come: TochiInfoWin at {0, 380}, VisualWindow at {444, 510}.
    };
}

}  // namespace rm::ui
