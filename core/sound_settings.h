// Whether the player hears the game and how loud: the program's own choice,
// kept in the preferences file, not in the settings record.
#pragma once

#include <filesystem>
#include <system_error>

#include "core/preferences.h"
#include "core/text.h"

namespace rm {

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

inline constexpr TextKey kSoundSettingsNotSaved =
    RM_TEXT("core", "音の設定を保存できませんでした。\r\n次に起動したときは元に戻ります。");

}  // namespace rm
