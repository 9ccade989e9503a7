// Every window of the game, one row each: a new window is its content (a
// PlacedDialog or a ChildWindow) and a row here. The numbers are the windows'
// numbers; a child window's first place is in pixels of the frame's client
// area, so that the status windows start side by side.
#include "shell/window_catalogue.h"

#include "ui/settings_window.h"
#include "grounds/windows/building_choice_window.h"
#include "grounds/windows/court_repair_window.h"
#include "grounds/windows/tenant_windows.h"
#include "grounds/windows/land_info_window.h"
#include "grounds/windows/land_management_window.h"
#include "grounds/windows/map_window.h"
#include "grounds/windows/land_overview_window.h"
#include "office/windows/item_shop_window.h"
#include "office/windows/sponsor_window.h"
#include "office/windows/office_window.h"
#include "players/windows/camp_abroad_windows.h"
#include "matches/windows/results_window.h"
#include "matches/windows/entry_window.h"
#include "matches/windows/match_day_windows.h"
#include "matches/windows/line_up_window.h"
#include "players/windows/coach_window.h"
#include "players/windows/coach_points_window.h"
#include "players/windows/player_list_window.h"
#include "players/windows/practice_window.h"
#include "players/windows/practice_report_window.h"
#include "players/windows/scout_windows.h"
#include "players/windows/player_grid_window.h"
#include "players/windows/player_details_window.h"
#include "season/windows/season_history_window.h"
#include "ui/date_window.h"
#include "ui/this_week_window.h"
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
        PlacedModal<TochiWin>(WindowId::TochiWin, kTochiWin),
        PlacedModal<WholeTochiWin>(WindowId::WholeTochiWin, kWholeTochiWin),
        PlacedModal<BoughtTochiWin>(WindowId::BoughtTochiWin, kBoughtTochiWin, BoughtTochiWin::Closable),
        PlacedModal<BoughtTochiWin>(WindowId::BoughtTochiWinNoClose, kBoughtTochiWin, BoughtTochiWin::MustBuild),
        PlacedModal<SeibiWin>(WindowId::SeibiWin, kSeibiWin),
        PlacedModal<TennantBuilt>(WindowId::TennantBuilt, kTennantBuilt),
        PlacedModal<ZimuWin>(WindowId::ZimuWin, kZimuWin),
        PlacedModal<SeasonHistoryWindow>(WindowId::SeasonHistory, kSeasonHistoryWindow),
        PlacedModal<SelectSponWin>(WindowId::SelectSponWin, kSelectSponWin),
        UnplacedModal<IraiWin>(WindowId::IraiWin, kNoWindowNumber),
        PlacedModal<SkautWIn>(WindowId::SkautWIn, kSkautWIn),
        PlacedModal<kaikoWin>(WindowId::kaikoWin, kKaikoWin),
        PlacedModal<PlayerSetWin>(WindowId::PlayerSetWin, kPlayerSetWin),
        PlacedModal<ItemsWin>(WindowId::ItemsWin, kItemsWin),
        PlacedModal<GasyuElectWin>(WindowId::GasyuElectWin, kGasyuElectWin),
        PlacedModal<ChRyugaku>(WindowId::ChRyugaku, kChRyugaku),
        PlacedModal<GameSetWin>(WindowId::GameSetWin, kGameSetWin),
        UnplacedModal<RegurarSetWin>(WindowId::RegurarSetWin, kNoWindowNumber),
        ModalSequence(WindowId::MatchDay, RunMatchDayWindows),

        // Status windows inside the frame: their number, where they first
        // open. On the frame at its first size (1024 x 720, a status area of
        // about 1024 x 656) the date, the land information and the map,
        // which every game opens, lie side by side with the practice report,
        // the player grid and the week's plan: a top row and, below it, a
        // left column beside the map in the lower right. The eight do not
        // fit that area together. The results open a little below the
        // week's plan, leaving its caption free; the player details, opened
        // from the grid, stand over the grid's names and reach the middle
        // of the map's caption bar, never its picture's plots.
        ChildOfFrame<HomeWin>(kHomeWin, {0, 0}),
        ChildOfFrame<PrahoukokuWin>(kPrahoukokuWin, {188, 0}),
        ChildOfFrame<SensyuShosaiWin>(kSensyuShosaiWin, {442, 0}),
        ChildOfFrame<TochiInfoWin>(kTochiInfoWin, {0, 268}),
        ChildOfFrame<ThisWeekWin>(kThisWeekWin, {0, 472}),
        ChildOfFrame<VisualWindow>(kVisualWindow, {332, 268}),
        ChildOfFrame<GameSeisekiWin>(kGameSeisekiWin, {16, 498}),
        ChildOfFrame<SensyuWin>(kSensyuWin, {442, 0}),
    };
}

}  // namespace rm::ui
