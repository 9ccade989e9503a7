// Byte-exact encoding of the records: little-endian, no padding, texts as a
// 16-bit byte count followed by CP932 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/records.h"

namespace rm {

constexpr size_t kEmptySaveSize = 30678;
constexpr size_t kEmptySettingsSize = 1382;

std::string EncodeSave(const SaveData& s);
std::string EncodeSettings(const SystemData& s);

// Any bytes decode: what lies past the end reads as zero, a text count longer
// than the rest is cut to what is there, bad CP932 becomes U+FFFD.
SaveData DecodeSave(std::string_view bytes);
SystemData DecodeSettings(std::string_view bytes);

}  // namespace rm
