#include <benchmark/benchmark.h>

#include <memory>

#include "bench_games.h"
#include "game/rules_wiring.h"
#include "matches/match_day.h"
#include "matches/match_engine.h"

namespace {

// A whole match, tick by tick, with no window: set-up, every tick, the result.
void BM_WholeMatchHeadless(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = rm::bench::EvenMatch(screen);
    int64_t ticks = 0;
    for (auto _ : state) {
        rm::MatchState m;
        ticks += rm::PlayMatchHeadless(*g, m);
        benchmark::DoNotOptimize(m.Sides[0].BoutGames);
    }
    state.counters["ticks/match"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeMatchHeadless)->Unit(benchmark::kMicrosecond);

// One engine step with the empty view: the engine's share of a window's tick.
void BM_MatchTick(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = rm::bench::EvenMatch(screen);
    rm::MatchState m;
    rm::StartMatchDay(*g, m);
    for (auto _ : state) rm::bench::TickOrStartAgain(state, *g, m);
}
BENCHMARK(BM_MatchTick);

}  // namespace
