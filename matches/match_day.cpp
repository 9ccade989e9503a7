/*
 * Plays a match day round after round through MatchDayStages, so the windows and a run without
 * them share RunMatchDay's loop. The headless stages fill any vacant position from the bench and
 * drive the engine tick by tick. MatchDayCheck picks between the two.
 */
#include "matches/match_day.h"

#include "core/calendar.h"
#include "core/match_speed.h"
#include "matches/line_up.h"
#include "matches/match_codes.h"
#include "matches/match_engine.h"
#include "matches/match_scoring.h"

namespace rm {

namespace {

// Far beyond any match (a few thousand ticks): a headless run never hangs,
// whatever the draws.
constexpr int32_t kTickLimit = 10000000;

class HeadlessStages : public MatchDayStages {
public:
    // Only vacant positions change; a complete line-up is kept as it is.
    void ChooseLineUp(Game& g) override { FillVacantPositions(g.Saves); }
    void PlayMatch(Game& g, MatchState& m) override { PlayMatchHeadless(g, m); }
};

}  // namespace

bool IsMatchDay(const SaveData& s) { return NextAfterWin(TodaysMatchCode(s)) != AfterWin::None; }

void RunMatchDay(Game& g, MatchDayStages& stages) {
    // Each round moves today's code on, so the rounds of a day come to an end.
    while (IsMatchDay(g.Saves)) {
        stages.ShowBeforeGame(g);
        stages.ChooseLineUp(g);
        MatchState m;
        stages.PlayMatch(g, m);
        // The hour is set after every round, and the loop goes on only when the match just played
        // has set nextRoundToday.
        g.Saves.Wilds.TimesDate = kHourAfterMatch;
        if (!m.nextRoundToday) break;
    }
}

void LeaveMatchWindow(Game& g, int16_t matchSpeed) {
    if (IsSpeedChoice(matchSpeed)) g.SystemSaves.GameSpeed = matchSpeed;
    g.Saves.Wilds.TimesDate = kHourAfterMatch;
}

bool MatchWindowMayClose(Game& g, const MatchState& m, int16_t matchSpeed) {
    LeaveMatchWindow(g, matchSpeed);
    return m.closed;
}

int32_t PlayMatchHeadless(Game& g, MatchState& m) {
    StartMatchDay(g, m);
    int32_t ticks = 0;
    while (!m.closed && ticks < kTickLimit) {
        MatchTick(g, m);
        ++ticks;
    }
    // Reached only when the tick limit cut the match short; the bouts left are decided without
    // play.
    if (!m.closed) DecideRemainingBouts(g, m);
    return ticks;
}

void PlayMatchDayHeadless(Game& g) {
    HeadlessStages stages;
    RunMatchDay(g, stages);
}

void MatchDayCheck(Game& g) {
    if (!IsMatchDay(g.Saves)) return;
    if (g.screen().HasWindow(WindowId::MatchDay)) {
        // The window then runs the day itself, and nothing is played here.
        g.OpenWindow(WindowId::MatchDay);
        return;
    }
    PlayMatchDayHeadless(g);
}

}  // namespace rm
