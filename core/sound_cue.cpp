/*
 * Gives each SoundCue its short lowercase name for files and the log, with one case per
 * enumerator.
 */
#include "core/sound_cue.h"

namespace rm {

const char* SoundCueName(SoundCue cue) {
    switch (cue) {
        case SoundCue::kServe: return "serve";
        case SoundCue::kStroke: return "stroke";
        case SoundCue::kVolley: return "volley";
        case SoundCue::kBounce: return "bounce";
        case SoundCue::kNet: return "net";
        case SoundCue::kFault: return "fault";
        case SoundCue::kApplause: return "applause";
        case SoundCue::kAceApplause: return "ace_applause";
        case SoundCue::kGameEnd: return "game_end";
        case SoundCue::kMatchWon: return "match_won";
        case SoundCue::kMatchLost: return "match_lost";
        case SoundCue::kWeekChime: return "week_chime";
        case SoundCue::kMessageChime: return "message_chime";
    }
    // Reached only by a value outside the enumerators, which gets the empty string.
    return "";
}

}  // namespace rm
