// The end of the 99th season: the farewell, the results file beside the game,
// and the slot given back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/game.h"

namespace rm {

constexpr int kLastSeason = 99;
inline constexpr const char* kResultsSuffix = "のクリア成績.txt";

// |wins + money − losses| in upper-case hexadecimal: the code that sums up
// the final record.
std::string ResultCode(const SaveData& s);
// The four lines of the results file, joined by CR LF (no final line break).
// The file holds them in Japanese in every language; a message shows them in
// the screen's.
// A game at another difficulty than normal has a fifth line that names it.
Text ResultsText(const SaveData& s, Difficulty d = Difficulty::Normal);

// The results file's name from the team name, which is the player's own input:
// path separators, characters no file system takes, control characters, runs
// of dots and a leading dot become "_", and an overlong name is cut at a
// whole character, so the name can only ever be a plain file in its folder.
// Every file a finished game leaves is named so, each with its own suffix.
std::string ResultsFileName(const std::string& teamName, std::string_view suffix = kResultsSuffix);

// Writes the results (CP932, ending in CR LF) into `folder`. False when the
// file could not be written.
bool WriteResultsFile(const SaveData& s, Difficulty d, const std::filesystem::path& folder);

// Ends the game: the farewell, the results file and the season history beside
// it (a game run without a folder, as tools and benchmarks run it, keeps
// none) and where they went, then the slot becomes free. A results file that
// cannot be written is reported with the results themselves, so the code is
// not lost, a history that cannot be written is told, and the game still ends.
void GameEnd(Game& g, const std::filesystem::path& resultsFolder);

}  // namespace rm
