#include "players/training_camp.h"

#include "core/money.h"
#include "players/team_queries.h"

namespace rm {

std::string CampLevelCaption(int level) {
    switch (level) {
        case 0: return "行かない";
        case 1: return "普通";
        case 2: return "高級";
        default: return "";
    }
}

int32_t CampFee(const SaveData& s, int level) {
    if (CanDecideCamp(level)) return 0;
    return level * kCampFeePerPlayer * CountPlayers(s);
}

std::string CampFeeText(const SaveData& s, int level) { return "料金 " + FormatMoney(CampFee(s, level)); }

Verdict CanDecideCamp(int level) {
    if (level < 0 || level >= kCampLevels) return Greyed("合宿地を選んでください");
    return std::nullopt;
}

bool DecideCamp(Game& g, int level) {
    if (Refused(g, CanDecideCamp(level))) return false;
    if (!g.AskYesNo("よろしいですか？", "", 14)) return false;
    g.Saves.Wilds.Gashuku = static_cast<uint8_t>(level);
    SpendMoney(g.Saves, CampFee(g.Saves, level));
    return true;
}

}  // namespace rm
