// The games the benchmarks measure, built one way for every benchmark.
#pragma once

#include <cstdint>
#include <memory>

#include "core/record_codes.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "matches/match_engine.h"

namespace rm::bench {

// A new game with every hook connected, its team and manager named.
inline std::unique_ptr<Game> MeasuredNewGame(Screen& screen, uint64_t seed) {
    auto game = std::make_unique<Game>(MakeGame(screen, seed));
    NewGame(*game);
    game->Saves.TeamName = "計測";
    game->Saves.YourName = "監督";
    return game;
}

// A team about as strong as the Lv.3 practice opponents: the long, even
// matches. The practice code stays in its cell when the match is won, so the
// day can be played again.
inline std::unique_ptr<Game> EvenMatch(Screen& screen) {
    auto g = std::make_unique<Game>(MakeGame(screen, 42));
    SaveData& s = g->Saves;
    for (int i = 0; i < 6; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 1)};
        for (int j = kFirstAbility; j <= kLastAbility; ++j) p.Point[static_cast<size_t>(j)] = 140;
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
    }
    s.Level = 1;
    s.Wilds.DateData = 300;
    s.DiaryCell(300).Kind = 3;
    return g;
}

// One engine step; a match day that has closed starts again outside the
// timing. State is the benchmark's state.
template <class State>
void TickOrStartAgain(State& state, Game& g, MatchState& m) {
    if (m.closed) {
        state.PauseTiming();
        StartMatchDay(g, m);
        state.ResumeTiming();
    }
    MatchTick(g, m);
}

}  // namespace rm::bench
