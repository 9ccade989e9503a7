/*
 * Maps each difficulty to its Lv.1 budget, the player's name for it and a one-word spelling, and
 * reads and writes that word as the file kept beside a slot. Each switch ends in the normal answer
 * after it, so a value outside the enum also reads as normal.
 */
#include "core/difficulty.h"

namespace rm {

int32_t Lv1Budget(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 3000;
        case Difficulty::Hard: return 1500;
        case Difficulty::Normal: break;
    }
    return 2000;
}

TextKey DifficultyName(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return RM_TEXT("core", "やさしい");
        case Difficulty::Hard: return RM_TEXT("core", "むずかしい");
        case Difficulty::Normal: break;
    }
    return RM_TEXT("core", "ふつう");
}

std::string_view DifficultyWord(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Hard: return "hard";
        case Difficulty::Normal: break;
    }
    return "normal";
}

bool DifficultyFromWord(std::string_view word, Difficulty& d) {
    for (Difficulty c : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        if (word == DifficultyWord(c)) {
            d = c;
            return true;
        }
    return false;
}

std::string DifficultyFileText(Difficulty d) {
    // A normal game gets an empty text, which ParseDifficulty reads back as normal.
    return d == Difficulty::Normal ? std::string() : std::string(DifficultyWord(d)) + "\n";
}

Difficulty ParseDifficulty(std::string_view bytes) {
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return Difficulty::Normal;
    const size_t last = bytes.find_last_not_of(" \t\r\n");
    Difficulty d = Difficulty::Normal;
    // Surrounding spaces and line ends are trimmed first: " easy\r\n" reads as Easy, while
    // "normal" or any unknown word falls to Normal.
    if (DifficultyFromWord(bytes.substr(first, last - first + 1), d) && d != Difficulty::Normal) return d;
    return Difficulty::Normal;
}

}  // namespace rm
