// The game clock: twenty ticks an hour, fixed work at fixed hours.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace rm {

// The date window's timer interval is the clock's state.
constexpr int kClockStopped = 0;
constexpr int kDaySpeedMs = 20;
constexpr int kNightSpeedMs = 5;

struct ClockState {
    int intervalMs = kClockStopped;
    int16_t tick = 0;  // ClockTick: ticks counted in the current hour
};

// One tick. Returns true when it ran an hourly step (the caller refreshes).
bool ClockTickStep(Game& g, ClockState& clock);
void HourlyStep(Game& g, ClockState& clock);
void WeekChange(Game& g);

// Clock hands for the face (81 x 80, centre 41,41).
struct HandEnds { double minuteX, minuteY, hourX, hourY; };
HandEnds ClockHands(int hour, int tick);

}  // namespace rm
