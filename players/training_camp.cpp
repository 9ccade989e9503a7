#include "players/training_camp.h"

#include "core/money.h"
#include "core/debt_warning.h"
#include "players/team_queries.h"

namespace rm {

Text CampLevelCaption(int level) {
    switch (level) {
        case 0: return RM_TEXT("players", "行かない");
        case 1: return RM_TEXT("players", "普通");
        case 2: return RM_TEXT("players", "高級");
        default: return {};
    }
}

int32_t CampFee(const SaveData& s, int level) {
    if (CanDecideCamp(level)) return 0;
    return level * kCampFeePerPlayer * CountPlayers(s);
}

Text CampFeeText(const SaveData& s, int level) {
    return Text(RM_TEXT("players", "料金 %1"), Money{CampFee(s, level)});
}

Verdict CanDecideCamp(int level) {
    if (level < 0 || level >= kCampLevels) return Greyed(RM_TEXT("players", "合宿地を選んでください"));
    return std::nullopt;
}

bool DecideCamp(Game& g, int level) {
    if (Refused(g, CanDecideCamp(level))) return false;
    const Text question = RM_TEXT("players", "よろしいですか？");
    if (!g.AskYesNo(WithDebtWarning(g.Saves, CampFee(g.Saves, level), question), {}, 14)) return false;
    g.Saves.Wilds.Gashuku = static_cast<uint8_t>(level);
    SpendMoney(g.Saves, CampFee(g.Saves, level));
    return true;
}

}  // namespace rm
