#include "game/title_rules.h"

#include <charconv>
#include <string_view>

#include "core/calendar.h"
#include "core/game.h"
#include "core/money.h"
#include "game/save_check.h"

namespace rm {

void StampSettings(SystemData& sys) {
    sys.Versions = kProgramVersion;
    sys.ChangeNum = kSettingsTag;
}

std::string VersionText(float version) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, version);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

bool SlotIsUsed(const SaveData& s) { return !s.TeamName.empty(); }

bool SlotIsPlayable(const SaveData& s) { return IsPlayable(s); }

std::string SlotSummary(const SaveData& s, bool playable) {
    if (!SlotIsUsed(s)) return std::string(kCrLf) + "新しく始める";
    if (!playable) return ReadableTeamName(s.TeamName) + kCrLf + "（データが壊れています）";
    return s.TeamName + kCrLf + DateText(s.Wilds.DateData) + kCrLf + "資金" + FormatMoney(s.Shikin);
}

std::string ReadableTeamName(const std::string& name) {
    // Texts are decoded from CP932 with every bad byte turned into U+FFFD,
    // so the name is valid UTF-8 here; what marks damage is U+FFFD itself
    // and control characters, which no keyboard puts into a name.
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (name.find(kReplacement) != std::string::npos) return kUnreadableTeamName;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return kUnreadableTeamName;
    return name;
}

}  // namespace rm
