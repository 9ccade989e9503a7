// Any bytes as a slot or settings file: reading never crashes or reads out of
// bounds, the check copes with whatever was read, and writing what was read
// settles after one round.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save_codec.h"
#include "game/save_check.h"

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const rm::SaveData save = rm::DecodeSave(bytes);
    const auto findings = rm::FindSaveProblems(save);
    // A free slot is fine whatever else it holds.
    Require(!save.TeamName.empty() || findings.empty());
    const std::string once = rm::EncodeSave(save);
    Require(once.size() >= rm::kEmptySaveSize);
    Require(rm::EncodeSave(rm::DecodeSave(once)) == once);

    const rm::SystemData settings = rm::DecodeSettings(bytes);
    const std::string onceSettings = rm::EncodeSettings(settings);
    Require(onceSettings.size() >= rm::kEmptySettingsSize);
    Require(rm::EncodeSettings(rm::DecodeSettings(onceSettings)) == onceSettings);
    return 0;
}
