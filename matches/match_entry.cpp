#include "matches/match_entry.h"

#include "core/calendar.h"
#include "core/schedule.h"
#include "matches/match_codes.h"

namespace rm {

namespace {

bool IsCompetition(int k) { return k >= kDistrictCup && k <= kWorldTennis; }

const GameData& Record(const SaveData& s, int k) { return s.Games[static_cast<size_t>(k)]; }

}  // namespace

std::string PracticeLevelCaption(int level) {
    if (level < 0 || level >= kPracticeLevels) return "";
    return RoundName(level + 1);
}

Verdict CanChoosePracticeLevel(const SaveData& s, int level) {
    if (level < 0 || level >= kPracticeLevels) return Greyed("その練習試合はありません。");
    if (level == kLevelMax && !Record(s, kPracticeMatches).Matchble) return Greyed("Lv.5に勝つと対戦できます。");
    return std::nullopt;
}

std::string PracticeFrameCaption(const SaveData& s) {
    return "練習試合　　" + std::to_string(PracticeCountThisSeason(s)) + "(回)/" + std::to_string(kPracticeLimit) +
           "(回中)";
}

std::string PracticeAvailabilityText(const SaveData& s) { return PracticeBookingText(PracticeBookingState(s)); }

Verdict CanBookPracticeMatch(const SaveData& s, int level) {
    if (Verdict v = CanChoosePracticeLevel(s, level)) return v;
    // The window's label says why; the button is only greyed.
    const PracticeBooking state = PracticeBookingState(s);
    if (state != PracticeBooking::Allowed) return Greyed(PracticeBookingText(state));
    return std::nullopt;
}

bool BookPracticeMatch(Game& g, int level) {
    if (Refused(g, CanBookPracticeMatch(g.Saves, level))) return false;
    if (!g.AskYesNo(std::string("来週練習試合を") + kCrLf + "行いますか？", "", 14)) return false;
    return SetDiaryCell(g.Saves, CurrentDate(g.Saves) + 1, 0, level + 1, 0);
}

EntryButton OfficialEntryButton(const SaveData& s, int k) {
    static const char* const kCaptions[] = {"", "地区大会に申込む", "関東選抜に申込む", "日本選手権に申込む",
                                            "ワールドテニスに申込む"};
    static const char* const kConditions[] = {"", "条件　なし", "条件　春・秋季大会でベスト4", "条件　春・秋季大会で優勝",
                                              "条件　日本選手権で優勝"};
    if (!IsCompetition(k)) return {};
    const GameData& record = Record(s, k);
    if (record.Always) return {true, CompetitionName(k) + "を辞退する", "常時出場中"};
    return {record.Matchble != 0, kCaptions[k], kConditions[k]};
}

std::string EntryDatesText(int k) {
    if (!IsCompetition(k)) return "";
    std::string text = "日時";
    for (const FirstRound& round : FirstRoundsOf(k))
        text += std::string(kCrLf) + std::to_string(MonthOf(round.weekOfYear)) + "月" +
                std::to_string(WeekOf(round.weekOfYear)) + "週";
    return text;
}

Verdict CanEnterCompetition(const SaveData& s, int k) {
    if (!IsCompetition(k)) return Greyed("その大会はありません。");
    if (!Record(s, k).Always && !Record(s, k).Matchble) return Greyed(OfficialEntryButton(s, k).condition);
    return std::nullopt;
}

bool EnterCompetition(Game& g, int k) {
    if (Refused(g, CanEnterCompetition(g.Saves, k))) return false;
    SaveData& s = g.Saves;
    GameData& record = s.Games[static_cast<size_t>(k)];
    const int16_t week = EntryWeekOfYear(k, MonthOf(CurrentDate(s)));
    const std::string name = CompetitionName(k);
    if (record.Always) {
        if (!g.AskYesNo(name + "の出場を辞退します、" + kCrLf + "よろしいですか？" + kCrLf + "次に出場したいときは" + kCrLf +
                            "また申込みが必要です。",
                        "", 10))
            return false;
        record.Always = kFalse;
        // Every first-round week, so that a one-time entry goes too.
        EnterGame(s, week, true, 0);
        for (const FirstRound& round : FirstRoundsOf(k)) EnterGame(s, round.weekOfYear, true, 0);
        return true;
    }
    // Entering once always writes the first code of the competition's table;
    // for the 地区大会 that is the spring code, in autumn too.
    const uint8_t firstCode = static_cast<uint8_t>(10 * k);
    if (!g.AskYesNo(std::to_string(MonthOf(week)) + "月" + std::to_string(WeekOf(week)) + "週に" + TournamentName(firstCode) +
                        "を" + kCrLf + "行います。よろしいですか？",
                    "", 12))
        return false;
    EnterGame(s, week, false, firstCode);
    return true;
}

}  // namespace rm
