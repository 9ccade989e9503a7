// The schedule: tournaments written into weeks, and the yearly events with
// their weeks and labels. The weeks of the yearly events live in one table
// here; the events' work is the season's (season/events.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/text.h"

namespace rm {

// Writes matchCode into week `date` of the next year (custom false) or of every
// later year (custom true); code 0 clears.
void EnterGame(SaveData& s, int16_t date, bool custom, uint8_t matchCode);
// Week of the year 1..48 (January week 1 is 1, April week 1 is 13).
int WeekOfYear(int d);

enum class YearlyEvent {
    None,
    ScoutRequest,     // February week 2, from season 2
    ContractRenewal,  // March week 4: the season end renews contracts
    CampChoice,       // April week 4
    Camp,             // May weeks 1..3
    CampEnds,         // May week 4
    ScoutResult,      // June week 1, when candidates wait
    StudentReturns,   // July week 1, when someone is abroad
    StudyAbroad,      // August week 2, from season 3
};
YearlyEvent YearlyEventAt(int weekOfYear);

// A scout request and a departure abroad are answered the season after: the
// candidates are shown in June week 1, the student comes back in July week 1.
int ScoutResultWeek(int requestWeek);
int StudentReturnWeek(int departureWeek);
// Near the end of the game that answer would come after the last week, and
// then neither is offered: the fee would buy nothing.
bool ScoutResultInGame(int requestWeek);
bool StudentReturnInGame(int departureWeek);

// The label of the yearly event of week `date`, as the week's plan shows it.
Text GyoziName(const SaveData& s, int date);

}  // namespace rm
