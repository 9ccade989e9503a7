/*
 * Runs the match day through windows. WindowStages answers each stage the match-day flow asks for
 * with a blocking window over the parent, and RunMatchDayWindows hands it to RunMatchDay for the
 * game.
 */
#include "matches/windows/match_day_windows.h"

#include <QPointer>

#include "matches/line_up.h"
#include "matches/match_day.h"
#include "matches/windows/pre_match_window.h"
#include "matches/windows/match_window.h"

namespace rm::ui {

namespace {

class WindowStages : public MatchDayStages {
public:
    WindowStages(AppContext& app, QWidget* parent) : app_(app), parent_(parent) {}

    void ShowBeforeGame(Game&) override {
        BeforeGame w(app_, parent_);
        w.exec();
    }
    void ChooseLineUp(Game& g) override {
        g.OpenWindow(WindowId::RegurarSetWin);
        // Only a game without the line-up window comes back with a vacancy.
        FillVacantPositions(g.Saves);
    }
    void PlayMatch(Game&, MatchState& m) override {
        GameWindows w(app_, m, parent_);
        w.exec();
    }

private:
    AppContext& app_;
    // QPointer becomes null if the parent widget is destroyed in the meantime.
    QPointer<QWidget> parent_;
};

}  // namespace

void RunMatchDayWindows(AppContext& app, QWidget* parent) {
    WindowStages stages(app, parent);
    RunMatchDay(app.game, stages);
}

}  // namespace rm::ui
