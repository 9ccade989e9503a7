/*
 * Turns one competition's slot of the save data into the results window's tab caption, prize line
 * and win-loss line. Each function returns an empty Text for an index outside the competitions.
 */
#include "matches/season_records.h"

#include "core/money.h"

namespace rm {

namespace {

// Guards the indexing of kTabs and s.Games below.
bool IsCategory(int j) { return j >= 0 && j < kCompetitionCount; }

}  // namespace

Text ResultsTabCaption(int j) {
    static constexpr TextKey kTabs[kCompetitionCount] = {
        RM_TEXT("matches", "練習"), RM_TEXT("matches", "地区"), RM_TEXT("matches", "関東"),
        RM_TEXT("matches", "全国"), RM_TEXT("matches", "海外"), RM_TEXT("matches", "総合")};
    return IsCategory(j) ? Text(kTabs[j]) : Text();
}

Text ResultsPrizeText(const SaveData& s, int j) {
    if (!IsCategory(j)) return {};
    return Text(RM_TEXT("matches", "賞金　%1"), Money{s.Games[static_cast<size_t>(j)].Shokin});
}

Text ResultsRecordText(const SaveData& s, int j) {
    if (!IsCategory(j)) return {};
    const GameData& g = s.Games[static_cast<size_t>(j)];
    return Text(RM_TEXT("matches", "成績 %1勝 %2敗"), g.Wins, g.Lose);
}

}  // namespace rm
