/*
 * Turns schedule codes into what the match screens and the schedule need. Prizes, opponent
 * strength and what follows a win come from one table searched by code. Names come from code
 * ranges and from the tens and units digits, with StageOf folding the autumn 地区大会 onto the spring
 * one. The rest reads and writes schedule cells, gives each competition's entry weeks and
 * first-round codes, and decides whether a practice match may be booked for next week.
 */
#include "matches/match_codes.h"

#include "core/calendar.h"

namespace rm {

namespace {

// One table row: the code, its prize, the opponent strength bounds and what a win there leads to.
struct CodeRow {
    int code;
    int32_t prize;
    OpponentRange opponents;
    AfterWin after;
};

// Every code that can stand in a schedule cell. The autumn 地区大会 mirrors
// the spring one five codes later.
constexpr CodeRow kCodes[] = {
    {0, 0, {0, 0}, AfterWin::None},
    {1, 30, {110, 60}, AfterWin::MatchEnds},
    {2, 100, {140, 75}, AfterWin::MatchEnds},
    {3, 300, {160, 80}, AfterWin::MatchEnds},
    {4, 500, {190, 80}, AfterWin::MatchEnds},
    {5, 1000, {220, 80}, AfterWin::MatchEnds},
    {6, 10000, {230, 150}, AfterWin::MatchEnds},
    {7, 100000000, {250, 230}, AfterWin::MatchEnds},
    {10, 0, {120, 60}, AfterWin::SameDay},
    {11, 50, {150, 60}, AfterWin::NextWeek},
    {12, 500, {140, 80}, AfterWin::SameDay},
    {13, 1000, {170, 80}, AfterWin::Champion},
    {14, 3000, {0, 0}, AfterWin::None},
    {15, 0, {120, 60}, AfterWin::SameDay},
    {16, 50, {150, 60}, AfterWin::NextWeek},
    {17, 500, {140, 80}, AfterWin::SameDay},
    {18, 1000, {170, 80}, AfterWin::Champion},
    {19, 3000, {0, 0}, AfterWin::None},
    {20, 0, {130, 60}, AfterWin::SameDay},
    {21, 100, {150, 80}, AfterWin::SameDay},
    {22, 500, {170, 80}, AfterWin::NextWeek},
    {23, 1000, {180, 100}, AfterWin::SameDay},
    {24, 2500, {200, 100}, AfterWin::Champion},
    {25, 5000, {0, 0}, AfterWin::None},
    {30, 0, {160, 80}, AfterWin::SameDay},
    {31, 250, {165, 100}, AfterWin::SameDay},
    {32, 750, {180, 100}, AfterWin::NextWeek},
    {33, 2000, {200, 100}, AfterWin::SameDay},
    {34, 5000, {220, 120}, AfterWin::Champion},
    {35, 20000, {0, 0}, AfterWin::None},
    {40, 0, {225, 50}, AfterWin::SameDay},
    {41, 500, {225, 75}, AfterWin::SameDay},
    {42, 1000, {230, 100}, AfterWin::NextWeek},
    {43, 2000, {230, 120}, AfterWin::SameDay},
    {44, 7500, {230, 150}, AfterWin::SameDay},
    {45, 10000, {250, 180}, AfterWin::Champion},
    {46, 50000, {0, 0}, AfterWin::None},
    {99, 0, {0, 0}, AfterWin::None},
};

// A linear search; codes missing from the table, such as 8, 26 or 36, give nullptr.
const CodeRow* FindCode(int code) {
    for (const auto& row : kCodes)
        if (row.code == code) return &row;
    return nullptr;
}

// Stage of a code within its competition, the autumn 地区大会 folded onto spring.
int StageOf(int code) {
    // Examples: 23 gives 3; 17 gives 7, folded to 2, the same stage as 12; 99 gives 9.
    const int k = code / 10;
    int u = code - 10 * k;
    if (k == 1 && u >= 5) u -= 5;
    return u;
}

}  // namespace

Text TournamentName(int code) {
    // Names come from ranges, not from the table. Codes 8, 9 and any code past a competition's
    // last unit give an empty Text, which the other name functions take as "not a code".
    if (code >= 0 && code <= 6) return RM_TEXT("matches", "練習試合");
    if (code == 7) return RM_TEXT("matches", "？？？");
    if (code >= 10 && code <= 14) return RM_TEXT("matches", "春季大会");
    if (code >= 15 && code <= 19) return RM_TEXT("matches", "秋季大会");
    if (code >= 20 && code <= 25) return RM_TEXT("matches", "関東選抜");
    if (code >= 30 && code <= 35) return RM_TEXT("matches", "日本選手権");
    if (code >= 40 && code <= 46) return RM_TEXT("matches", "ワールドテニス");
    if (code == kPlayedEarlier) return RM_TEXT("matches", "なし");
    return {};
}

Text RoundName(int code) {
    // Codes outside the table have no round, whatever their digits say.
    if (TournamentName(code).empty()) return {};
    const int k = code / 10;
    const int u = StageOf(code);
    // In practice codes the units digit is the level, so code 0 reads Lv.0 and code 3 reads Lv.3.
    if (k == 0) {
        if (u == 6) return Text::Verbatim("Lv.Max");
        if (u == 7) return RM_TEXT("matches", "？？？");
        return Text::Verbatim("Lv." + std::to_string(u));
    }
    // 地区大会 runs units 0..4, 関東選抜 and 日本選手権 run 0..5, and ワールドテニス runs 0..6, the last unit being
    // the champion marker in each. The same unit therefore names different rounds in different
    // competitions.
    const bool regionalOrNational = k == 2 || k == 3;
    const TextKey first = RM_TEXT("matches", "一回戦");
    const TextKey second = RM_TEXT("matches", "二回戦");
    const TextKey third = RM_TEXT("matches", "三回戦");
    const TextKey quarterFinal = RM_TEXT("matches", "準々決勝");
    const TextKey semiFinal = RM_TEXT("matches", "準決勝");
    const TextKey finalRound = RM_TEXT("matches", "決勝戦");
    // For example, 13 is a 地区大会 決勝戦, 23 a 準決勝, 43 a 準々決勝 and 45 a 決勝戦.
    switch (u) {
        case 0: return first;
        case 1: return second;
        case 2: return k == 1 ? semiFinal : third;
        case 3: return k == 1 ? finalRound : regionalOrNational ? semiFinal : quarterFinal;
        case 4: return regionalOrNational ? finalRound : semiFinal;
        case 5: return finalRound;
        default: return {};
    }
}

// Gives the furthest a run got when it stopped at this code. Losing at 13 is 準優勝 and reaching the
// marker 14 is 優勝; 43 is ベスト8, 45 準優勝 and 46 優勝. Practice codes have none.
Text RoundResultName(int code) {
    if (TournamentName(code).empty()) return {};
    const int k = code / 10;
    const int u = StageOf(code);
    if (k == 0) return {};
    const bool regionalOrNational = k == 2 || k == 3;
    const TextKey outFirst = RM_TEXT("matches", "一回戦敗退");
    const TextKey outSecond = RM_TEXT("matches", "二回戦敗退");
    const TextKey outThird = RM_TEXT("matches", "三回戦敗退");
    const TextKey best8 = RM_TEXT("matches", "ベスト8");
    const TextKey best4 = RM_TEXT("matches", "ベスト4");
    const TextKey runnerUp = RM_TEXT("matches", "準優勝");
    const TextKey champion = RM_TEXT("matches", "優勝");
    switch (u) {
        case 0: return outFirst;
        case 1: return outSecond;
        case 2: return k == 1 ? best4 : outThird;
        case 3: return k == 1 ? runnerUp : regionalOrNational ? best4 : best8;
        case 4: return k == 1 ? champion : regionalOrNational ? runnerUp : best4;
        case 5: return regionalOrNational ? champion : runnerUp;
        case 6: return champion;
        default: return {};
    }
}

// These three lookups fall back to 0, {0, 0} and None for a code not in the table.
int32_t MatchPrize(int code) {
    const CodeRow* row = FindCode(code);
    return row ? row->prize : 0;
}

OpponentRange OpponentStrength(int code) {
    const CodeRow* row = FindCode(code);
    return row ? row->opponents : OpponentRange{};
}

AfterWin NextAfterWin(int code) {
    const CodeRow* row = FindCode(code);
    return row ? row->after : AfterWin::None;
}

// This is the plain tens digit, so 99 gives 9.
int16_t CompetitionOf(int code) { return static_cast<int16_t>(code / 10); }

uint8_t TodaysMatchCode(const SaveData& s) {
    const int d = CurrentDate(s);
    // A date outside the schedule reads as code 0, no match.
    if (d < 0 || d >= kDiaryWeeks) return 0;
    return s.DiaryCell(d).Kind;
}

bool SetDiaryCell(SaveData& s, int week, int column, int kind, int activates) {
    if (week < 0 || week >= kDiaryWeeks || column < 0 || column >= kDiaryColumns) return false;
    if (kind < 0 || kind > 255 || activates < 0 || activates > 255) return false;
    // Diary is indexed by column first, then by week.
    DiaryData& cell = s.Diary[static_cast<size_t>(column)][static_cast<size_t>(week)];
    cell.Kind = static_cast<uint8_t>(kind);
    cell.Activates = static_cast<uint8_t>(activates);
    return true;
}

Text CompetitionName(int k) {
    // 地区大会 needs its own name because TournamentName(10) gives the spring 春季大会. Competitions 2..4
    // reuse the name of their first code, 20, 30 or 40.
    if (k == 1) return RM_TEXT("matches", "地区大会");
    if (k >= 2 && k <= 4) return TournamentName(10 * k);
    return {};
}

int16_t EntryWeekOfYear(int k, int month) {
    switch (k) {
        // For 地区大会, from September to February the next first round is the spring one in week 9,
        // and from March to August the autumn one in week 36. For 関東選抜, December to May gives week
        // 23 and June to November gives week 45.
        case 1: return (month <= 2 || month >= 9) ? 9 : 36;
        case 2: return (month <= 5 || month == 12) ? 23 : 45;
        case 3: return 26;
        case 4: return 3;
        default: return 0;
    }
}

std::span<const FirstRound> FirstRoundsOf(int k) {
    // These are the same weeks EntryWeekOfYear gives, each with the competition's first code; the
    // autumn 地区大会 writes 15 and the spring one 10.
    static constexpr FirstRound kDistrict[] = {{9, 10}, {36, 15}};
    static constexpr FirstRound kKanto[] = {{23, 20}, {45, 20}};
    static constexpr FirstRound kJapan[] = {{26, 30}};
    static constexpr FirstRound kWorld[] = {{3, 40}};
    switch (k) {
        case kDistrictCup: return kDistrict;
        case kKantoCup: return kKanto;
        case kJapanCup: return kJapan;
        case kWorldTennis: return kWorld;
        default: return {};
    }
}

int16_t PracticeCountThisSeason(const SaveData& s) {
    const GameData& now = s.Games[kPracticeMatches];
    const GameData& last = s.Lasts.LastYD[0];
    // Wins and losses so far minus those saved at the last year end: 25 and 10 now against 20 and
    // 8 then gives 7.
    return static_cast<int16_t>(now.Wins + now.Lose - last.Wins - last.Lose);
}

PracticeBooking PracticeBookingState(const SaveData& s) {
    const int n = PracticeCountThisSeason(s);
    const uint8_t today = TodaysMatchCode(s);
    // With nine played, a practice match still on this week's card makes ten;
    // one at Lv.1 is let through, as the entry window has always done.
    if (n >= kPracticeLimit || (n == kPracticeLimit - 1 && today >= 2 && today <= 8))
        return PracticeBooking::LimitReached;
    // Next week must lie inside the schedule and its cell must be empty (code 0). From the
    // schedule's last week, the next week falls outside, so booking always reads as taken.
    const int next = CurrentDate(s) + 1;
    if (next < 0 || next >= kDiaryWeeks || s.DiaryCell(next).Kind != 0) return PracticeBooking::NextWeekTaken;
    return PracticeBooking::Allowed;
}

Text PracticeBookingText(PracticeBooking state) {
    switch (state) {
        case PracticeBooking::LimitReached: return RM_TEXT("matches", "今年はすでに練習試合を\r\n10回行っています。");
        case PracticeBooking::NextWeekTaken: return RM_TEXT("matches", "来週はすでに予定が入って\r\nいるので試合はできません。");
        case PracticeBooking::Allowed: return RM_TEXT("matches", "来週は練習試合が可能です｡");
    }
    // Reached only for a value outside the three states.
    return {};
}

}  // namespace rm
