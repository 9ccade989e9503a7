/*
 * Plays many matches of one fixed line-up, each match from its own seed, and counts what happens
 * in them. MatchGame builds a fresh game whose record holds five identical regulars and the match
 * code on the match week. PlayMatches ticks each match through the engine and tallies bouts,
 * scores and tick counts per match. CountingView is hooked in as the display and counts points,
 * aces, double faults and games from the calls and scores the engine shows. MatchStatsJson turns
 * the shared MatchStats totals into rounded means and fractions.
 */
#include "tools/sim_match_stats.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "matches/match_codes.h"
#include "matches/match_engine.h"
#include "matches/match_scoring.h"
#include "matches/match_state.h"

namespace rm::sim {

namespace {

// Far beyond any match; a run never hangs, whatever the draws.
constexpr int32_t kTickLimit = 10000000;
constexpr int16_t kMatchWeek = 300;

// Watches the engine through the display interface: the call at the end of
// every point tells how it ended, the points and games shown tell the rest.
class CountingView : public MatchView {
public:
    // Every view of a run writes into the same MatchStats, so the counts add up across matches.
    explicit CountingView(MatchStats& st) : st_(st) {}
    // Calls shown before this are ignored, since ShowCall needs the state to know the shot kind;
    // PlayMatches calls it only after StartMatchDay.
    void Watch(const MatchState& m) { m_ = &m; }

    void ShowCall(const Text& text) override {
        if (!m_) return;
        const int kind = m_->ShotKind;
        // The call of a point's end names the shot it ended on; "勝利" and
        // "敗北" close a bout, and a first-serve fault is no point.
        if (!(text == ShotCallText(kind)) || kind == kFault) return;
        // A first or second serve in that ends the point is counted as an ace here.
        ++pointsInGame_;
        ++st_.points;
        if (kind == kFirstServeIn || kind == kSecondServeIn) ++st_.aces;
        if (kind == kDoubleFault) ++st_.doubleFaults;
    }
    void ShowPoints(const MatchState& m) override {
        // Only side 0's points are checked for deuce; the flag stays set until the game closes.
        if (m.Sides[0].Points == kDeuce) deuce_ = true;
        NoteGames(m);
    }
    void ShowGames(const MatchState& m) override { NoteGames(m); }

private:
    // Sums both sides' games over bouts 1..kBouts; any rise, of one game or more, closes exactly
    // one game and hands it the points and deuce flag gathered since the last one.
    void NoteGames(const MatchState& m) {
        int games = 0;
        for (const MatchSide& side : m.Sides)
            for (int b = 1; b <= kBouts; ++b) games += side.BoutGames[static_cast<size_t>(b)];
        if (games <= games_) return;
        games_ = games;
        ++st_.completedGames;
        st_.pointsInCompletedGames += pointsInGame_;
        st_.deuceGames += deuce_;
        pointsInGame_ = 0;
        deuce_ = false;
    }

    MatchStats& st_;
    const MatchState* m_ = nullptr;
    int games_ = 0;
    int pointsInGame_ = 0;
    bool deuce_ = false;
};

// Each match k gets a new game seeded by MatchSeed, so a match never depends on the ones before
// it.
std::unique_ptr<Game> MatchGame(Screen& screen, const MatchStatsOptions& o, int k) {
    auto g = std::make_unique<Game>(screen, MatchSeed(o.seed, k));
    SaveData& s = g->Saves;
    s.TeamName = "シム";
    s.Level = 1;
    for (int i = 0; i < 5; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 1)};
        // Strength is set to 200 in both Point and Skill; the other abilities all take the
        // option's level.
        p.Point[kStrength] = p.Skill[kStrength] = 200;
        for (int a = kFirstAbility; a <= kLastAbility; ++a) p.Point[a] = static_cast<int16_t>(o.level);
        p.Point[kPosition] = static_cast<int16_t>(o.position);
        p.Point[kTalent] = 0;
        // Trouble is 3 for every regular when `injured` is set, else 0.
        p.Trouble = o.injured ? 3 : 0;
        p.Regular = static_cast<uint8_t>(i + 1);
    }
    s.Wilds.DateData = kMatchWeek;
    // The code is stored as a uint8_t on the same week the date is set to.
    s.DiaryCell(kMatchWeek).Kind = static_cast<uint8_t>(o.code);
    return g;
}

}  // namespace

// The 0..255 bound matches the uint8_t the code is stored in by MatchGame; within it, only codes
// with a next step after a win count.
bool IsPlayableCode(int code) { return code >= 0 && code <= 255 && NextAfterWin(code) != AfterWin::None; }

uint64_t MatchSeed(uint64_t seed, int k) {
    // splitmix64 of the pair: neighbouring seeds and matches share nothing.
    uint64_t z = seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(k) + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// For each match the tick count is the tick at which MatchDecided first held, or all ticks played
// when it never did before the loop ended.
MatchStats PlayMatches(const MatchStatsOptions& o) {
    MatchStats st;
    SilentScreen screen;
    std::vector<double> ticks;
    // A negative count reserves nothing and the loop below does not run.
    ticks.reserve(static_cast<size_t>(o.count > 0 ? o.count : 0));
    for (int k = 0; k < o.count; ++k) {
        auto g = MatchGame(screen, o, k);
        CountingView view(st);
        MatchState m(view);
        StartMatchDay(*g, m);
        view.Watch(m);
        int32_t played = 0, decidedAt = -1;
        while (!m.closed && played < kTickLimit) {
            // Once the quick-result bout is reached with the match still open, the rest is decided
            // at once; decidedAt then stays -1, so the ticks played so far are recorded.
            if (o.quickAt > 0 && m.CurrentBout >= o.quickAt && !MatchDecided(m)) {
                DecideRemainingBouts(*g, m);
                break;
            }
            MatchTick(*g, m);
            ++played;
            if (decidedAt < 0 && MatchDecided(m)) decidedAt = played;
        }
        // A match that hit kTickLimit is finished the same way, so every match adds its bouts.
        if (!m.closed) DecideRemainingBouts(*g, m);
        ticks.push_back(decidedAt >= 0 ? decidedAt : played);

        const int won = BoutsWon(m, 0), lost = BoutsWon(m, 1);
        ++st.matches;
        st.wins += won >= kWinningCount;
        st.boutsWon += won;
        st.boutsDecided += won + lost;
        // Keys are "won-lost", e.g. 3 bouts won and 1 lost gives "3-1".
        st.scores[std::to_string(won) + "-" + std::to_string(lost)] += 1;
    }
    if (!ticks.empty()) {
        double sum = 0;
        for (double t : ticks) sum += t;
        st.ticksMean = sum / static_cast<double>(ticks.size());
        double sq = 0;
        for (double t : ticks) sq += (t - st.ticksMean) * (t - st.ticksMean);
        // Sample standard deviation with n-1: ticks 10, 20, 30 give mean 20, squares 200, sd
        // sqrt(100) = 10; a single match gives 0.
        st.ticksSd = ticks.size() > 1 ? std::sqrt(sq / static_cast<double>(ticks.size() - 1)) : 0.0;
    }
    return st;
}

std::string MatchStatsJson(const MatchStats& st) {
    // A zero denominator, such as no matches or no completed games, gives 0 instead of a division
    // by zero.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    // Four decimals: enough for a balance table, and the same text on every machine.
    auto r4 = [](double v) { return std::round(v * 10000.0) / 10000.0; };
    // ordered_json keeps the keys in the order they are set here.
    nlohmann::ordered_json j;
    j["matches"] = st.matches;
    j["win_fraction"] = r4(ratio(st.wins, st.matches));
    j["ticks_mean"] = r4(st.ticksMean);
    j["ticks_sd"] = r4(st.ticksSd);
    j["points_per_game_mean"] = r4(ratio(static_cast<double>(st.pointsInCompletedGames), static_cast<double>(st.completedGames)));
    j["deuce_game_fraction"] = r4(ratio(static_cast<double>(st.deuceGames), static_cast<double>(st.completedGames)));
    j["aces_mean"] = r4(ratio(static_cast<double>(st.aces), st.matches));
    j["ace_fraction"] = r4(ratio(static_cast<double>(st.aces), static_cast<double>(st.points)));
    j["double_faults_mean"] = r4(ratio(static_cast<double>(st.doubleFaults), st.matches));
    j["bout_win_fraction"] = r4(ratio(static_cast<double>(st.boutsWon), static_cast<double>(st.boutsDecided)));
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    // The scores come out in std::map's string order, so "10-2" would sort before "2-1".
    for (const auto& [score, n] : st.scores) scores[score] = n;
    j["match_scores"] = scores;
    // Indented by two spaces.
    return j.dump(2);
}

}  // namespace rm::sim
