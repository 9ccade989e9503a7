#include <benchmark/benchmark.h>

#include <memory>

#include "core/calendar.h"
#include "game/new_game.h"
#include "season/evening.h"
#include "season/month_end.h"
#include "season/year_end.h"

namespace {

// A full team of twenty, a coach, two sponsors and every kind of plot: the
// most a month or a year end has to go through.
std::unique_ptr<rm::Game> FullClub(rm::Screen& screen) {
    auto g = std::make_unique<rm::Game>(screen, 42);
    rm::NewGame(*g);
    rm::SaveData& s = g->Saves;
    s.TeamName = "ベンチ";
    for (int i = 6; i < rm::kMaxPlayers; ++i) s.Players[i] = s.Players[i % 6];
    for (int i = 0; i < rm::kMaxPlayers; ++i) s.Players[i].Age = -45;  // every player ages
    s.Coaches[5].Elects = rm::kTrue;
    s.Sponsors[1].Agreed = s.Sponsors[4].Agreed = rm::kTrue;
    s.Wilds.Tenant[0] = rm::kTennisSchool;
    const int16_t kinds[] = {rm::kOutdoorCourt, rm::kLitOutdoorCourt, rm::kIndoorCourt, rm::kTrainingRoom};
    for (int i = 0; i < 4; ++i) s.CoatData[i] = {kinds[i], rm::kNewCondition};
    s.Wilds.DateData = 60;  // March week 4 of season 1
    return g;
}

void BM_MonthEnd(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = FullClub(screen);
    const auto players = g->Saves.Players;
    for (auto _ : state) {
        g->Saves.Players = players;
        g->Saves.Shikin = 100000;
        rm::MonthEnd(*g);
        benchmark::DoNotOptimize(g->Saves.Lasts.LastM);
    }
}
BENCHMARK(BM_MonthEnd);

void BM_YearEnd(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = FullClub(screen);
    const auto players = g->Saves.Players;
    for (auto _ : state) {
        g->Saves.Players = players;
        g->Saves.Shikin = 100000;
        rm::YearEnd(*g, {});
        benchmark::DoNotOptimize(g->Saves.Lasts.LastY);
    }
}
BENCHMARK(BM_YearEnd);

// One evening of the same club: twenty players practising, four plots wearing.
void BM_Evening(benchmark::State& state) {
    rm::SilentScreen screen;
    auto g = FullClub(screen);
    const auto players = g->Saves.Players;
    const auto plots = g->Saves.CoatData;
    for (auto _ : state) {
        g->Saves.Players = players;
        g->Saves.CoatData = plots;
        rm::EveningProcessing(*g);
        benchmark::DoNotOptimize(g->Saves.Wilds.CoachPoint);
    }
}
BENCHMARK(BM_Evening);

}  // namespace
