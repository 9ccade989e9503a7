// The game's sounds by what they stand for. The rules name the moment (a
// serve, a bounce, the end of a game) through the match view or the screen;
// the program's sound output decides whether and how it is heard.
#pragma once

#include <array>
#include <cstdint>

namespace rm {

enum class SoundCue : uint8_t {
    kServe,         // the racket on a serve
    kStroke,        // the racket on a ground stroke
    kVolley,        // the racket on a volley: shorter and drier than a stroke
    kBounce,        // the ball on the court
    kNet,           // the ball into the net
    kFault,         // the line call of a fault or a double fault
    kApplause,      // the crowd after a point
    kAceApplause,   // the crowd after a service ace: louder and longer
    kGameEnd,       // a game won
    kMatchWon,
    kMatchLost,
    kWeekChime,     // a new week begins
    kMessageChime,  // a message or a question outside a match
};
inline constexpr int kSoundCueCount = 13;

inline constexpr std::array<SoundCue, kSoundCueCount> kAllSoundCues = {
    SoundCue::kServe,    SoundCue::kStroke,     SoundCue::kVolley,      SoundCue::kBounce,  SoundCue::kNet,
    SoundCue::kFault,    SoundCue::kApplause,   SoundCue::kAceApplause, SoundCue::kGameEnd, SoundCue::kMatchWon,
    SoundCue::kMatchLost, SoundCue::kWeekChime, SoundCue::kMessageChime,
};

// A short name for files and the log: "serve", "ace_applause", ...
const char* SoundCueName(SoundCue cue);

}  // namespace rm
