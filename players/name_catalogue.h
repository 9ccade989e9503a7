// Family and given names by the numbers stored in player and coach records,
// and each name's reading for every language but Japanese.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rm {

// The names as the catalogue writes them; a one-character name is padded
// with a half-width space on each side so that the lists line up.
std::string FamNames(int number);
std::string FirNames(int number);

// Their Hepburn readings as passports write them (long vowels unmarked:
// 佐藤 is Sato, 翔太 Shota); the foreign players and the special opponents
// have their names in their own spelling. Empty where the name is.
std::string FamReading(int number);
std::string FirReading(int number);

// A catalogue name as the English screen shows it: the given name first.
std::string RomanisedName(int family, int given);

// The reading of a full name written as PlayerFullName writes it (family,
// space, given), for texts the save keeps in Japanese; nothing when no
// catalogue names read that way.
std::optional<std::string> RomanisedFromJapanese(std::string_view fullName);

}  // namespace rm
