// The writers and the reader of bench/kill_saves.sh, which kills writers in
// the middle of their saves and counts what a reader ever sees broken.
//   save_torture write DIR ID   saves slot 0 and the settings until killed
//   save_torture read DIR       reads them until SIGTERM, then prints its counts
//   save_torture check DIR      one read of every file; exit 1 when one is broken
//   save_torture clean DIR      removes a killed run's temporaries, prints how many
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/save_codec.h"
#include "core/save_files.h"
#include "game/new_game.h"
#include "game/save_check.h"

namespace {

constexpr int kWriters = 2;
constexpr int kRecordsPerWriter = 4;

// Names of different lengths, so that a file cut short or two records mixed
// would not pass for a whole one.
std::string TeamName(int writer, int k) {
    std::string name = "書き手" + std::to_string(writer) + "-";
    for (int i = 0; i <= k * 3; ++i) name += "部";
    return name;
}

rm::SaveData Record(int writer, int k) {
    rm::SilentScreen quiet;
    rm::Game g(quiet, static_cast<uint64_t>(writer * 100 + k + 1));
    rm::NewGame(g);
    g.Saves.TeamName = TeamName(writer, k);
    g.Saves.YourName = "監督";
    return g.Saves;
}

rm::SystemData Settings(int writer, int k) {
    rm::SystemData s;
    s.GameSpeed = static_cast<int16_t>(writer * 10 + k);
    s.ChangeNum = TeamName(writer, k);
    return s;
}

// Every record a writer may have left, by its team name (or settings tag).
struct Known {
    std::map<std::string, std::string> slots, settings;
    Known() {
        for (int w = 0; w < kWriters; ++w)
            for (int k = 0; k < kRecordsPerWriter; ++k) {
                slots[TeamName(w, k)] = rm::EncodeSave(Record(w, k));
                settings[TeamName(w, k)] = rm::EncodeSettings(Settings(w, k));
            }
    }
};

bool StartsWith(const std::string& bytes, const std::string& record) {
    return bytes.size() >= record.size() && bytes.compare(0, record.size(), record) == 0;
}

// A slot is whole when it is one of the records written, laid over older bytes.
bool SlotWhole(const Known& known, const std::filesystem::path& path, bool mayBeMissing) {
    const rm::FileRead r = rm::ReadFileLimited(path, rm::kLargestDataFile);
    if (r.status == rm::FileReadStatus::kMissing) return mayBeMissing;
    if (r.status != rm::FileReadStatus::kRead) return false;
    const rm::SaveData s = rm::DecodeSave(r.bytes);
    auto it = known.slots.find(s.TeamName);
    return it != known.slots.end() && StartsWith(r.bytes, it->second) && rm::IsPlayable(s);
}

bool SettingsWhole(const Known& known, const std::filesystem::path& path) {
    const rm::FileRead r = rm::ReadFileLimited(path, rm::kLargestDataFile);
    if (r.status != rm::FileReadStatus::kRead) return false;
    auto it = known.settings.find(rm::DecodeSettings(r.bytes).ChangeNum);
    return it != known.settings.end() && StartsWith(r.bytes, it->second);
}

volatile std::sig_atomic_t stop = 0;

int Write(const rm::SaveFiles& files, int writer) {
    const rm::SaveData records[kRecordsPerWriter] = {Record(writer, 0), Record(writer, 1), Record(writer, 2),
                                                    Record(writer, 3)};
    for (unsigned i = 0;; ++i) {
        files.WriteSlot(0, records[i % kRecordsPerWriter]);
        files.WriteSettings(Settings(writer, static_cast<int>(i % kRecordsPerWriter)));
    }
}

int Read(const rm::SaveFiles& files) {
    std::signal(SIGTERM, [](int) { stop = 1; });
    const Known known;
    long reads = 0, brokenSlot = 0, brokenBackup = 0, brokenSettings = 0;
    while (!stop) {
        ++reads;
        brokenSlot += !SlotWhole(known, files.SlotPath(0), false);
        brokenBackup += !SlotWhole(known, files.BackupPath(0), true);
        brokenSettings += !SettingsWhole(known, files.SettingsPath());
    }
    std::printf("reads %ld broken-slots %ld broken-backups %ld broken-settings %ld\n", reads, brokenSlot,
                brokenBackup, brokenSettings);
    return 0;
}

int Check(const rm::SaveFiles& files) {
    const Known known;
    const bool whole = SlotWhole(known, files.SlotPath(0), false) && SlotWhole(known, files.BackupPath(0), true) &&
                       SettingsWhole(known, files.SettingsPath());
    std::printf("%s\n", whole ? "whole" : "broken");
    return whole ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 2 ? argv[1] : "";
    const rm::SaveFiles files(argc > 2 ? argv[2] : "", rm::IsPlayable);
    if (command == "write" && argc == 4) return Write(files, std::atoi(argv[3]) % kWriters);
    if (command == "read") return Read(files);
    if (command == "check") return Check(files);
    if (command == "clean") {
        std::printf("%d\n", files.RemoveStrayTemporaries());
        return 0;
    }
    std::fprintf(stderr, "usage: save_torture write DIR ID | read DIR | check DIR | clean DIR\n");
    return 2;
}
