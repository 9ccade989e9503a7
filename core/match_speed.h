// The match speed, the one setting the player chooses: the match window's
// timer interval in milliseconds, kept in SystemSaves.GameSpeed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/records.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

struct SpeedChoice {
    int16_t ms;           // smaller is faster
    TextKey caption;  // the option button's
};
// The speeds offered, in the order of their buttons.
inline constexpr std::array<SpeedChoice, 3> kSpeedChoices{
    {{50, RM_TEXT("core", "普通")}, {20, RM_TEXT("core", "速い")}, {3, RM_TEXT("core", "高速")}}};
constexpr int16_t kNormalSpeed = 50;

bool IsSpeedChoice(int ms);

// The match window's timer interval for the stored speed. A fresh settings
// file holds 0, which stands for normal speed; so does any value no button
// offers.
int16_t MatchTimerMs(const SystemData& sys);

// Opening the speed window: the stored speed, shown as the selected button.
// A stored value that no button stands for (a fresh settings file holds 0)
// becomes normal at once, and normal is shown selected: the speed in force.
int16_t BeginSpeedSetting(SystemData& sys);

// Only the offered speeds can be set; no button offers another.
Verdict CanSetMatchSpeed(int ms);
bool SetMatchSpeed(SystemData& sys, int ms);

}  // namespace rm
