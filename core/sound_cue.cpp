#include "core/sound_cue.h"

namespace rm {

namespace {
constexpr const char* kSoundKey = "sound";
constexpr const char* kVolumeKey = "volume";
}  // namespace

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
    return "";
}

SoundSettings SoundSettingsFrom(const Preferences& prefs) {
    const SoundSettings first;
    return {prefs.SwitchOr(kSoundKey, first.on), prefs.NumberOr(kVolumeKey, first.volume, 0, kLoudestVolume)};
}

void StoreSoundSettings(Preferences& prefs, const SoundSettings& s) {
    prefs.SetSwitch(kSoundKey, s.on);
    prefs.SetNumber(kVolumeKey, s.volume);
}

std::error_code SaveSoundSettings(Preferences& prefs, const std::filesystem::path& dataDir, const SoundSettings& s) {
    const std::string before = prefs.Text();
    StoreSoundSettings(prefs, s);
    if (prefs.Text() == before) return {};
    return WritePreferences(PreferencesPath(dataDir), prefs);
}

}  // namespace rm
