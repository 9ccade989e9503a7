/*
 * Converts SaveData and SystemData records to and from nlohmann ordered JSON, and lays JSON out as
 * indented text. Each direction has one template, ToJsonValue or FromJsonValue, that picks its
 * handling at compile time from the field's type. Strings, floats, integers, the Diary grid, the
 * FormPosition grid and std::arrays each have their own shape, and any other type is walked field
 * by field through VisitFields with a visitor. Reading passes a path such as "Players[3].Point[2]"
 * down each level, so every JsonFieldError thrown through Fail names the field it concerns. Floats
 * are written as a decimal only when it restores the same bits, and otherwise as their 32 bits in
 * hex; reading accepts both forms.
 */
#include "tools/save_json.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/cp932.h"

namespace rm {
namespace {

using DiaryGrid = decltype(SaveData::Diary);
using FormGrid = decltype(SystemData::FormPosition);

// ---- floats: shortest decimal when it comes back to the same bits, else the bits

std::optional<float> FloatFromDouble(double d) {
    // Prints d as the shortest decimal that reads back as the same double, then reads that decimal
    // as a float, rounding to the nearest float. A value beyond the float range makes from_chars
    // fail, which gives nullopt.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) return std::nullopt;
    float f = 0;
    auto [stop, ec2] = std::from_chars(buf, end, f);
    if (ec2 != std::errc() || stop != end) return std::nullopt;
    return f;
}

// The float's shortest decimal is read as a double d, and d is kept only if FloatFromDouble turns
// it back into the very same 32 bits, so reading the JSON restores the float exactly. For 0.1f,
// to_chars gives "0.1", d is 0.1, and 0.1 read as a float is 0.1f again, so the JSON holds 0.1.
Json FloatToJson(float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    if (std::isfinite(f)) {
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
        double d = 0;
        if (ec == std::errc() && std::from_chars(buf, end, d).ec == std::errc()) {
            auto back = FloatFromDouble(d);
            if (back && std::bit_cast<uint32_t>(*back) == bits) return Json(d);
        }
    }
    // NaN, infinities and anything a decimal would not bring back exactly.
    char hex[16];
    // "0x" followed by eight upper-case hex digits is exactly the ten-character form that
    // FloatFromJson accepts.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(bits));
    return Json(hex);
}

// ---- to JSON

template <class T> Json ToJsonValue(T& v);

// VisitFields calls this once per field with the field's name; because Json is ordered_json, the
// keys keep the order in which the fields are visited.
class ToJsonVisitor {
public:
    Json out = Json::object();
    template <class T> void operator()(const char* name, T& value) { out[name] = ToJsonValue(value); }
};

template <class T> Json ToJsonValue(T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(v);
    } else if constexpr (std::is_integral_v<T>) {
        return Json(static_cast<int64_t>(v));
    } else if constexpr (std::is_same_v<T, DiaryGrid>) {
        Json cells = Json::array();
        // Column is the outer loop, so cells come out column by column, each column in week order.
        for (int c = 0; c < kDiaryColumns; ++c)
            for (int d = 0; d < kDiaryWeeks; ++d) {
                const DiaryData& cell = v[c][d];
                // A cell whose Kind and Activates are both zero is left out. DiaryFromJson leaves
                // unlisted cells untouched, so they come back as the zeros of a default record.
                if (cell.Kind == 0 && cell.Activates == 0) continue;
                cells.push_back(Json{{"week", d}, {"column", c}, {"Kind", cell.Kind}, {"Activates", cell.Activates}});
            }
        return cells;
    } else if constexpr (std::is_same_v<T, FormGrid>) {
        Json windows = Json::array();
        // v[0] and v[1] hold one entry per window, and window w becomes [v[0][w], v[1][w]].
        for (size_t w = 0; w < v[0].size(); ++w) windows.push_back(Json::array({v[0][w], v[1][w]}));
        return windows;
    } else if constexpr (IsStdArray<T>) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(ToJsonValue(e));
        return a;
    } else {
        ToJsonVisitor sub;
        VisitFields(sub, v);
        return std::move(sub.out);
    }
}

// ---- from JSON

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    // An empty path means the value is the whole record.
    throw JsonFieldError((path.empty() ? std::string("the record") : path) + ": " + why);
}

// A value as the start of its JSON text. Written by hand rather than by dump(),
// which recurses once per level: arrays nested 100,000 deep would overflow the
// stack. The walk stops as soon as the text is long enough.
constexpr size_t kShownLength = 40;

void ShowInto(const Json& j, std::string& out) {
    // Once the text passes kShownLength nothing more is added, so even a huge or deeply nested
    // value costs only a few dozen characters of work.
    if (out.size() > kShownLength) return;
    if (!j.is_structured()) {
        // The replace handler writes invalid UTF-8 as a replacement character instead of throwing
        // while an error message is being built.
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += j.is_array() ? "[" : "{";
    bool first = true;
    for (auto it = j.begin(); it != j.end() && out.size() <= kShownLength; ++it) {
        if (!first) out += ", ";
        first = false;
        if (j.is_object()) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
        ShowInto(*it, out);
    }
    out += j.is_array() ? "]" : "}";
}

std::string Shown(const Json& j) {
    std::string text;
    ShowInto(j, text);
    // Text longer than 40 characters is cut to 37 and ends in "...", so the shown text is never
    // longer than 40 characters; the closing brackets added past the limit are cut with it.
    if (text.size() > kShownLength) text = text.substr(0, kShownLength - 3) + "...";
    return text;
}

// Child adds ".key", or the bare key at the top level, and Element adds "[i]", which gives paths
// such as "Players[3].Point[2]".
std::string Child(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Element(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Only JSON integers pass, so 3.0 is refused. Unsigned values are compared as uint64_t against the
// type's maximum, and signed values against both ends. For uint8_t, 300 fails with "300 does not
// fit the field (0..255)", and -1 fails below the low end.
template <class T> T WholeNumber(const Json& j, const std::string& path) {
    if (!j.is_number_integer()) Fail(path, "expected a whole number, found " + Shown(j));
    constexpr auto low = static_cast<int64_t>(std::numeric_limits<T>::min());
    constexpr auto high = static_cast<int64_t>(std::numeric_limits<T>::max());
    const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(high)
                                             : j.get<int64_t>() >= low && j.get<int64_t>() <= high;
    if (!fits)
        Fail(path, Shown(j) + " does not fit the field (" + std::to_string(low) + ".." + std::to_string(high) + ")");
    return static_cast<T>(j.get<int64_t>());
}

int Bounded(const Json& j, const std::string& path, int low, int high) {
    const int v = WholeNumber<int32_t>(j, path);
    if (v < low || v > high)
        Fail(path, std::to_string(v) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return v;
}

// Decodes one UTF-8 sequence of n bytes: the lead byte keeps its low bits through the mask 0xFF >>
// (n + 1), and each following byte adds 6 bits. For ¥, the bytes C2 A5 give 0x02, then (0x02 << 6)
// | 0x25 = 0xA5, shown as "U+00A5 (¥)".
std::string CodePoint(const std::string& ch) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    char32_t cp = ch.size() == 1 ? lead : lead & (0xFF >> (ch.size() + 1));
    for (size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    return std::string(code) + " (" + ch + ")";
}

// The first character of a text that CP932 cannot give back, for the error
// message: one it lacks, or one it would store as another (¥ comes back as \).
std::string FirstMissingCharacter(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte alone: below 0x80 it is one byte, below
        // 0xE0 two, below 0xF0 three, otherwise four.
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string ch = text.substr(i, n);
        // Each character is tried on its own. The lossy round trip then separates a character
        // CP932 lacks, where nothing or "?" comes back, from one that CP932 would store as
        // another.
        if (!Utf8ToCp932(ch)) {
            const std::string back = Cp932ToUtf8(Utf8ToCp932Lossy(ch));
            if (back.empty() || back == "?") return CodePoint(ch);
            return CodePoint(ch) + ", which would read back as " + CodePoint(back);
        }
        i += n;
    }
    // Reached when every character passes on its own.
    return "a character";
}

// Accepts either form FloatToJson writes. A string of exactly ten characters, "0x" plus 8 hex
// digits that from_chars must consume fully, is taken as the raw bits. Any JSON number is rounded
// to the nearest float, and 1e39 is refused as beyond the float range.
float FloatFromJson(const Json& j, const std::string& path) {
    if (j.is_string()) {
        const std::string& t = j.get_ref<const std::string&>();
        uint32_t bits = 0;
        const bool hex = t.size() == 10 && t.compare(0, 2, "0x") == 0 &&
                         std::from_chars(t.data() + 2, t.data() + 10, bits, 16).ptr == t.data() + 10;
        if (!hex) Fail(path, "expected a number or its 32 bits as \"0x\" and 8 hex digits, found " + Shown(j));
        return std::bit_cast<float>(bits);
    }
    if (!j.is_number()) Fail(path, "expected a number, found " + Shown(j));
    auto f = FloatFromDouble(j.get<double>());
    if (!f) Fail(path, Shown(j) + " does not fit a 32-bit float");
    return *f;
}

template <class T> void FromJsonValue(const Json& j, T& v, const std::string& path);

// Fills one struct from one JSON object. Each visited field name is remembered, and a field whose
// key is absent keeps its current value. RejectUnknownKeys, called after the visit, fails on the
// first key that no field claimed.
class FromJsonVisitor {
public:
    FromJsonVisitor(const Json& object, const std::string& path) : object_(object), path_(path) {}

    template <class T> void operator()(const char* name, T& value) {
        known_.emplace_back(name);
        auto it = object_.find(name);
        if (it != object_.end()) FromJsonValue(*it, value, Child(path_, name));
    }

    void RejectUnknownKeys() const {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (std::find(known_.begin(), known_.end(), it.key()) == known_.end())
                Fail(Child(path_, it.key()), "no such field");
    }

private:
    // Both members refer to the caller's object and path, so the visitor must not outlive the
    // FromJsonValue call that made it.
    const Json& object_;
    const std::string& path_;
    std::vector<std::string> known_;
};

void DiaryFromJson(const Json& j, DiaryGrid& grid, const std::string& path) {
    if (!j.is_array()) Fail(path, "expected an array of cells, found " + Shown(j));
    // One flag per grid cell, indexed column * kDiaryWeeks + week, to catch a cell listed twice.
    std::vector<bool> listed(static_cast<size_t>(kDiaryColumns * kDiaryWeeks));
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& cell = j[i];
        const std::string at = Element(path, i);
        if (!cell.is_object()) Fail(at, "expected a cell {\"week\", \"column\", \"Kind\", \"Activates\"}");
        // Unknown keys are refused before the week is looked for, so a misspelt "wek" is reported
        // as "no such field" rather than as a missing week.
        for (auto it = cell.begin(); it != cell.end(); ++it)
            if (it.key() != "week" && it.key() != "column" && it.key() != "Kind" && it.key() != "Activates")
                Fail(Child(at, it.key()), "no such field");
        if (!cell.contains("week")) Fail(at, "a cell needs its week");
        const int week = Bounded(cell["week"], Child(at, "week"), 0, kDiaryWeeks - 1);
        // Week is required, while column is optional and defaults to 0.
        const int column = cell.contains("column") ? Bounded(cell["column"], Child(at, "column"), 0, kDiaryColumns - 1) : 0;
        // Here auto is vector<bool>'s proxy reference, so the assignment below sets the flag
        // inside listed itself; a plain bool copy would never catch a repeat.
        auto seen = listed[static_cast<size_t>(column * kDiaryWeeks + week)];
        if (seen) Fail(at, "week " + std::to_string(week) + " column " + std::to_string(column) + " is listed twice");
        seen = true;
        DiaryData& target = grid[column][week];
        // If Kind or Activates is left out, the cell keeps its current value for it.
        if (cell.contains("Kind")) target.Kind = WholeNumber<uint8_t>(cell["Kind"], Child(at, "Kind"));
        if (cell.contains("Activates")) target.Activates = WholeNumber<uint8_t>(cell["Activates"], Child(at, "Activates"));
    }
}

// Shorter arrays are accepted, and elements past their end keep their current values.
void ArrayLength(const Json& j, size_t most, const std::string& path) {
    if (!j.is_array()) Fail(path, "expected an array, found " + Shown(j));
    if (j.size() > most) Fail(path, std::to_string(j.size()) + " elements, at most " + std::to_string(most));
}

template <class T> void FromJsonValue(const Json& j, T& v, const std::string& path) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(path, "expected a text, found " + Shown(j));
        const std::string& text = j.get_ref<const std::string&>();
        // The text must convert to CP932 and fit in 65535 bytes there, yet the field stores the
        // UTF-8 text.
        auto bytes = Utf8ToCp932(text);
        if (!bytes) Fail(path, "CP932 cannot hold " + FirstMissingCharacter(text));
        if (bytes->size() > 0xFFFF) Fail(path, "longer than 65535 bytes in CP932");
        v = text;
    } else if constexpr (std::is_same_v<T, float>) {
        v = FloatFromJson(j, path);
    } else if constexpr (std::is_integral_v<T>) {
        v = WholeNumber<T>(j, path);
    } else if constexpr (std::is_same_v<T, DiaryGrid>) {
        DiaryFromJson(j, v, path);
    } else if constexpr (std::is_same_v<T, FormGrid>) {
        // At most one entry per window, with at most two numbers each. Edge 0 goes to v[0] and
        // edge 1 to v[1], so [10] sets only the first.
        ArrayLength(j, v[0].size(), path);
        for (size_t w = 0; w < j.size(); ++w) {
            const std::string at = Element(path, w);
            ArrayLength(j[w], 2, at);
            for (size_t edge = 0; edge < j[w].size(); ++edge)
                v[edge][w] = WholeNumber<int32_t>(j[w][edge], Element(at, edge));
        }
    } else if constexpr (IsStdArray<T>) {
        ArrayLength(j, v.size(), path);
        for (size_t i = 0; i < j.size(); ++i) FromJsonValue(j[i], v[i], Element(path, i));
    } else {
        if (!j.is_object()) Fail(path, "expected an object, found " + Shown(j));
        FromJsonVisitor sub(j, path);
        VisitFields(sub, v);
        // Checked after the visit, when every field name has been recorded.
        sub.RejectUnknownKeys();
    }
}

// ---- layout

void Format(const Json& j, const std::string& pad, std::string& out) {
    auto text = [](const Json& v) { return v.dump(); };
    if (!j.is_structured()) {
        out += text(j);
        return;
    }
    // A value with nothing nested stays on one line; an empty array or object counts as flat and
    // prints as [] or {}.
    const bool flat = std::none_of(j.begin(), j.end(), [](const Json& e) { return e.is_structured(); });
    const char* open = j.is_array() ? "[" : "{";
    const char* close = j.is_array() ? "]" : "}";
    out += open;
    const std::string inner = pad + "  ";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // For {"a": [1, 2], "b": 3}, each member goes on its own line, indented two spaces past
        // its parent, while [1, 2] stays on one line because it is flat.
        out += first ? (flat ? "" : "\n") : (flat ? ", " : ",\n");
        first = false;
        if (!flat) out += inner;
        // Keys go through Json so they are quoted and escaped as JSON requires.
        if (j.is_object()) out += text(Json(it.key())) + ": ";
        Format(*it, inner, out);
    }
    if (!flat && !j.empty()) out += "\n" + pad;
    out += close;
}

}  // namespace

Json SaveToJson(const SaveData& s) {
    // The copy hands ToJsonValue a non-const SaveData, the type its is_same tests compare against.
    SaveData copy = s;
    return ToJsonValue(copy);
}

Json SettingsToJson(const SystemData& s) {
    SystemData copy = s;
    return ToJsonValue(copy);
}

SaveData SaveFromJson(const Json& j) {
    // Starts from a default SaveData, so fields the JSON leaves out keep their defaults; the empty
    // path makes top-level errors name "the record".
    SaveData s;
    FromJsonValue(j, s, "");
    return s;
}

SystemData SettingsFromJson(const Json& j) {
    SystemData s;
    FromJsonValue(j, s, "");
    return s;
}

std::string FormatJson(const Json& j) {
    std::string out;
    Format(j, "", out);
    // The text always ends with a newline.
    out += "\n";
    return out;
}

}  // namespace rm
