// The language the game speaks. Japanese is the game's own; English is its
// translation. The player chooses in the settings window and the choice is
// kept in the preferences file; until they have chosen, the system's locale
// decides at every start.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/preferences.h"
#include "core/text.h"

namespace rm {

enum class Language : int { kJapanese, kEnglish };

inline constexpr const char* kLanguageKey = "language";
inline constexpr TextKey kLanguageNotSaved =
    RM_TEXT("core", "言語の設定を保存できませんでした。\r\n次に起動したときは元に戻ります。");

// The code kept in the preferences file and used in the catalogues' names.
const char* LanguageCode(Language l);
std::optional<Language> LanguageFromCode(std::string_view code);

// From a POSIX locale name as LC_ALL, LC_MESSAGES or LANG hold it
// ("ja_JP.UTF-8", "en_GB", "C"): Japanese for Japanese and for a locale that
// names no language (empty, C, POSIX, C.UTF-8), English for any other.
Language LanguageOfLocale(std::string_view locale);
// The locale that decides the language of messages here: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty.
Language SystemLanguage();

// The player's choice when the file holds one the game knows, otherwise `system`.
Language LanguageFrom(const Preferences& prefs, Language system);
void StoreLanguage(Preferences& prefs, Language l);
// The player's choice into the preferences and, when it changed them, into
// their file in the data folder.
std::error_code SaveLanguage(Preferences& prefs, const std::filesystem::path& dataDir, Language l);

}  // namespace rm
