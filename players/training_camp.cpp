/*
 * Prices and books the spring training camp. A level from 0 to 2 sets both the fee and the
 * practice gain, and DecideCamp stores the booked level in Wilds.Gashuku once the player agrees.
 */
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
    // A non-empty Verdict means the level is refused, so an invalid level costs nothing; level 2
    // with 15 players costs 2 × 100 × 15 = 3000.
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
    // The camp lasts from this week's evening until May week 3 (the yearly
    // events end it in week 4).
    const Text question =
        level == 0 ? Text(RM_TEXT("players", "よろしいですか？"))
                   : Text(RM_TEXT("players", "合宿では5月3週まで練習の効果が%1％上がり、費用は%2です。\r\nよろしいですか？"),
                          CampGainPercent(level), Money{CampFee(g.Saves, level)});
    // A no leaves the stored level and the money untouched.
    if (!g.AskYesNo(WithDebtWarning(g.Saves, CampFee(g.Saves, level), question), {}, 14)) return false;
    g.Saves.Wilds.Gashuku = static_cast<uint8_t>(level);
    SpendMoney(g.Saves, CampFee(g.Saves, level));
    return true;
}

// Ten percent per level: 普通 gives 10, 高級 gives 20, and staying home gives 0.
int CampGainPercent(int level) { return level > 0 && level < kCampLevels ? 10 * level : 0; }

Text CampReportText(int level) {
    if (CampGainPercent(level) == 0) return {};
    return Text(RM_TEXT("players", "合宿で練習の効果が%1％上がりました。"), CampGainPercent(level));
}

}  // namespace rm
