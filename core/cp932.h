// Texts are UTF-8 in memory and CP932 (the Windows Japanese code page) on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rm {

// Invalid or truncated byte sequences decode to U+FFFD; never fails.
std::string Cp932ToUtf8(std::string_view bytes);

// The CP932 bytes of a text that reads back exactly as it was given. Empty
// optional when some character has no CP932 form, when one has a form that
// reads back as another character (¥ is stored as \, 〜 comes back as ～), or
// when the input is not valid UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view text);

// For the save path, where refusing is no longer possible: characters CP932
// lacks become '?', so the slot stays readable.
std::string Utf8ToCp932Lossy(std::string_view text);

}  // namespace rm
