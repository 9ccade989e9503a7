/*
 * Applies a finished match to the save. ApplyMatchWin and ApplyMatchLoss count the result, and a
 * win also opens competitions, announces sponsor wins and raises the team level. PayPrize credits
 * prize money and may offer permanent entry, and AdvanceTournament rewrites schedule cells for the
 * next round. Every step reads today's match code from the schedule. The three functions that
 * update a season record return early when RecordOf finds none.
 */
#include "matches/match_outcome.h"

#include <cstdint>
#include <limits>

#include "core/calendar.h"
#include "core/money.h"
#include "core/schedule.h"
#include "matches/match_codes.h"
#include "office/sponsor_catalogue.h"
#include "players/team_queries.h"

namespace rm {

namespace {

constexpr TextKey kCongratulations = RM_TEXT("matches", "おめでとうございます！");

// The season record of the competition a code belongs to; null for a code no
// match is played at (only a damaged schedule holds one on a match day).
GameData* RecordOf(SaveData& s, int code) {
    const int k = CompetitionOf(code);
    if (code < 0 || k < kPracticeMatches || k > kWorldTennis) return nullptr;
    return &s.Games[static_cast<size_t>(k)];
}

void CountUp(int16_t& counter) {
    // Stops at 32767 instead of wrapping to a negative count.
    if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

// Each competition or level opens once; its message only the first time.
void Unlock(Game& g, Flag& flag, TextKey message) {
    if (flag) return;
    flag = kTrue;
    g.ShowMessage(message, kCongratulations, 12);
}

void RaiseLevel(Game& g, uint8_t level, TextKey message) {
    // Overwrites rather than adds; each caller checks the current level first, so the level only
    // moves up.
    g.Saves.Level = level;
    g.ShowMessage(message, kCongratulations, 12);
}

void OpenCompetitions(Game& g, int code) {
    auto& games = g.Saves.Games;
    // Only these codes open anything. Paired codes such as 11 and 16 open the same competition,
    // and Unlock makes the second one silent.
    switch (code) {
        case 5: Unlock(g, games[kPracticeMatches].Matchble, RM_TEXT("matches", "Lv.Maxと対戦可能になりました！")); break;
        case 11: case 16: Unlock(g, games[kKantoCup].Matchble, RM_TEXT("matches", "関東選抜に出場可能になりました！")); break;
        case 13: case 18: Unlock(g, games[kJapanCup].Matchble, RM_TEXT("matches", "日本選手権に出場可能になりました！")); break;
        case 34: Unlock(g, games[kWorldTennis].Matchble, RM_TEXT("matches", "ワールドテニスに出場可能になりました！")); break;
        default: break;
    }
}

// The finals raise the level; the higher ones ask for a larger team.
void RaiseLevelOrChallenge(Game& g, int code) {
    SaveData& s = g.Saves;
    // Counted once here and used by codes 24, 34 and 45.
    const int16_t players = CountPlayers(s);
    switch (code) {
        case 13: case 18:
            if (s.Level <= 1) RaiseLevel(g, 2, RM_TEXT("matches", "レベル２に上がりました！"));
            break;
        case 24:
            if (s.Level <= 2 && players > 9) RaiseLevel(g, 3, RM_TEXT("matches", "レベル３に上がりました！"));
            break;
        case 34:
            if (s.Level <= 3 && players > 9) RaiseLevel(g, 4, RM_TEXT("matches", "レベル４に上がりました！"));
            break;
        case 45:
            // A team already at level 5 gets a one-time match entered for the next date instead.
            // Reaching level 5 needs more than 14 players; levels 3 and 4 need more than 9.
            if (s.Level >= 5) {
                g.ShowMessage(RM_TEXT("matches", "謎の集団が対戦を挑んできました…"), Text::Verbatim("???"), 14);
                EnterGame(s, static_cast<int16_t>(CurrentDate(s) + 1), false, kMysteryMatch);
            } else if (players > 14) {
                RaiseLevel(g, 5, RM_TEXT("matches", "レベル５に上がりました！"));
            }
            break;
        default: break;
    }
}

// The offer of permanent entry after a tournament's good ending.
struct EntryOffer {
    // Inclusive range of codes that trigger this offer.
    int firstCode, lastCode;
    int competition;
    int fontSize;
};
// Ranges are checked in order and do not overlap, so a code gets at most one offer.
constexpr EntryOffer kEntryOffers[] = {
    {12, 14, kDistrictCup, 12}, {17, 19, kDistrictCup, 12}, {23, 25, kKantoCup, 12},
    {33, 35, kJapanCup, 14},    {43, 46, kWorldTennis, 14},
};

void OfferPermanentEntry(Game& g, int code) {
    SaveData& s = g.Saves;
    for (const EntryOffer& offer : kEntryOffers) {
        if (code < offer.firstCode || code > offer.lastCode) continue;
        GameData& record = s.Games[static_cast<size_t>(offer.competition)];
        // Already permanent: no question, and the loop ends without trying later ranges.
        if (record.Always) return;
        const Text name = offer.competition == kDistrictCup ? CompetitionName(kDistrictCup) : TournamentName(code);
        if (!g.AskYesNo(Text(RM_TEXT("matches", "今後も常に%1\r\nに出場しますか？"), name), RM_TEXT("matches", "今後の大会出場。"),
                        offer.fontSize))
            return;
        // Each first round is entered permanently with its own code before the flag is set.
        for (const FirstRound& round : FirstRoundsOf(offer.competition)) EnterGame(s, round.weekOfYear, true, round.code);
        record.Always = kTrue;
        return;
    }
}

}  // namespace

int32_t AddToPrizeTotal(int32_t total, int32_t prize) {
    // Summed in 64 bits so the addition cannot overflow; 2147483000 + 1000 returns 2147483647, and
    // the low end clamps to the int32 minimum the same way.
    const int64_t sum = static_cast<int64_t>(total) + prize;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

void ApplyMatchWin(Game& g) {
    SaveData& s = g.Saves;
    const int code = TodaysMatchCode(s);
    GameData* record = RecordOf(s, code);
    if (!record) return;
    // Unlocks, sponsor news and the level change all come before the win is counted.
    OpenCompetitions(g, code);
    AnnounceSponsorWin(g, code);
    RaiseLevelOrChallenge(g, code);
    CountUp(record->Wins);
    // kAllCompetitions holds the career totals beside each competition's own record.
    CountUp(s.Games[kAllCompetitions].Wins);
}

void ApplyMatchLoss(Game& g) {
    SaveData& s = g.Saves;
    GameData* record = RecordOf(s, TodaysMatchCode(s));
    if (!record) return;
    CountUp(record->Lose);
    CountUp(s.Games[kAllCompetitions].Lose);
}

void PayPrize(Game& g) {
    SaveData& s = g.Saves;
    const int code = TodaysMatchCode(s);
    GameData* record = RecordOf(s, code);
    if (!record) return;
    const int32_t p = MatchPrize(code);
    GameData& total = s.Games[kAllCompetitions];
    // Practice matches always show and pay the prize, even when it is 0, and never reach the
    // permanent-entry offer.
    if (CompetitionOf(code) == kPracticeMatches) {
        g.ShowMessage(Text(RM_TEXT("matches", "賞金%1ゲット！"), Money{p}), {}, 13);
        record->Shokin = AddToPrizeTotal(record->Shokin, p);
        total.Shokin = AddToPrizeTotal(total.Shokin, p);
        g.SeasonPrize += p;
        AddMoney(s, p);
        return;
    }
    // A tournament with no prize only shows a result message; the permanent-entry offer still
    // runs, and it acts only for codes inside kEntryOffers.
    if (p > 0) {
        record->Shokin = AddToPrizeTotal(record->Shokin, p);
        total.Shokin = AddToPrizeTotal(total.Shokin, p);
        g.SeasonPrize += p;
        g.ShowMessage(Text(RM_TEXT("matches", "%1\r\n%2なので\r\n賞金%3ゲット！"), TournamentName(code), RoundResultName(code),
                           Money{p}),
                      {}, 13);
        AddMoney(s, p);
    } else {
        g.ShowMessage(Text(RM_TEXT("matches", "%1%2なので賞金はありません"), TournamentName(code), RoundResultName(code)),
                      RM_TEXT("matches", "結果"), 13);
    }
    OfferPermanentEntry(g, code);
}

NextRound AdvanceTournament(Game& g) {
    SaveData& s = g.Saves;
    const int code = TodaysMatchCode(s);
    const int today = CurrentDate(s);
    switch (NextAfterWin(code)) {
        case AfterWin::MatchEnds:
            PayPrize(g);
            return NextRound::None;
        case AfterWin::NextWeek:
            // The next round goes into next week's cell as code + 1, and today's cell is marked as
            // already played; no prize is paid until the run ends.
            s.DiaryCell(today + 1).Kind = static_cast<uint8_t>(code + 1);
            s.DiaryCell(today).Kind = kPlayedEarlier;
            return NextRound::None;
        case AfterWin::Champion:
            s.DiaryCell(today).Kind = static_cast<uint8_t>(code + 1);  // the champion's marker
            PayPrize(g);
            return NextRound::None;
        case AfterWin::SameDay:
            // Today's cell moves on to code + 1, so TodaysMatchCode returns the next round when
            // the caller starts it; no prize yet.
            s.DiaryCell(today).Kind = static_cast<uint8_t>(code + 1);
            return NextRound::SameDay;
        case AfterWin::None: break;
    }
    return NextRound::None;
}

}  // namespace rm
