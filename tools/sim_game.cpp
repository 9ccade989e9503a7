/*
 * Plays a whole simulated game under the built-in manager and checks the record's invariants along
 * the way. PlayGame builds the game on the heap around a Manager, starts and introduces a new
 * game, applies any adjustment, then runs week by week. Each week runs the optional check, the
 * manager's morning, and the game's hourly steps until the next morning or the end of the team.
 * Season results are read straight from the game's history rows, so the report and the history
 * match. InvariantProblem is one check that can be passed in, and the text helpers print season
 * rows as aligned columns.
 */
#include "tools/sim_game.h"

#include <cstdio>
#include <memory>

#include "core/calendar.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "grounds/building.h"
#include "grounds/court_catalogue.h"
#include "players/coach_points.h"
#include "players/team_queries.h"
#include "season/clock.h"
#include "season/game_end.h"
#include "tools/sim_manager.h"

namespace rm::sim {

namespace {

// The most money a record may hold; InvariantProblem checks Shikin against it.
constexpr int32_t kMoneyCap = 1000000000;

// Names a slot in the form "Players(3)".
std::string At(const char* what, int i) { return std::string(what) + "(" + std::to_string(i) + ")"; }

}  // namespace

std::string InvariantProblem(const SaveData& s) {
    const int n = CountPlayers(s);
    if (n < 5 || n > kMaxPlayers) return "players: " + std::to_string(n) + " outside 5..20";
    // Slots are filled from 0 with no gap. firstEmpty is the first slot whose NameNum[0] is 0, and
    // any named slot after it, up to kSpareSlot, is a fault.
    int firstEmpty = 0;
    while (firstEmpty <= kSpareSlot && s.Players[static_cast<size_t>(firstEmpty)].NameNum[0] != 0) ++firstEmpty;
    for (int i = firstEmpty; i <= kSpareSlot; ++i)
        if (s.Players[static_cast<size_t>(i)].NameNum[0] != 0)
            return At("Players", i) + ": a player after the gap at slot " + std::to_string(firstEmpty);
    // Only the first n slots are checked. Strength is bounded by the player's own
    // Skill[kStrength], not by a fixed cap.
    for (int i = 0; i < n; ++i) {
        const TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        for (int k = kFirstAbility; k <= kLastAbility; ++k)
            if (p.Point[k] < 0 || p.Point[k] > kTopLevel)
                return At("Players", i) + ".Point(" + std::to_string(k) + ") = " + std::to_string(p.Point[k]) +
                       " outside 0..255";
        if (p.Point[kStrength] < 0 || p.Point[kStrength] > p.Skill[kStrength])
            return At("Players", i) + ": strength " + std::to_string(p.Point[kStrength]) + " outside 0.." +
                   std::to_string(p.Skill[kStrength]);
    }
    if (s.Wilds.CoachPoint < 0 || s.Wilds.CoachPoint > kCoachPointCap)
        return "CoachPoint = " + std::to_string(s.Wilds.CoachPoint) + " outside 0..10000";
    if (s.Shikin > kMoneyCap) return "Shikin = " + std::to_string(s.Shikin) + " above 1,000,000,000";
    int hired = 0;
    // Counts the coaches with Elects set between kFirstCoach and kLastCoach; exactly one must be
    // hired.
    for (int c = kFirstCoach; c <= kLastCoach; ++c) hired += s.Coaches[static_cast<size_t>(c)].Elects != 0;
    if (hired != 1) return hired == 0 ? "no coach hired" : std::to_string(hired) + " coaches hired";
    for (int i = 0; i < kPlots; ++i) {
        const TennisCoat& c = s.CoatData[static_cast<size_t>(i)];
        if (c.CoatKind != kBuildingSite) continue;
        // CoatCondi holds a building site's kind and weeks left. It must be non-negative, of a
        // buildable kind, and have no more weeks left than CKenDay gives that kind.
        const int kind = SiteKind(c.CoatCondi);
        if (c.CoatCondi < 0 || !IsBuildableKind(kind) || SiteWeeksLeft(c.CoatCondi) > CKenDay(kind))
            return At("CoatData", i) + ": building site " + std::to_string(c.CoatCondi);
    }
    const int week = s.Wilds.DateData;
    if (week < kFirstWeek || week > kLastWeek) return "DateData = " + std::to_string(week) + " outside 13..4764";
    return "";
}

GameRun PlayGame(const GameOptions& o) {
    Manager manager(o.style);
    // The game is large; it lives on the heap, as the program's does.
    auto g = std::make_unique<Game>(MakeGame(manager, o.seed));
    manager.Attach(*g);
    SaveData& s = g->Saves;
    StartNewGame(*g, "シム", "監督", o.difficulty);
    IntroduceNewGame(*g);
    // The adjustment runs before the first check, so a record it leaves broken is thrown before
    // any week is played.
    if (o.adjust) o.adjust(s);

    GameRun run;
    // Clamped to 1..kMostSeasons, so 0 plays one season and 150 plays 99.
    const int seasons = o.seasons < 1 ? 1 : (o.seasons > kMostSeasons ? kMostSeasons : o.seasons);
    ClockState clock;
    // Each season end adds its row, taken as the season closes: money after
    // the new budget, players after the dismissals, the season's own matches
    // and prize.
    const std::vector<SeasonRow>& finished = g->History.rows;
    while (true) {
        if (o.check) {
            if (std::string why = o.check(s); !why.empty()) throw BrokenInvariant{s.Wilds.DateData, why};
        }
        manager.Morning();
        // 翌週: the hours run until the clock stops again the next morning.
        do HourlyStep(*g, clock);
        while (s.Wilds.TimesDate != 6 && !s.TeamName.empty());

        // An empty TeamName means the game is over.
        if (s.TeamName.empty()) {
            // Only the last season's end ends the game without a bankruptcy.
            run.bankrupt = finished.empty() || finished.back().season < kLastSeason;
            break;
        }
        // Stops at a morning once the requested number of season rows exists.
        if (static_cast<int>(finished.size()) >= seasons) break;
    }
    run.seasons = finished;
    // The closing check is skipped once the team is gone, since the record is then the one saved
    // with the slot freed.
    if (o.check && !s.TeamName.empty()) {
        if (std::string why = o.check(s); !why.empty()) throw BrokenInvariant{s.Wilds.DateData, why};
    }
    run.record = s;
    return run;
}

std::string SeasonHeader() { return "season level        money players wins losses       prize"; }

// The fixed widths 6, 5, 12, 7, 4, 6 and 11 line the numbers up under SeasonHeader's columns;
// money and prize are printed as long long.
std::string SeasonLineText(const SeasonLine& l) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%6d %5d %12lld %7d %4d %6d %11lld", l.season, l.level,
                  static_cast<long long>(l.money), l.players, l.wins, l.losses, static_cast<long long>(l.prize));
    return buf;
}

}  // namespace rm::sim
