// Writes the small starting corpus of the load fuzzer into the folder given:
// empty and short files, an empty record, a played game, settings, and texts
// with bytes CP932 does not have.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/records.h"
#include "core/save_codec.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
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
