/*
 * Converts a Language to and from its stored code, picks one from the locale environment, and
 * settles which applies, with a stored code the game knows winning over the system language.
 * SaveLanguage writes the preferences file only when storing the choice changed its text.
 */
#include "core/language.h"

#include <cstdlib>
#include <string>

namespace rm {

const char* LanguageCode(Language l) { return l == Language::kEnglish ? "en" : "ja"; }

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja") return Language::kJapanese;
    if (code == "en") return Language::kEnglish;
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    // "ja_JP.UTF-8@variant": the language is what comes before _ . @
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // C.UTF-8 cuts to C, so it counts as naming no language and gives Japanese.
    if (language.empty() || language == "C" || language == "POSIX" || language == "ja") return Language::kJapanese;
    return Language::kEnglish;
}

Language SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageOfLocale(value);
    }
    return Language::kJapanese;
}

Language LanguageFrom(const Preferences& prefs, Language system) {
    const std::optional<std::string> code = prefs.Get(kLanguageKey);
    if (!code) return system;
    return LanguageFromCode(*code).value_or(system);
}

void StoreLanguage(Preferences& prefs, Language l) { prefs.Set(kLanguageKey, LanguageCode(l)); }

std::error_code SaveLanguage(Preferences& prefs, const std::filesystem::path& dataDir, Language l) {
    const std::string before = prefs.Text();
    StoreLanguage(prefs, l);
    // An unchanged text means the choice was already stored, so nothing is written and no error
    // can arise.
    if (prefs.Text() == before) return {};
    return WritePreferences(PreferencesPath(dataDir), prefs);
}

}  // namespace rm
