// Whether messages wait on the screen until the player closes them, instead
// of closing after their time: the program's own choice, kept in the
// preferences file like the sound's.
#pragma once

#include <filesystem>
#include <system_error>

#include "core/preferences.h"
#include "core/text.h"

namespace rm {

// Off unless the player turned it on (or the value cannot be read).
bool MessagesWait(const Preferences& prefs);
// The choice into the preferences and, when it changed them, into their
// file in the data folder.
std::error_code SaveMessagesWait(Preferences& prefs, const std::filesystem::path& dataDir, bool wait);

inline constexpr TextKey kMessagesWaitNotSaved =
    RM_TEXT("core", "メッセージの設定を保存できませんでした。\r\n次に起動したときは元に戻ります。");

}  // namespace rm
