// Any text as the JSON rallymoor-save pack reads, as a slot and as settings:
// reading it never crashes, leaks or reads out of bounds; a text pack cannot
// use is refused with a syntax or field error, nothing else; and a record it
// takes round-trips: the bytes pack would write, dumped as JSON again and
// packed, are the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save_codec.h"
#include "tools/save_json.h"

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

// What pack does with the text: the bytes of the record, or nothing when it
// is refused. Any other exception escapes and is a finding.
template <class FromJson, class Encode>
bool Pack(std::string_view text, FromJson fromJson, Encode encode, std::string& bytes) {
    try {
        bytes = encode(fromJson(rm::Json::parse(text)));
        return true;
    } catch (const rm::JsonFieldError&) {
        return false;
    } catch (const rm::Json::exception&) {
        return false;
    }
}

template <class FromJson, class ToJson, class Encode, class Decode>
void PackDumpPack(std::string_view text, FromJson fromJson, ToJson toJson, Encode encode, Decode decode) {
    std::string bytes;
    if (!Pack(text, fromJson, encode, bytes)) return;
    const std::string dumped = rm::FormatJson(toJson(decode(bytes)));
    std::string again;
    Require(Pack(dumped, fromJson, encode, again));
    Require(again == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PackDumpPack(text, rm::SaveFromJson, rm::SaveToJson, rm::EncodeSave, rm::DecodeSave);
    PackDumpPack(text, rm::SettingsFromJson, rm::SettingsToJson, rm::EncodeSettings, rm::DecodeSettings);
    return 0;
}
