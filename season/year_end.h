// The end of March week 4: the game's end after the 99th season, bankruptcy,
// raises and contract renewal, the school's income, the sponsors, salaries,
// the season's result and next season's budget, in that order; then the
// season's row goes into the history.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/game.h"

namespace rm {

// A salary after the yearly raise of r per cent (r drawn from 0..10).
int32_t RaisedSalary(int32_t salary, int r);
void SalaryRaise(Game& g);
// True when the money is below zero: the game is over and the slot is freed.
bool BankruptcyCheck(Game& g);
// The results file of the 99th season goes into resultsFolder (none when it
// is empty).
void YearEnd(Game& g, const std::filesystem::path& resultsFolder);

// Hands the month and year ends to the clock's change of week.
void ConnectSeasonEnds(Game& g, std::filesystem::path resultsFolder);

}  // namespace rm
