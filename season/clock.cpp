#include "season/clock.h"

#include <cmath>

#include "core/calendar.h"
#include "season/events.h"
#include "season/week_save.h"

namespace rm {

namespace {
constexpr double kPi = 3.14159265358979;

void RunHook(Game& g, const std::function<void(Game&)>& hook) {
    if (hook) hook(g);
}
}  // namespace

HandEnds ClockHands(int hour, int tick) {
    const int16_t t = static_cast<int16_t>(hour * 20 + tick);
    const double a = t / 10.0 * kPi;
    const double b = t / 120.0 * kPi;
    return {41 + 35 * std::sin(a), 41 - 35 * std::cos(a), 41 + 22 * std::sin(b), 41 - 22 * std::cos(b)};
}

bool ClockTickStep(Game& g, ClockState& clock) {
    clock.tick = static_cast<int16_t>(clock.tick + 1);
    if (clock.tick < 21) return false;
    clock.tick = 1;
    HourlyStep(g, clock);
    return true;
}

void HourlyStep(Game& g, ClockState& clock) {
    SaveData& s = g.Saves;
    TellWeekSaves(g);
    s.Wilds.TimesDate = static_cast<int16_t>(s.Wilds.TimesDate + 1);
    switch (s.Wilds.TimesDate) {
        case 6:
            clock.intervalMs = kClockStopped;
            // The new week's morning, where the clock waits for the player: a
            // game continued after a crash opens here, as a close would have
            // left it. Nothing happens between midnight and six.
            SaveTheWeek(g);
            break;
        case 7: GyoziAct(g); break;
        case 9:
            if (s.DiaryCell(CurrentDate(s)).Kind != 0) RunHook(g, g.hooks.MatchDayCheck);
            break;
        case 17: RunHook(g, g.hooks.AdvanceConstruction); break;
        case 22:
            RunHook(g, g.hooks.EveningProcessing);
            clock.intervalMs = kNightSpeedMs;
            break;
        case 24:
            s.Wilds.TimesDate = 0;
            WeekChange(g);
            break;
        default: break;
    }
    if (s.TeamName.empty()) return;  // the season end finished the game
    IventAct(g);
}

void WeekChange(Game& g) {
    SaveData& s = g.Saves;
    const int d = CurrentDate(s);
    if (WeekOf(d) == 4) {
        RunHook(g, g.hooks.MonthEnd);
        if (MonthOf(d) == 3) RunHook(g, g.hooks.YearEnd);
    }
    s.Wilds.WeatherData = static_cast<uint8_t>(g.RandomBetween(3, 0));
    s.Wilds.DateData = static_cast<int16_t>(s.Wilds.DateData + 1);
    g.screen().PlaySound(SoundCue::kWeekChime);
}

}  // namespace rm
