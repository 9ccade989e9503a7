/*
 * Runs one whole game per seed across threads and turns the results into text, CSV and statistics.
 * PlaySeeds fills a presized vector, one entry per seed, so the output order never depends on the
 * threads. QuartilesOf is the shared helper behind the summary, the survival table and the plotted
 * bands. The text functions each read only the season lines and bankrupt flag of the games passed
 * in.
 */
#include "tools/sim_seeds.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace rm::sim {

// Workers draw indices from one atomic counter, so each seed is played exactly once and results
// land at index seed-first.
std::vector<SeedGame> PlaySeeds(uint64_t first, uint64_t last, int seasons, int jobs, const GameOptions& base) {
    const size_t n = static_cast<size_t>(last - first) + 1;
    std::vector<SeedGame> games(n);
    // Each worker takes the next seed not yet taken and writes only its own entry.
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each worker keeps taking indices until the counter passes n.
        for (size_t i = next++; i < n; i = next++) {
            GameOptions o = base;
            o.seed = first + i;
            o.seasons = seasons;
            GameRun run = PlayGame(o);
            games[i] = {o.seed, std::move(run.seasons), run.bankrupt};
        }
    };
    // jobs below 1 means one worker, and there are never more workers than seeds.
    const size_t workers = std::clamp<size_t>(static_cast<size_t>(jobs < 1 ? 1 : jobs), 1, n);
    std::vector<std::thread> threads;
    // The calling thread is one of the workers, so only workers-1 threads are started.
    for (size_t w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return games;
}

std::string SeedLineText(const SeedGame& g) {
    // A game with no seasons reports a default SeasonLine; wins and losses are totals over all
    // seasons.
    const SeasonLine last = g.seasons.empty() ? SeasonLine{} : g.seasons.back();
    int wins = 0, losses = 0;
    for (const SeasonLine& l : g.seasons) {
        wins += l.wins;
        losses += l.losses;
    }
    // snprintf cuts a longer line to fit the buffer.
    char buf[160];
    std::snprintf(buf, sizeof buf, "seed %llu: %zu seasons, Lv.%d, money %lld, %d players, %d-%d, bankrupt %s",
                  static_cast<unsigned long long>(g.seed), g.seasons.size(), last.level,
                  static_cast<long long>(last.money), last.players, wins, losses, g.bankrupt ? "yes" : "no");
    return buf;
}

// Takes the list by value and sorts the copy; a quartile sits at q*(n-1) between two sorted
// values, e.g. {1,2,3,4} gives 1.75, 2.5 and 3.25.
Quartiles QuartilesOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        const double pos = q * static_cast<double>(v.size() - 1);
        const size_t lo = static_cast<size_t>(pos);
        // For q = 1 or a single value the upper neighbour is clamped to the last element.
        const size_t hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
    };
    return {at(0.25), at(0.5), at(0.75)};
}

std::string SeedSummaryText(const std::vector<SeedGame>& games) {
    std::vector<double> money, level;
    int bankrupt = 0;
    for (const SeedGame& g : games) {
        bankrupt += g.bankrupt;
        // Bankruptcies count every game, but final money and level come only from games with at
        // least one season.
        if (g.seasons.empty()) continue;
        money.push_back(static_cast<double>(g.seasons.back().money));
        level.push_back(g.seasons.back().level);
    }
    const Quartiles m = QuartilesOf(money), l = QuartilesOf(level);
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "games: %zu, bankrupt: %d (%.1f%%)\n"
                  "final money: median %.0f, quartiles %.0f .. %.0f\n"
                  "final level: median %.1f, quartiles %.1f .. %.1f\n",
                  games.size(), bankrupt, games.empty() ? 0.0 : 100.0 * bankrupt / static_cast<double>(games.size()),
                  m.median, m.q1, m.q3, l.median, l.q1, l.q3);
    return buf;
}

Survival SurvivalOf(const std::vector<SeedGame>& games, int seasons) {
    Survival s;
    s.games = games.size();
    std::vector<double> survived;
    for (const SeedGame& g : games) {
        survived.push_back(static_cast<double>(g.seasons.size()));
        // Starting at 1 means a game with no seasons counts as a Lv.1 game.
        int highest = 1;
        for (const SeasonLine& l : g.seasons) highest = std::max(highest, l.level);
        // Index 0 of the six-slot array is never used; levels outside 1..5 fall into the nearest
        // end.
        s.highestLevel[static_cast<size_t>(std::clamp(highest, 1, 5))] += 1;
        s.reachedLevel5 += highest >= 5;
        // A bankrupt game never counts as reaching the end, even after the full number of seasons.
        s.reachedEnd += !g.bankrupt && static_cast<int>(g.seasons.size()) >= seasons;
    }
    if (!survived.empty()) {
        s.min = *std::min_element(survived.begin(), survived.end());
        s.max = *std::max_element(survived.begin(), survived.end());
    }
    s.seasons = QuartilesOf(survived);
    return s;
}

std::string SurvivalTableText(const Survival& s, int seasons) {
    // With no games the divisor is 1, so both percentages print as 0.
    const double n = s.games == 0 ? 1.0 : static_cast<double>(s.games);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "seasons survived: min %.0f, quartiles %.1f / %.1f / %.1f, max %.0f\n"
                  "highest level: Lv.1 %d, Lv.2 %d, Lv.3 %d, Lv.4 %d, Lv.5 %d\n"
                  "reached Lv.5: %d (%.1f%%)\n"
                  "played all %d seasons: %d (%.1f%%)\n",
                  s.min, s.seasons.q1, s.seasons.median, s.seasons.q3, s.max, s.highestLevel[1], s.highestLevel[2],
                  s.highestLevel[3], s.highestLevel[4], s.highestLevel[5], s.reachedLevel5, 100.0 * s.reachedLevel5 / n,
                  seasons, s.reachedEnd, 100.0 * s.reachedEnd / n);
    return buf;
}

std::string MoneyBySeasonText(const SeedGame& g) {
    std::string text = "seed " + std::to_string(g.seed) + ": season level money\n";
    char buf[96];
    for (const SeasonLine& l : g.seasons) {
        // Columns are season, level and money, right-aligned in widths 6, 5 and 12.
        std::snprintf(buf, sizeof buf, "%6d %5d %12lld\n", l.season, l.level, static_cast<long long>(l.money));
        text += buf;
    }
    if (g.bankrupt) text += "bankrupt\n";
    return text;
}

std::string SeasonsCsv(const std::vector<SeedGame>& games) {
    // One row per season per game, in the order of `games`; all fields are numbers, so nothing
    // needs quoting.
    std::string csv = "seed,season,level,money,players,wins,losses,prize\n";
    char buf[160];
    for (const SeedGame& g : games)
        for (const SeasonLine& l : g.seasons) {
            std::snprintf(buf, sizeof buf, "%llu,%d,%d,%lld,%d,%d,%d,%lld\n", static_cast<unsigned long long>(g.seed),
                          l.season, l.level, static_cast<long long>(l.money), l.players, l.wins, l.losses,
                          static_cast<long long>(l.prize));
            csv += buf;
        }
    return csv;
}

}  // namespace rm::sim
