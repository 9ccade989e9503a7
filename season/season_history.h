// The season history: one row per finished season, taken at the season end,
// kept beside the slot as a CSV file that spreadsheets open, shown by the
// history window and printed by the simulator.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/season_row.h"
#include "core/text.h"

namespace rm {

// The history of a finished game, beside its results file.
inline constexpr const char* kHistorySuffix = "の年度成績.csv";

// What the history window says instead of rows it cannot show.
inline constexpr TextKey kHistoryUnreadable =
    RM_TEXT("season", "年度成績のファイルを読み込めませんでした。\r\n次の年度の終わりから新しく記録します。");
inline constexpr TextKey kHistoryEmpty =
    RM_TEXT("season", "終わった年度はまだありません。\r\n年度の終わりごとに、ここに成績が記録されます。");

constexpr int kHistoryColumns = 11;
// A line of the file: Japanese in every language, as the file is a record
// the game reads back.
using HistoryFields = std::array<std::string, kHistoryColumns>;
// The window's table, in the screen's language.
using HistoryTexts = std::array<Text, kHistoryColumns>;

// The file's header line, field by field (amounts in 万円).
HistoryFields HistoryCsvHeader();
// The window's table: the headings, and one row's cells as the player reads
// them (money written out, the furthest stage by its result name).
HistoryTexts HistoryHeadings();
HistoryTexts HistoryCells(const SeasonRow& row);
// The result name of a competition's furthest stage as the file keeps it;
// empty when not played.
std::string BestRoundText(uint8_t code);

// The furthest stage of official competition k (1..4) reached in the given
// season, read off the season's weeks of the schedule, where every played
// match day leaves the round lost or the champion's marker: its code, 0 when
// the club played none of it.
uint8_t BestRound(const SaveData& s, int season, int k);

// The season that ends now, as it stands at this moment: money, level and
// players as they are, wins and losses since the totals at the last season
// end (`seasonStart`), the prize paid this season.
SeasonRow FinishedSeasonRow(const Game& g, const GameData& seasonStart);

// The row goes into the history in place of any row of its season or later
// (a game loaded from an older save plays those seasons again), and the
// season's prize starts again from 0.
void RecordSeason(Game& g, const SeasonRow& row);

// Writes the history into its file (crash-safe), when the game keeps one. A
// history that cannot be written is told; the rows stay in memory and go
// with the next season's write. False when it was not written.
bool WriteSeasonHistory(Game& g);

// The history of a finished game into `folder`, named like its results file.
// False when it could not be written.
bool WriteHistoryBeside(const Game& g, const std::filesystem::path& folder);

// UTF-8 with a byte-order mark (so spreadsheets read it as UTF-8), a header
// line, lines ending in CR LF; a game not at normal ends it with a line
// "難易度,やさしい" (or むずかしい), which reading passes over.
inline constexpr std::string_view kDifficultyField = "難易度";
std::string HistoryCsv(const std::vector<SeasonRow>& rows, Difficulty d = Difficulty::Normal);
// The rows of a history file; nothing when the bytes are not one: any field
// that is not what the game writes, seasons out of order or outside 1..99.
// Takes the file with or without its byte-order mark, with LF or CR LF, and
// with fields in quotes, as a spreadsheet saves it back.
std::optional<std::vector<SeasonRow>> ParseHistoryCsv(std::string_view bytes);

// The history kept in `file` for a game in `season`: the rows of the seasons
// before it (a file written further on, by a game whose later save was lost
// or replaced by its backup, holds more). No file is an empty history; a file
// that cannot be read is an unreadable one. A game in its first season has
// finished none, so its file is not read.
SeasonHistory ReadSeasonHistory(const std::filesystem::path& file, int season);

// The prize of the season in play as the records tell it: exact unless the
// totals have stopped at the largest 32-bit value.
int64_t SeasonPrizeFromRecords(const SaveData& s);

// A game just opened (loaded or new) into a slot whose history is kept in
// `file`: its history and the season's prize so far.
void OpenSeasonHistory(Game& g, std::filesystem::path file);

}  // namespace rm
