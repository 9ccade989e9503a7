// Hiring and dismissing the one coach of the team, out of the pool of ten.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/text.h"

namespace rm {

constexpr int kCoachCells = 10;

// One cell of the coach grid; coach 0 marks a blank cell.
struct CoachCell {
    int16_t coach = 0;
    Text name;           // family and given name with nothing between them
    std::string grade;   // grade letter of the ability
    Text salary;         // yearly salary as money text
};

// The pool in slot order with the hired coach left out.
std::array<CoachCell, kCoachCells> CoachListCells(const SaveData& s);
Text CoachGridName(const TennisCoach& c);

// Asks first; on yes the coach replaces the hired one. False when refused.
bool HireCoach(Game& g, int coach);
// Without asking: from now on no coach is hired.
void DismissCoach(SaveData& s);

}  // namespace rm
