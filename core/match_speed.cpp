/*
 * Keeps the match speed among the offered choices: reading gives normal for any other value,
 * opening the window stores normal in its place, and setting refuses it.
 */
#include "core/match_speed.h"

namespace rm {

bool IsSpeedChoice(int ms) {
    for (const SpeedChoice& c : kSpeedChoices)
        if (c.ms == ms) return true;
    return false;
}

int16_t MatchTimerMs(const SystemData& sys) { return IsSpeedChoice(sys.GameSpeed) ? sys.GameSpeed : kNormalSpeed; }

int16_t BeginSpeedSetting(SystemData& sys) {
    if (!IsSpeedChoice(sys.GameSpeed)) sys.GameSpeed = kNormalSpeed;
    return sys.GameSpeed;
}

Verdict CanSetMatchSpeed(int ms) {
    if (!IsSpeedChoice(ms)) return Greyed(RM_TEXT("core", "この速さは選べません"));
    return std::nullopt;
}

bool SetMatchSpeed(SystemData& sys, int ms) {
    // A present verdict is a refusal, and the stored speed stays.
    if (CanSetMatchSpeed(ms)) return false;
    sys.GameSpeed = static_cast<int16_t>(ms);
    return true;
}

}  // namespace rm
