// Small lookups over the team: names, counts, ratings, grades, coaches.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/rgb.h"
#include "core/rounding.h"
#include "core/text.h"

namespace rm {

std::string PlayerFullName(const TennisPlayer& p);
std::string PlayerFullName(const SaveData& s, int slot);
std::string CoachFullName(const TennisCoach& c);
// The same names as arguments of a text: "田中 拓也" in Japanese, the reading
// with the given name first ("Takuya Tanaka") in English.
CatalogueName PlayerName(const TennisPlayer& p);
CatalogueName PlayerName(const SaveData& s, int slot);
CatalogueName CoachName(const TennisCoach& c);
int16_t CountPlayers(const SaveData& s);
int16_t PlayerAge(const SaveData& s, int slot);
// The same for a record outside the team: a scout candidate, the player abroad.
int16_t PlayerAge(const SaveData& s, const TennisPlayer& p);
Text PositionName(int p);  // 前衛 or 後衛
// Colour of a position text in the lists: blue for a net player, orange for a
// baseline player.
Rgb PositionColour(int p);

// kind 1..6 levels; 10 position skill; 11 サーブ; 12 ストローク; 13 粘り.
int16_t PlayerRating(const TennisPlayer& p, int kind);
std::string SkillGrade(int v);
// Colour of a grade label, read from the last character of its caption.
Rgb GradeColor(const std::string& caption);

int16_t RegularSlot(const SaveData& s, int p);
int16_t RegularSlotAmongPlayers(const SaveData& s, int p);
int16_t HiredCoach(const SaveData& s);
int32_t CoachSalary(int i);
int16_t CoachAbility(int i);

// Yearly salaries, summed in 64 bits: twenty long careers of raises can pass
// the 32-bit range even though no single salary does.
int64_t PlayersSalaryTotal(const SaveData& s);
// What the year end pays: the players and the hired coach.
int64_t SalaryBill(const SaveData& s);

}  // namespace rm
