/*
 * Reads and writes the sound choice under two preference keys, falling back on SoundSettings'
 * defaults for anything missing.
 */
#include "core/sound_settings.h"

#include <string>

namespace rm {

namespace {
constexpr const char* kSoundKey = "sound";
constexpr const char* kVolumeKey = "volume";
}  // namespace

SoundSettings SoundSettingsFrom(const Preferences& prefs) {
    const SoundSettings first;
    return {prefs.SwitchOr(kSoundKey, first.on), prefs.NumberOr(kVolumeKey, first.volume, 0, kLoudestVolume)};
}

void StoreSoundSettings(Preferences& prefs, const SoundSettings& s) {
    prefs.SetSwitch(kSoundKey, s.on);
    prefs.SetNumber(kVolumeKey, s.volume);
}

std::error_code SaveSoundSettings(Preferences& prefs, const std::filesystem::path& dataDir, const SoundSettings& s) {
    // Comparing the text before and after means an unchanged choice writes no file and returns an
    // empty error code.
    const std::string before = prefs.Text();
    StoreSoundSettings(prefs, s);
    if (prefs.Text() == before) return {};
    return WritePreferences(PreferencesPath(dataDir), prefs);
}

}  // namespace rm
