#include <benchmark/benchmark.h>

#include <memory>

#include "matches/match_day.h"
#include "matches/match_engine.h"

namespace {

// A team about as strong as the Lv.3 practice opponents: the long, even matches.
std::unique_ptr<rm::Game> EvenMatch(rm::Screen& screen) {
    auto g = std::make_unique<rm::Game>(screen, 42);
    rm::SaveData& s = g->Saves;
    for (int i = 0; i < 6; ++i) {
        rm::TennisPlayer& p = s.Players[i];
        p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 1)};
        for (int j = rm::kFirstAbility; j <= rm::kLastAbility; ++j) p.Point[j] = 140;
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
    }
    s.Level = 1;
    s.Wilds.DateData = 300;
    s.DiaryCell(300).Kind = 3;  // a practice code: a won match leaves it in place
    return g;
}

// A whole match, tick by tick, with no window: set-up, every tick, the result.
void BM_WholeMatchHeadless(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = EvenMatch(screen);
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
    auto g = EvenMatch(screen);
    rm::MatchState m;
    rm::StartMatchDay(*g, m);
    for (auto _ : state) {
        if (m.closed) {
            state.PauseTiming();
            rm::StartMatchDay(*g, m);
            state.ResumeTiming();
        }
        rm::MatchTick(*g, m);
    }
}
BENCHMARK(BM_MatchTick);

}  // namespace
