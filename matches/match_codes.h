// Match codes of the schedule and everything read off them: names, prizes,
// opponents, what follows a win. A code's tens digit is the competition
// (0 practice, 1 地区大会, 2 関東選抜, 3 日本選手権, 4 ワールドテニス), its units
// digit the stage; the autumn 地区大会 uses units 5..9.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/record_codes.h"
#include "core/records.h"
#include "core/text.h"

namespace rm {

constexpr int16_t kPracticeLimit = 10; // practice matches a season

Text TournamentName(int code);
Text RoundName(int code);
Text RoundResultName(int code);

// Prize in 万円 for the stage a code stands for; 0 where the table has none.
int32_t MatchPrize(int code);

// The two RandomBetween bounds of an opponent's strength, upper first. Codes
// that never see a match (0, the champion markers, 99) give {0, 0}.
struct OpponentRange {
    int32_t high = 0;
    int32_t low = 0;
    bool operator==(const OpponentRange&) const = default;
};
OpponentRange OpponentStrength(int code);

// What a won match at a code leads to.
enum class AfterWin {
    None,      // not a playable code
    MatchEnds, // practice and the mystery match
    SameDay,   // code + 1 is played straight away
    NextWeek,  // code + 1 goes into next week, 99 into this week
    Champion,  // a final: code + 1 is the champion marker
};
AfterWin NextAfterWin(int code);

// Competition index k of a code: also the index into Saves.Games.
int16_t CompetitionOf(int code);

uint8_t TodaysMatchCode(const SaveData& s);
// Writes a schedule cell. Refuses (returns false, changes nothing) for a week
// or column outside the schedule or a value outside 0..255.
bool SetDiaryCell(SaveData& s, int week, int column, int kind, int activates);

// Entry: the competition's display name and the week of the year (1..48) its
// next first round is played in, seen from the given month.
Text CompetitionName(int k);
int16_t EntryWeekOfYear(int k, int month);

// Every week of the year a competition's first round is played in, with the
// code a permanent entry writes there.
struct FirstRound {
    int16_t weekOfYear;
    uint8_t code;
};
std::span<const FirstRound> FirstRoundsOf(int k);

// Practice matches played since the last year end.
int16_t PracticeCountThisSeason(const SaveData& s);

enum class PracticeBooking { Allowed, LimitReached, NextWeekTaken };
PracticeBooking PracticeBookingState(const SaveData& s);
// The CanGame label for each state.
Text PracticeBookingText(PracticeBooking state);

}  // namespace rm
