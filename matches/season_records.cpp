#include "matches/season_records.h"

#include "core/money.h"

namespace rm {

namespace {

bool IsCategory(int j) { return j >= 0 && j < kCompetitionCount; }

}  // namespace

std::string ResultsTabCaption(int j) {
    static const char* const kTabs[kCompetitionCount] = {"練習", "地区", "関東", "全国", "海外", "総合"};
    return IsCategory(j) ? kTabs[j] : "";
}

std::string ResultsPrizeText(const SaveData& s, int j) {
    if (!IsCategory(j)) return "";
    return "賞金　" + FormatMoney(s.Games[static_cast<size_t>(j)].Shokin);
}

std::string ResultsRecordText(const SaveData& s, int j) {
    if (!IsCategory(j)) return "";
    const GameData& g = s.Games[static_cast<size_t>(j)];
    return "成績 " + std::to_string(g.Wins) + "勝 " + std::to_string(g.Lose) + "敗";
}

}  // namespace rm
