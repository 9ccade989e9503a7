/*
 * Times two paths with no window: hourly steps of a new game with every connected rule, and a save
 * encoded to bytes and decoded back.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "core/calendar.h"
#include "core/save_codec.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "season/clock.h"

namespace {

// One game week of hourly steps with every connected rule, no windows.
void BM_GameWeek(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = std::make_unique<rm::Game>(rm::MakeGame(screen, 99));
    rm::NewGame(*g);
    g->Saves.TeamName = "ベンチ";
    rm::ClockState clock;
    for (auto _ : state) {
        for (int h = 0; h < 24; ++h) rm::HourlyStep(*g, clock);
        // Once the date passes 4700 it is sent back to kFirstWeek, so a long run keeps stepping
        // within the same range of dates.
        if (g->Saves.Wilds.DateData > 4700) g->Saves.Wilds.DateData = rm::kFirstWeek;
    }
}
BENCHMARK(BM_GameWeek);

void BM_SaveRoundTrip(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = std::make_unique<rm::Game>(rm::MakeGame(screen, 5));
    rm::NewGame(*g);
    g->Saves.TeamName = "ベンチ";
    for (auto _ : state) {
        auto bytes = rm::EncodeSave(g->Saves);
        auto back = rm::DecodeSave(bytes);
        // Using a decoded field keeps the decode from being optimised away.
        benchmark::DoNotOptimize(back.Shikin);
    }
}
BENCHMARK(BM_SaveRoundTrip);

}  // namespace
