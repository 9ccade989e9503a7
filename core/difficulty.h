// How hard a game is, chosen when it starts and kept beside its slot (the
// slot's bytes are the same at every difficulty). Normal is the game as it
// always was; easy and hard change only the Lv.1 yearly budget, the number
// that decides whether a new club lives through its first seasons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text.h"

namespace rm {

enum class Difficulty : uint8_t { Easy, Normal, Hard };

// The Lv.1 yearly budget in 万円: 2000 at normal.
int32_t Lv1Budget(Difficulty d);

// The name the player reads: やさしい / ふつう / むずかしい.
TextKey DifficultyName(Difficulty d);

// The file beside the slot: one word and a line end, "easy" or "hard"; a
// normal game keeps no file.
std::string DifficultyFileText(Difficulty d);
// Anything but "easy" or "hard" (spaces and line ends aside) reads as normal:
// a damaged file never stops a game.
Difficulty ParseDifficulty(std::string_view bytes);

// The simulator's and the tests' spelling: "easy", "normal", "hard".
std::string_view DifficultyWord(Difficulty d);
bool DifficultyFromWord(std::string_view word, Difficulty& d);

}  // namespace rm
