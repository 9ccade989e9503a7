// Writes the small starting corpora of the fuzzers and the JSON fuzzer's
// dictionary:
//   make_seeds SAVES JSON DICT
// SAVES, for the load fuzzer: empty and short files, an empty record, a
// played game, settings, and texts with bytes CP932 does not have. JSON, for
// the JSON import: small records as pack reads them, a whole game and the
// settings as dump prints them. DICT: JSON's own tokens and every field name.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "core/records.h"
#include "core/save_codec.h"
#include "tools/save_json.h"

namespace {

void Write(const std::string& dir, const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

rm::SaveData PlayedGame() {
    rm::SaveData s;
    s.TeamName = "テニス部";
    s.YourName = "監督";
    s.Shikin = s.Lasts.LastY = s.Lasts.LastM = 3000;
    s.Level = 1;
    for (int i = 0; i < 6; ++i) {
        rm::TennisPlayer& p = s.Players[i];
        p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 10)};
        p.Point = {200, 100, 90, 80, 70, 60, 50, static_cast<int16_t>(i % 2), 40};
        p.Skill[0] = 200;
        p.Age = static_cast<int16_t>(-20 - i);
        p.PaySlary = 300 + i;
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
    }
    const int ability[] = {0, 30, 60, 80, 100, 125, 145, 170, 200, 230, 252};
    const int salary[] = {0, 450, 800, 1000, 3000, 5000, 8000, 10000, 15000, 30000, 100000};
    for (int i = 1; i <= 10; ++i) {
        s.Coaches[i].NameNum = {static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
        s.Coaches[i].Point[1] = static_cast<int16_t>(ability[i]);
        s.Coaches[i].PaySlary = salary[i];
    }
    s.Coaches[3].Elects = rm::kTrue;
    for (auto& plot : s.CoatData) plot = {8, 1000};
    s.CoatData[5].CoatKind = 6;
    s.CoatData[2] = {1, 870};
    s.CoatData[4] = {11, 35};
    s.Games[1].Matchble = s.Games[1].Always = rm::kTrue;
    for (int d = 57; d <= 4800; d += 48) s.DiaryCell(d).Kind = 10;
    for (int d = 36; d <= 4800; d += 48) s.DiaryCell(d).Kind = 15;
    s.DiaryCell(14) = {3, 5};
    s.Wilds.DateData = 14;
    s.Wilds.TimesDate = 6;
    s.CommentData[0] = "山田(3)　";
    return s;
}

void CollectKeys(const rm::Json& j, std::set<std::string>& keys) {
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) {
            keys.insert(it.key());
            CollectKeys(*it, keys);
        }
    else if (j.is_array())
        for (const rm::Json& e : j) CollectKeys(e, keys);
}

// A dictionary entry: the text in quotes, with quotes and backslashes escaped.
std::string Entry(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"\n";
}

void WriteJsonSeeds(const std::string& dir, const std::string& dictFile) {
    const rm::SaveData game = PlayedGame();
    Write(dir, "game.json", rm::FormatJson(rm::SaveToJson(game)));
    Write(dir, "settings.json", rm::FormatJson(rm::SettingsToJson(rm::SystemData{})));
    Write(dir, "empty.json", "{}");
    Write(dir, "names.json", R"({"TeamName": "テニス部", "YourName": "監督", "Shikin": 3000, "Level": 1})");
    Write(dir, "player.json",
          R"({"Players": [{"NameNum": [1, 10], "Point": [200, 100, 90, 80, 70, 60, 50, 1, 40], "Age": -20}]})");
    Write(dir, "diary.json", R"({"Diary": [{"week": 14, "column": 0, "Kind": 3, "Activates": 5}]})");
    Write(dir, "window.json", R"({"Versions": "0x3f91eb85", "FormPosition": [[9000, 120], [0, 0]]})");
    Write(dir, "comment.json", R"({"CommentData": ["山田(3)　", "①"]})");

    std::set<std::string> keys;
    CollectKeys(rm::SaveToJson(game), keys);
    CollectKeys(rm::SettingsToJson(rm::SystemData{}), keys);
    std::string dict;
    for (const char* token : {"{", "}", "[", "]", ":", ",", "\"", "true", "false", "null", "-", "0x", "1e400",
                              "\\u", "\\ud83d", "65535", "2147483648", "-32769", "\"0x7f800000\""})
        dict += Entry(token);
    for (const std::string& k : keys) dict += Entry("\"" + k + "\"");
    std::ofstream(dictFile, std::ios::binary) << dict;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_seeds SAVES JSON DICT\n");
        return 2;
    }
    const std::string dir = argv[1];
    WriteJsonSeeds(argv[2], argv[3]);
    Write(dir, "empty", "");
    Write(dir, "short", std::string("\0\0\x05\0ab", 6));
    Write(dir, "empty_record", rm::EncodeSave(rm::SaveData{}));
    const std::string game = rm::EncodeSave(PlayedGame());
    Write(dir, "played_game", game);
    Write(dir, "played_game_cut", game.substr(0, game.size() / 2));
    // The team name's bytes made invalid: a lone lead byte and an unused one.
    std::string bad = game;
    bad[4] = '\x82';
    bad[5] = '\xFF';
    Write(dir, "bad_text", bad);
    rm::SystemData settings;
    settings.Versions = 1.14f;
    settings.GameSpeed = 20;
    settings.FormPosition[0][30] = 9000;
    settings.ChangeNum = "Vexo";
    Write(dir, "settings", rm::EncodeSettings(settings));
    return 0;
}
