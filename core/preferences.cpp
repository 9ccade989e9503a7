/*
 * Keeps key=value preferences as an ordered list, parsed from and written back to a small text
 * file. Every entry passes IsKey and IsValue in Set, which Parse also goes through, so Text writes
 * only lines that Parse reads back unchanged. The typed getters turn anything missing or
 * unreadable into their fallback.
 */
#include "core/preferences.h"

#include <algorithm>
#include <charconv>

#include "core/file_io.h"

namespace rm {

namespace {

// Blanks include CR, so a file saved with CR LF line ends still parses.
std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool Preferences::IsKey(std::string_view key) {
    if (key.empty() || key.size() > kLongestKey) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
}

bool Preferences::IsValue(std::string_view value) {
    if (value.size() > kLongestValue) return false;
    // Read back trimmed, so surrounding blanks would not survive a round trip.
    if (Trimmed(value) != value) return false;
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters, LF among them, would split a line apart when the text is read back.
        return u < 0x20 || u == 0x7F;
    });
}

Preferences Preferences::Parse(std::string_view text) {
    Preferences p;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const size_t eq = line.find('=');
        // A line with no = is dropped; a line with several splits at the first, so a value may
        // hold =.
        if (eq == std::string_view::npos) continue;
        // A later line with the same key overwrites the earlier value in place, keeping the first
        // position.
        p.Set(Trimmed(line.substr(0, eq)), Trimmed(line.substr(eq + 1)));
    }
    return p;
}

std::string Preferences::Text() const {
    std::string out;
    // No escaping is needed: IsKey keeps = out of keys and IsValue keeps line breaks out of
    // values.
    for (const auto& [key, value] : entries_) out += key + "=" + value + "\n";
    return out;
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return std::nullopt;
}

bool Preferences::Set(std::string_view key, std::string_view value) {
    if (!IsKey(key) || !IsValue(value)) return false;
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = value;
            return true;
        }
    entries_.emplace_back(key, value);
    return true;
}

int Preferences::NumberOr(std::string_view key, int fallback, int lo, int hi) const {
    const std::optional<std::string> v = Get(key);
    if (!v) return fallback;
    int n = 0;
    const char* first = v->data();
    const char* last = first + v->size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    // from_chars must consume the whole value, so "12x", " 12" and "+12" all fall back, as does
    // 300 when hi is 255.
    if (ec != std::errc{} || ptr != last || n < lo || n > hi) return fallback;
    return n;
}

bool Preferences::SwitchOr(std::string_view key, bool fallback) const {
    const std::optional<std::string> v = Get(key);
    // Comparing the optional against a literal is false when the key is missing, so absence
    // reaches the fallback.
    if (v == "on") return true;
    if (v == "off") return false;
    return fallback;
}

bool Preferences::SetNumber(std::string_view key, int value) { return Set(key, std::to_string(value)); }

bool Preferences::SetSwitch(std::string_view key, bool on) { return Set(key, on ? "on" : "off"); }

std::filesystem::path PreferencesPath(const std::filesystem::path& dataDir) {
    return dataDir / Preferences::kFileName;
}

Preferences ReadPreferences(const std::filesystem::path& file) {
    const FileRead r = ReadFileLimited(file, Preferences::kLargestFile);
    if (r.status != FileReadStatus::kRead) return {};
    return Preferences::Parse(r.bytes);
}

std::error_code WritePreferences(const std::filesystem::path& file, const Preferences& prefs) {
    return WriteFileAtomically(file, prefs.Text());
}

}  // namespace rm
