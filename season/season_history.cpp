/*
 * Turns finished seasons into rows, keeps them in season order in the game's history, and writes
 * them to and reads them from CSV. FinishedSeasonRow takes a row at the season end, scanning the
 * schedule's weeks for each competition's furthest stage. RecordSeason then puts that row in place
 * of its season and any later one. Reading goes the other way: SplitFields splits each line,
 * ParseRow checks every figure's range and turns stage names back into codes. A stage's recorded
 * name is therefore the only link between the file and its code.
 */
#include "season/season_history.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/calendar.h"
#include "core/file_io.h"
#include "core/money.h"
#include "matches/match_codes.h"
#include "players/team_queries.h"
#include "season/game_end.h"

namespace rm {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Ninety-nine rows are some 8 KB; a file far beyond that is not ours.
constexpr size_t kLargestHistoryFile = 64 * 1024;
// The stage columns come last: competition k, counted from 1, sits at kFirstRoundColumn + k - 1.
constexpr int kFirstRoundColumn = kHistoryColumns - kOfficialCompetitions;
// Shown in the table for a competition the club did not play.
constexpr const char* kNotPlayed = "―";

constexpr int kWeeksPerSeason = 48;

// A name as the file keeps it: the Japanese, whatever the screen's language.
std::string Recorded(const Text& name) { return Japanese(name); }

// Ranks stages within one competition by the code's unit digit, so 13 gives 3; in the district cup
// a unit of 7 gives 2.
int StageOf(int code) {
    const int u = code % 10;
    // The autumn 地区大会 counts its stages from 5.
    return CompetitionOf(code) == kDistrictCup ? u % 5 : u;
}

// Only a code of competition k that is not kPlayedEarlier and has a non-empty recorded name counts
// as a result.
bool IsOfficialResult(int code, int k) {
    return CompetitionOf(code) == k && code != kPlayedEarlier && !Recorded(RoundResultName(code)).empty();
}

// The furthest stage's code back from its name in competition k's column.
std::optional<uint8_t> RoundFromText(std::string_view text, int k) {
    // An empty cell means not played (0), as BestRoundText writes it. Otherwise the lowest of k's
    // ten codes whose name matches is taken, and unknown text fails the row.
    if (text.empty()) return uint8_t{0};
    for (int code = 10 * k; code < 10 * k + 10; ++code)
        if (IsOfficialResult(code, k) && Recorded(RoundResultName(code)) == text) return static_cast<uint8_t>(code);
    return std::nullopt;
}

// The fields of one line; quoted fields may hold commas and doubled quotes.
// Nothing for a quote left open or a stray quote.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (true) {
        std::string f;
        // A quoted field ends at a single quote, so a,"b,""c""" gives the fields a and b,"c".
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        f += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                f += line[i++];
            }
            // After the closing quote only a comma or the line's end may follow, so "a"b fails.
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ',') {
                if (line[i] == '"') return std::nullopt;
                f += line[i++];
            }
        }
        fields.push_back(std::move(f));
        if (i >= line.size()) return fields;
        ++i;  // past the comma: a line that ends in one has an empty last field
    }
}

template <class T>
bool ReadNumber(std::string_view text, T low, T high, T& out) {
    // from_chars must use up the whole text, so a leading space, a plus sign or trailing
    // characters fail, as does empty text. The value must also lie within low..high.
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && p == end && out >= low && out <= high;
}

std::optional<SeasonRow> ParseRow(const std::vector<std::string>& f) {
    if (f.size() != kHistoryColumns) return std::nullopt;
    SeasonRow r;
    constexpr int64_t kLargestPrize = int64_t{1} << 53;
    // Each figure must be a plain integer in its range, and any one failure rejects the whole row.
    if (!ReadNumber(f[0], 1, kLastSeason, r.season) || !ReadNumber(f[1], 0, 255, r.level) ||
        !ReadNumber<int64_t>(f[2], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), r.money) ||
        !ReadNumber(f[3], 0, kMaxPlayers + 1, r.players) || !ReadNumber(f[4], 0, 65535, r.wins) ||
        !ReadNumber(f[5], 0, 65535, r.losses) || !ReadNumber<int64_t>(f[6], 0, kLargestPrize, r.prize))
        return std::nullopt;
    // A name that none of k's codes carries rejects the row.
    for (int k = 1; k <= kOfficialCompetitions; ++k) {
        const std::optional<uint8_t> code = RoundFromText(f[static_cast<size_t>(kFirstRoundColumn + k - 1)], k);
        if (!code) return std::nullopt;
        r.bestRound[static_cast<size_t>(k - 1)] = *code;
    }
    return r;
}

// Any integer counts; this tells a season row from the header.
bool LooksLikeNumber(std::string_view text) {
    int64_t ignored = 0;
    return ReadNumber<int64_t>(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), ignored);
}

}  // namespace

HistoryFields HistoryCsvHeader() {
    return {"年度", "レベル", "資金(万円)", "選手数", "勝", "敗", "賞金(万円)",
            Recorded(CompetitionName(1)), Recorded(CompetitionName(2)), Recorded(CompetitionName(3)),
            Recorded(CompetitionName(4))};
}

HistoryTexts HistoryHeadings() {
    return {RM_TEXT("season", "年度"), RM_TEXT("season", "レベル"), RM_TEXT("season", "資金"),
            RM_TEXT("season", "選手"), RM_TEXT("season", "勝"),     RM_TEXT("season", "敗"),
            RM_TEXT("season", "賞金"), Text(CompetitionName(1)),    Text(CompetitionName(2)),
            Text(CompetitionName(3)),  Text(CompetitionName(4))};
}

std::string BestRoundText(uint8_t code) { return code == 0 ? std::string() : Recorded(RoundResultName(code)); }

HistoryTexts HistoryCells(const SeasonRow& row) {
    HistoryTexts t = {Text::Value(row.season),
                      Text::Verbatim("Lv." + std::to_string(row.level)),
                      // One unit down each column, in English too.
                      Text::Value(Money{MoneyInRange(row.money), true}),
                      Text::Value(row.players),
                      Text::Value(row.wins),
                      Text::Value(row.losses),
                      Text::Value(Money{MoneyInRange(row.prize), true})};
    // Only the first seven cells are set above; the stage columns are filled here, with a dash
    // where the club did not play.
    for (int k = 0; k < kOfficialCompetitions; ++k) {
        const uint8_t code = row.bestRound[static_cast<size_t>(k)];
        t[static_cast<size_t>(kFirstRoundColumn + k)] =
            code == 0 ? Text::Verbatim(kNotPlayed) : Text(RoundResultName(code));
    }
    return t;
}

uint8_t BestRound(const SaveData& s, int season, int k) {
    // Each season begins 48 weeks after the last: season 3 begins at kFirstWeek + 96.
    const int first = kFirstWeek + (season - 1) * kWeeksPerSeason;
    uint8_t best = 0;
    // The scan is clipped to weeks 0..kDiaryWeeks-1.
    for (int d = std::max(first, 0); d < first + kWeeksPerSeason && d < kDiaryWeeks; ++d) {
        const uint8_t code = s.DiaryCell(d).Kind;
        // Keeps the highest stage; when two stages are equal, the earlier week's code stays.
        if (IsOfficialResult(code, k) && (best == 0 || StageOf(code) > StageOf(best))) best = code;
    }
    return best;
}

SeasonRow FinishedSeasonRow(const Game& g, const GameData& seasonStart) {
    const SaveData& s = g.Saves;
    const GameData& all = s.Games[kAllCompetitions];
    SeasonRow r;
    r.season = YearOf(CurrentDate(s));
    r.level = s.Level;
    r.money = s.Shikin;
    r.players = CountPlayers(s);
    // A record edited below its last season end's totals counts nothing, not
    // a negative number of matches.
    r.wins = std::max(0, all.Wins - seasonStart.Wins);
    r.losses = std::max(0, all.Lose - seasonStart.Lose);
    r.prize = g.SeasonPrize;
    for (int k = 1; k <= kOfficialCompetitions; ++k)
        r.bestRound[static_cast<size_t>(k - 1)] = BestRound(s, r.season, k);
    return r;
}

void RecordSeason(Game& g, const SeasonRow& row) {
    std::vector<SeasonRow>& rows = g.History.rows;
    // Dropping every row from this season on keeps the rows in rising order. With seasons 1..5 and
    // a new row for 3, the result is 1, 2, 3.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const SeasonRow& r) { return r.season >= row.season; }),
               rows.end());
    rows.push_back(row);
    g.SeasonPrize = 0;
}

bool WriteSeasonHistory(Game& g) {
    // A game that keeps no file has nothing to write and counts as written.
    if (g.History.file.empty()) return true;
    // As in WriteHistoryBeside, a true result from WriteFileAtomically is handled as a failed
    // write.
    if (WriteFileAtomically(g.History.file, HistoryCsv(g.History.rows, g.difficulty))) {
        g.ShowMessage(
            RM_TEXT("season", "年度成績をファイルに書き込めませんでした。\r\n次の年度の終わりに\r\nもう一度書き込みます。"),
            {}, 12);
        return false;
    }
    // The file now holds the rows, so the unreadable notice no longer applies.
    g.History.unreadable = false;
    return true;
}

bool WriteHistoryBeside(const Game& g, const std::filesystem::path& folder) {
    return !WriteFileAtomically(folder / ResultsFileName(g.Saves.TeamName, kHistorySuffix), HistoryCsv(g.History.rows, g.difficulty));
}

std::string HistoryCsv(const std::vector<SeasonRow>& rows, Difficulty d) {
    std::string out(kByteOrderMark);
    auto line = [&out](const HistoryFields& fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            out += fields[i];
        }
        out += kCrLf;
    };
    line(HistoryCsvHeader());
    for (const SeasonRow& r : rows) {
        HistoryFields f = {std::to_string(r.season), std::to_string(r.level),  std::to_string(r.money),
                          std::to_string(r.players), std::to_string(r.wins),   std::to_string(r.losses),
                          std::to_string(r.prize)};
        for (int k = 0; k < kOfficialCompetitions; ++k)
            f[static_cast<size_t>(kFirstRoundColumn + k)] = BestRoundText(r.bestRound[static_cast<size_t>(k)]);
        line(f);
    }
    // The file of a normal game is as it always was.
    if (d != Difficulty::Normal) out += std::string(kDifficultyField) + "," + Japanese(DifficultyName(d)) + kCrLf;
    return out;
}

std::optional<std::vector<SeasonRow>> ParseHistoryCsv(std::string_view bytes) {
    // A mark at the start is dropped; bytes without one read the same.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    std::vector<SeasonRow> rows;
    bool header = false;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line without a newline takes the rest of the bytes and ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto fields = SplitFields(line);
        if (!fields) return std::nullopt;
        if (!header) {
            // The header names the columns; its words are not checked, only
            // that it is a header and not a season.
            if (fields->size() != kHistoryColumns || LooksLikeNumber(fields->front())) return std::nullopt;
            header = true;
            continue;
        }
        // The difficulty's line of a game not at normal says, it is no season.
        if (fields->front() == kDifficultyField) continue;
        const std::optional<SeasonRow> row = ParseRow(*fields);
        // Seasons must rise strictly, so 1, 2, 2 rejects the whole file.
        if (!row || (!rows.empty() && row->season <= rows.back().season)) return std::nullopt;
        rows.push_back(*row);
    }
    // Only blank lines means no header, which fails; a header alone gives an empty history.
    if (!header) return std::nullopt;
    return rows;
}

SeasonHistory ReadSeasonHistory(const std::filesystem::path& file, int season) {
    SeasonHistory h;
    h.file = file;
    // A game in season 1, or one with no file, gets an empty, readable history.
    if (season <= 1 || file.empty()) return h;
    const FileRead read = ReadFileLimited(file, kLargestHistoryFile);
    // A missing file is no error: the history starts empty, not unreadable.
    if (read.status == FileReadStatus::kMissing) return h;
    std::optional<std::vector<SeasonRow>> rows;
    // Any status other than kMissing or kRead leaves rows unset. The history is then unreadable,
    // the same as a file that fails to parse.
    if (read.status == FileReadStatus::kRead) rows = ParseHistoryCsv(read.bytes);
    if (!rows) {
        h.unreadable = true;
        return h;
    }
    // Drops rows from this season on: a game in season 4 keeps seasons 1 to 3.
    for (const SeasonRow& r : *rows)
        if (r.season < season) h.rows.push_back(r);
    return h;
}

int64_t SeasonPrizeFromRecords(const SaveData& s) {
    // Subtracts the total at the last season end from the all-competition total, in 64 bits; a
    // negative difference counts as 0.
    const int64_t paid = int64_t{s.Games[kAllCompetitions].Shokin} - s.Lasts.LastYD[kAllCompetitions].Shokin;
    return std::max<int64_t>(0, paid);
}

void OpenSeasonHistory(Game& g, std::filesystem::path file) {
    g.History = ReadSeasonHistory(file, YearOf(CurrentDate(g.Saves)));
    g.SeasonPrize = SeasonPrizeFromRecords(g.Saves);
}

}  // namespace rm
