#include "game/title_rules.h"

#include <charconv>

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
    if (!playable) return s.TeamName + kCrLf + "（データが壊れています）";
    const int d = s.Wilds.DateData;
    return s.TeamName + kCrLf + std::to_string(YearOf(d)) + "年目" + std::to_string(MonthOf(d)) + "月" +
           std::to_string(WeekOf(d)) + "週" + kCrLf + "資金" + FormatMoney(s.Shikin);
}

}  // namespace rm
