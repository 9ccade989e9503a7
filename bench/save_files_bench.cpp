#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/save_files.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"

namespace {

// A slot as the game writes it when the main window closes and reads it at
// the title: the crash-safe write (temporary, flush, rename, backup) and the
// whole read and decode.
struct SlotFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "rallymoor_slot_bench";
    rm::SaveFiles files{dir};
    rm::SilentScreen screen;
    std::unique_ptr<rm::Game> g = std::make_unique<rm::Game>(rm::MakeGame(screen, 5));
    SlotFolder() {
        std::filesystem::remove_all(dir);
        files.EnsureFiles();
        rm::NewGame(*g);
        g->Saves.TeamName = "ベンチ";
        g->Saves.YourName = "監督";
    }
    ~SlotFolder() { std::filesystem::remove_all(dir); }
};

void BM_SaveSlot(benchmark::State& state) {
    SlotFolder f;
    for (auto _ : state) benchmark::DoNotOptimize(f.files.WriteSlot(1, f.g->Saves));
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMicrosecond);

void BM_LoadSlot(benchmark::State& state) {
    SlotFolder f;
    f.files.WriteSlot(1, f.g->Saves);
    for (auto _ : state) {
        rm::SlotFile slot = f.files.ReadSlotFile(1);
        benchmark::DoNotOptimize(slot.record.Shikin);
    }
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
