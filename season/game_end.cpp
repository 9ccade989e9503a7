#include "season/game_end.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/cp932.h"
#include "core/money.h"
#include "core/file_io.h"
#include "season/season_history.h"

namespace rm {

namespace {

// Room for the suffix and a temporary ending within the usual 255-byte limit
// on a file name.
constexpr size_t kLongestStem = 200;

// Length of the UTF-8 sequence that starts at s[i], or 0 when the bytes there
// are not one.
size_t SequenceLength(const std::string& s, size_t i, char32_t& cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t len;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool UnsafeInName(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    switch (cp) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|': return true;
        default: return false;
    }
}

// Where the results went: the whole folder (with a trailing "/") and the
// file's name on lines of their own, so a long folder cannot push the name
// out of the message; the history's name below it when it went there too.
// The files keep their Japanese names in every language: they are named so.
Text ResultsWrittenText(const std::filesystem::path& folder, const std::string& teamName, bool history) {
    std::error_code e;
    std::filesystem::path whole = std::filesystem::absolute(folder, e);
    if (e) whole = folder;
    std::string place = whole.lexically_normal().string();
    if (place.empty() || place.back() != '/') place += '/';
    if (!history)
        return Text(RM_TEXT("season", "クリア成績を次のファイルに書き出しました。\r\n%1\r\n%2"), Verbatim{place},
                    Verbatim{ResultsFileName(teamName)});
    return Text(RM_TEXT("season", "クリア成績と年度成績を次のファイルに書き出しました。\r\n%1\r\n%2\r\n%3"),
                Verbatim{place}, Verbatim{ResultsFileName(teamName)},
                Verbatim{ResultsFileName(teamName, kHistorySuffix)});
}

}  // namespace

std::string ResultCode(const SaveData& s) {
    const GameData& all = s.Games[kAllCompetitions];
    const long long h = std::llabs(static_cast<long long>(all.Wins) + s.Shikin - all.Lose);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", h);
    return buf;
}

Text ResultsText(const SaveData& s, Difficulty d) {
    const GameData& all = s.Games[kAllCompetitions];
    const Text designed(RM_TEXT("season",
                                "チーム名 %1     監督名 %2\r\n資金　%3\r\n通算試合成績　%4勝 %5敗\r\nパスワード　%6"),
                        Verbatim{s.TeamName}, Verbatim{s.YourName}, Money{s.Shikin}, all.Wins, all.Lose,
                        Verbatim{ResultCode(s)});
    if (d == Difficulty::Normal) return designed;
    return Text(RM_TEXT("season", "%1\r\n難易度　%2"), designed, DifficultyName(d));
}

std::string ResultsFileName(const std::string& teamName, std::string_view suffix) {
    std::string stem;
    for (size_t i = 0; i < teamName.size();) {
        char32_t cp = 0;
        const size_t len = SequenceLength(teamName, i, cp);
        if (len == 0 || UnsafeInName(cp)) {
            if (stem.size() + 1 > kLongestStem) break;
            stem += '_';
            i += len == 0 ? 1 : len;
            continue;
        }
        if (stem.size() + len > kLongestStem) break;
        stem.append(teamName, i, len);
        i += len;
    }
    // "." and ".." are folders, and a leading dot hides the file: no dot may
    // start the name or stand next to another.
    for (size_t i = 0; i < stem.size();) {
        if (stem[i] != '.') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < stem.size() && stem[end] == '.') ++end;
        if (i == 0 || end - i >= 2) stem.replace(i, end - i, end - i, '_');
        i = end;
    }
    return stem + std::string(suffix);
}

bool WriteResultsFile(const SaveData& s, Difficulty d, const std::filesystem::path& folder) {
    // A record: Japanese in every language, as it always was.
    const std::string bytes = Utf8ToCp932Lossy(Japanese(ResultsText(s, d)) + kCrLf);
    return !WriteFileAtomically(folder / ResultsFileName(s.TeamName), bytes);
}

void GameEnd(Game& g, const std::filesystem::path& resultsFolder) {
    SaveData& s = g.Saves;
    const TextKey farewell = RM_TEXT("season", "お疲れ様。");
    g.ShowMessage(RM_TEXT("season", "監督お疲れ様でした。\r\nRallymoorご利用ありがとうございます。"), farewell, 12);
    if (resultsFolder.empty()) {
        // Nowhere to write: a run without a data folder.
        s.TeamName.clear();
        return;
    }
    const bool results = WriteResultsFile(s, g.difficulty, resultsFolder);
    const bool history = WriteHistoryBeside(g, resultsFolder);
    if (results) {
        // In an install the folder is a hidden one the player would not look in.
        g.ShowMessage(ResultsWrittenText(resultsFolder, s.TeamName, history), RM_TEXT("season", "クリア成績"), 12);
    } else {
        g.ShowMessage(
            Text(RM_TEXT("season", "クリア成績のファイルを書き込めませんでした。\r\n成績は次のとおりです。\r\n\r\n%1"),
                 ResultsText(s, g.difficulty)),
            farewell, 12);
    }
    if (!history) g.ShowMessage(RM_TEXT("season", "年度成績のファイルを書き込めませんでした。"), farewell, 12);
    s.TeamName.clear();
}

}  // namespace rm
