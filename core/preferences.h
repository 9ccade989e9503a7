// The program's own choices that the settings record has no field for (the
// sound, and whatever joins it later), kept in the data folder as a small
// text file of key=value lines. The settings record's byte layout never has
// to change for them, and a file edited by hand or damaged gives the
// defaults for what cannot be read, never a failure.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace rm {

class Preferences {
public:
    static constexpr const char* kFileName = "Preferences.txt";
    // A file larger than this is not ours: it is left alone and the defaults hold.
    static constexpr size_t kLargestFile = 64 * 1024;
    static constexpr size_t kLongestKey = 64;
    static constexpr size_t kLongestValue = 256;

    // Lines that are not key=value with a well-formed key and value are
    // dropped; the keys this build does not know are kept, in their order,
    // so that a newer build's choices survive an older one.
    static Preferences Parse(std::string_view text);
    // One "key=value" line each, LF-terminated.
    std::string Text() const;

    std::optional<std::string> Get(std::string_view key) const;
    // Replaces the key's value in place, or adds the key at the end. A key or
    // value the file could not read back is refused (false) and nothing changes.
    bool Set(std::string_view key, std::string_view value);

    // A whole number in lo..hi; otherwise (missing, not a number, out of range) `fallback`.
    int NumberOr(std::string_view key, int fallback, int lo, int hi) const;
    // "on" or "off"; otherwise `fallback`.
    bool SwitchOr(std::string_view key, bool fallback) const;
    bool SetNumber(std::string_view key, int value);
    bool SetSwitch(std::string_view key, bool on);

    size_t Size() const { return entries_.size(); }

    static bool IsKey(std::string_view key);
    static bool IsValue(std::string_view value);

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// The file in a data folder.
std::filesystem::path PreferencesPath(const std::filesystem::path& dataDir);
// Missing, unreadable, too large or not a regular file: no preferences (every
// default). Never throws.
Preferences ReadPreferences(const std::filesystem::path& file);
// Through a temporary file and a rename, like the saves.
std::error_code WritePreferences(const std::filesystem::path& file, const Preferences& prefs);

}  // namespace rm
