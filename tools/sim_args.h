// Strict reading of the simulator's numbers: a whole number in decimal, all of
// it, within its range; nothing else passes.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rm::sim {

template <class T>
std::optional<T> ParseNumber(std::string_view text, T low, T high) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || p != end || v < low || v > high) return std::nullopt;
    return v;
}

// "A-B" with A <= B.
struct SeedRange {
    uint64_t first, last;
};
inline std::optional<SeedRange> ParseSeedRange(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto a = ParseNumber<uint64_t>(text.substr(0, dash), 0, UINT64_MAX);
    const auto b = ParseNumber<uint64_t>(text.substr(dash + 1), 0, UINT64_MAX);
    if (!a || !b || *a > *b) return std::nullopt;
    return SeedRange{*a, *b};
}

}  // namespace rm::sim
