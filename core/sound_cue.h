// The game's sounds by what they stand for. The rules name the moment (a
// serve, a bounce, the end of a game) through the match view or the screen;
// the program's sound output decides whether and how it is heard.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/preferences.h"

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

// Whether the player hears the game, and how loud (0..100).
struct SoundSettings {
    bool on = true;
    int volume = 60;  // moderate, the first time
    bool operator==(const SoundSettings&) const = default;
};
inline constexpr int kLoudestVolume = 100;

// Unknown or unreadable values give the first-time settings.
SoundSettings SoundSettingsFrom(const Preferences& prefs);
void StoreSoundSettings(Preferences& prefs, const SoundSettings& s);
// The player's choice into the preferences and, when it changed them, into
// their file in the data folder.
std::error_code SaveSoundSettings(Preferences& prefs, const std::filesystem::path& dataDir, const SoundSettings& s);

inline constexpr const char* kSoundSettingsNotSaved =
    "音の設定を保存できませんでした。\r\n次に起動したときは元に戻ります。";

}  // namespace rm
