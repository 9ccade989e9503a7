/*
 * Backs the entry window for practice levels and the four competitions. Each Can... function
 * returns a Verdict that is empty when the action is allowed, or a greyed reason. The matching
 * action first passes that Verdict to Refused, then asks the user yes or no. Only after a yes does
 * it write the schedule through SetDiaryCell or EnterGame. A competition's record sits in
 * SaveData::Games at index k, and k passes IsCompetition before any such read.
 */
#include "matches/match_entry.h"

#include <vector>

#include "core/calendar.h"
#include "core/schedule.h"
#include "matches/match_codes.h"

namespace rm {

namespace {

// Competition numbers form one contiguous range; anything outside it gets an empty caption, no
// dates, or a greyed refusal.
bool IsCompetition(int k) { return k >= kDistrictCup && k <= kWorldTennis; }

// No bounds check here: callers pass either kPracticeMatches or a k that IsCompetition has already
// accepted.
const GameData& Record(const SaveData& s, int k) { return s.Games[static_cast<size_t>(k)]; }

}  // namespace

Text PracticeLevelCaption(int level) {
    // The caption is RoundName of level + 1, the same number BookPracticeMatch writes into the
    // diary: level 0 reads 1, Lv.Max (5) reads 6.
    if (level < 0 || level >= kPracticeLevels) return {};
    return RoundName(level + 1);
}

Verdict CanChoosePracticeLevel(const SaveData& s, int level) {
    if (level < 0 || level >= kPracticeLevels) return Greyed(RM_TEXT("matches", "その練習試合はありません。"));
    // Lv.Max stays greyed until the practice record's Matchble flag is set, which OpenCompetitions
    // in match_outcome does after a win at code 5.
    if (level == kLevelMax && !Record(s, kPracticeMatches).Matchble) return Greyed(RM_TEXT("matches", "Lv.5に勝つと対戦できます。"));
    return std::nullopt;
}

Text PracticeFrameCaption(const SaveData& s) {
    return Text(RM_TEXT("matches", "練習試合　　%1(回)/%2(回中)"), PracticeCountThisSeason(s), kPracticeLimit);
}

Text PracticeAvailabilityText(const SaveData& s) { return PracticeBookingText(PracticeBookingState(s)); }

Verdict CanBookPracticeMatch(const SaveData& s, int level) {
    // The level check runs first, so an out-of-range level is refused with its own message before
    // the booking state is read.
    if (Verdict v = CanChoosePracticeLevel(s, level)) return v;
    // The window's label says why; the button is only greyed.
    const PracticeBooking state = PracticeBookingState(s);
    if (state != PracticeBooking::Allowed) return Greyed(PracticeBookingText(state));
    return std::nullopt;
}

bool BookPracticeMatch(Game& g, int level) {
    if (Refused(g, CanBookPracticeMatch(g.Saves, level))) return false;
    if (!g.AskYesNo(RM_TEXT("matches", "来週練習試合を\r\n行いますか？"), {}, 14)) return false;
    // Writes level + 1 into the cell one date past today; Lv.3 (index 2) writes 3. The result is
    // SetDiaryCell's own, so a yes can still return false.
    return SetDiaryCell(g.Saves, CurrentDate(g.Saves) + 1, 0, level + 1, 0);
}

namespace {

// Indexed by competition number; slot 0 is empty so k = 1..4 index directly, and kConditions below
// follows the same layout.
constexpr TextKey kEntryCaptions[] = {
    {}, RM_TEXT("matches", "地区大会に申込む"), RM_TEXT("matches", "関東選抜に申込む"),
    RM_TEXT("matches", "日本選手権に申込む"), RM_TEXT("matches", "ワールドテニスに申込む")};

Text WithdrawalCaption(int k) { return Text(RM_TEXT("matches", "%1を辞退する"), CompetitionName(k)); }

}  // namespace

EntryButton OfficialEntryButton(const SaveData& s, int k) {
    static constexpr TextKey kConditions[] = {
        {}, RM_TEXT("matches", "条件　なし"), RM_TEXT("matches", "条件　春・秋季大会でベスト4"),
        RM_TEXT("matches", "条件　春・秋季大会で優勝"), RM_TEXT("matches", "条件　日本選手権で優勝")};
    if (!IsCompetition(k)) return {};
    const GameData& record = Record(s, k);
    // While entered permanently, the button stays enabled but withdraws instead of entering.
    if (record.Always) return {true, WithdrawalCaption(k), RM_TEXT("matches", "常時出場中")};
    // Otherwise it is enabled only once the competition has been opened.
    return {record.Matchble != 0, kEntryCaptions[k], kConditions[k]};
}

std::vector<Text> EntryButtonCaptions(int k) {
    if (!IsCompetition(k)) return {};
    return {kEntryCaptions[k], WithdrawalCaption(k)};
}

Text EntryDatesText(int k) {
    if (!IsCompetition(k)) return {};
    std::vector<Text> lines = {RM_TEXT("matches", "日時")};
    // One date line per first-round week, under the heading.
    for (const FirstRound& round : FirstRoundsOf(k)) lines.push_back(Text::Value(Date{round.weekOfYear, DateForm::kMonthWeek}));
    return Text::Lines(std::move(lines));
}

Verdict CanEnterCompetition(const SaveData& s, int k) {
    if (!IsCompetition(k)) return Greyed(RM_TEXT("matches", "その大会はありません。"));
    // A permanent entrant always passes, so it can always withdraw; anyone else is refused with
    // the button's own condition text.
    if (!Record(s, k).Always && !Record(s, k).Matchble) return Greyed(OfficialEntryButton(s, k).condition);
    return std::nullopt;
}

bool EnterCompetition(Game& g, int k) {
    if (Refused(g, CanEnterCompetition(g.Saves, k))) return false;
    SaveData& s = g.Saves;
    GameData& record = s.Games[static_cast<size_t>(k)];
    const int16_t week = EntryWeekOfYear(k, MonthOf(CurrentDate(s)));
    if (record.Always) {
        if (!g.AskYesNo(Text(RM_TEXT("matches", "%1の出場を辞退します、\r\nよろしいですか？\r\n次に出場したいときは\r\nまた申込みが必要です。"),
                             CompetitionName(k)),
                        {}, 10))
            return false;
        // The flag is cleared before the schedule cells are rewritten with code 0.
        record.Always = kFalse;
        // Every first-round week, so that a one-time entry goes too.
        EnterGame(s, week, true, 0);
        for (const FirstRound& round : FirstRoundsOf(k)) EnterGame(s, round.weekOfYear, true, 0);
        return true;
    }
    // Entering once always writes the first code of the competition's table;
    // for the 地区大会 that is the spring code, in autumn too.
    const uint8_t firstCode = static_cast<uint8_t>(10 * k);
    if (!g.AskYesNo(Text(RM_TEXT("matches", "%1に%2を\r\n行います。よろしいですか？"), Date{week, DateForm::kMonthWeek},
                         TournamentName(firstCode)),
                    {}, 12))
        return false;
    // A one-time entry passes false with the code, where permanent entry passes true with each
    // round's code.
    EnterGame(s, week, false, firstCode);
    return true;
}

}  // namespace rm
