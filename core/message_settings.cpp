#include "core/message_settings.h"

#include <string>

namespace rm {

namespace {
constexpr const char* kWaitKey = "messages_wait";
}  // namespace

bool MessagesWait(const Preferences& prefs) { return prefs.SwitchOr(kWaitKey, false); }

std::error_code SaveMessagesWait(Preferences& prefs, const std::filesystem::path& dataDir, bool wait) {
    // The choice as it already reads needs no line of its own: a file that
    // never had the key keeps not having it.
    if (MessagesWait(prefs) == wait) return {};
    const std::string before = prefs.Text();
    prefs.SetSwitch(kWaitKey, wait);
    if (prefs.Text() == before) return {};
    return WritePreferences(PreferencesPath(dataDir), prefs);
}

}  // namespace rm
