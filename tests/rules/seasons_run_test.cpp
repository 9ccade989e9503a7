// Whole seasons of the rules as the clock runs them, with no display: the game
// MakeGame connects, managers who answer the windows by fixed rules, and after
// every week the record checked and saved and loaded again.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <string>

#include "core/calendar.h"
#include "core/money.h"
#include "core/save_codec.h"
#include "core/schedule.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "game/save_check.h"
#include "grounds/building.h"
#include "grounds/tenants.h"
#include "matches/match_entry.h"
#include "office/item_shop.h"
#include "office/sponsor_catalogue.h"
#include "office/team_level.h"
#include "players/coaches.h"
#include "players/player_info.h"
#include "players/player_list.h"
#include "players/practice_menus.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/team_queries.h"
#include "players/training_camp.h"
#include "scripted_screen.h"
#include "season/clock.h"
#include "support/week.h"

namespace rm {
namespace {

bool Allowed(const Verdict& v) { return !v; }

// FNV-1a over the bytes: small, fixed, and the same on every platform.
std::string Digest(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// A new game as the new-game window leaves it, with a coach hired.
void StartGame(Game& g, int coach) {
    NewGame(g);
    g.Saves.TeamName = "テニス部";
    g.Saves.YourName = "監督";
    ASSERT_TRUE(HireCoach(g, coach));
}

// The golden seed: a fixed seed's new game and eight weeks of hourly steps,
// with every window missing so each event takes its window's starting choice
// and the matches are played headlessly. The digest pins every draw and every
// rule on the way. A change that alters play on purpose changes it: run this
// test, check that the change is the one intended, and paste the digest the
// failure prints into kGolden.
TEST(GoldenSeed, EightWeeksOfANewGameGiveAFixedRecord) {
    constexpr const char* kGolden = "fd8da55070e560a4";
    SilentScreen screen;
    Game g = MakeGame(screen, 20261213);
    StartGame(g, kFirstCoach);
    ClockState clock;
    while (g.Saves.Wilds.DateData < test::Week(1, 6, 1))
        for (int h = 0; h < 24; ++h) HourlyStep(g, clock);
    ASSERT_EQ(g.Saves.Wilds.TimesDate, 6);
    EXPECT_EQ(Digest(EncodeSave(g.Saves)), kGolden);
}

// How a manager plays: what they do each morning before pressing 翌週, and
// how they answer each window the week opens.
class Manager {
public:
    virtual ~Manager() = default;
    virtual void Morning(Game&) {}
    virtual void Answer(Game&, WindowId) {}
};

// What a run reached.
struct Reached {
    int weeks = 0;
    bool bankrupt = false;
    int mostPlayers = 0;
    bool studentWaitedOnAFullTeam = false;
    int matchesPlayed = 0;
};

// Plays from the game's current week until `seasons` more season ends have
// passed or the game is over. After every week the save check finds nothing
// and the record saves, loads and saves again to the same bytes.
Reached Play(Game& g, test::ScriptedScreen& screen, Manager& manager, int seasons) {
    SaveData& s = g.Saves;
    screen.missing = {WindowId::MatchDay};  // the match days are played headlessly
    screen.onOpen = [&](WindowId id) { manager.Answer(g, id); };
    Reached run;
    ClockState clock;
    const int last = s.Wilds.DateData + 48 * seasons;
    while (s.Wilds.DateData < last) {
        manager.Morning(g);
        const bool abroad = IsAbroad(s);
        for (int h = 0; h < 24; ++h) HourlyStep(g, clock);
        ++run.weeks;
        const std::string week = "week " + std::to_string(run.weeks) + " (" + std::to_string(s.Wilds.DateData) + ")";
        for (const std::string& finding : CheckSave(s)) ADD_FAILURE() << week << ": " << finding;
        const std::string bytes = EncodeSave(s);
        EXPECT_EQ(EncodeSave(DecodeSave(bytes)), bytes) << week;
        if (::testing::Test::HasFailure()) return run;
        if (s.TeamName.empty()) {  // the game is over and the slot free
            run.bankrupt = !screen.messages.empty() && screen.messages.back().text == "破産です。";
            return run;
        }
        run.mostPlayers = std::max<int>(run.mostPlayers, CountPlayers(s));
        if (abroad && IsAbroad(s) && WeekOfYear(s.Wilds.DateData) == WeekOfYear(test::Week(1, 7, 2)))
            run.studentWaitedOnAFullTeam = true;
    }
    run.matchesPlayed = s.Games[kAllCompetitions].Wins + s.Games[kAllCompetitions].Lose;
    return run;
}

// Rests the tired, enters what the team may enter, plays practice matches,
// signs sponsors in April, scouts while there is money and room, keeps the
// salaries within the budget at the renewal and spends nothing on luxuries.
class SensibleManager : public Manager {
public:
    void Morning(Game& g) override {
        SaveData& s = g.Saves;
        // In April, the best coach whose salary a quarter of the money covers.
        if (CoachChoiceOpen(s)) {
            int best = kFirstCoach;
            for (int k = kFirstCoach; k <= kLastCoach; ++k)
                if (CoachSalary(k) <= s.Shikin / 4) best = k;
            if (best != HiredCoach(s)) HireCoach(g, best);
        }
        for (int i = 0; i < CountPlayers(s); ++i) {
            const TennisPlayer& p = s.Players[i];
            const bool tired = p.Point[kStrength] * 2 < p.Skill[kStrength];
            const bool fresh = p.Point[kStrength] * 10 >= p.Skill[kStrength] * 9;
            if ((p.Breaking == kFalse && tired) || (p.Breaking != kFalse && fresh)) ToggleRest(s, i);
        }
        for (int k = kDistrictCup; k <= kWorldTennis; ++k) {
            const EntryButton b = OfficialEntryButton(s, k);
            if (b.enabled && Japanese(b.caption).find("申込む") != std::string::npos && Allowed(CanEnterCompetition(s, k)))
                EnterCompetition(g, k);
        }
        for (int n = 1; n <= kBrowsableSponsors; ++n)
            if (Allowed(CanContractSponsor(s, n))) ContractSponsor(g, n);
        // Practice matches at the easiest level earn their prizes.
        if (Allowed(CanBookPracticeMatch(s, 0))) BookPracticeMatch(g, 0);
    }
    void Answer(Game& g, WindowId id) override {
        SaveData& s = g.Saves;
        switch (id) {
            case WindowId::IraiWin:
                if (s.Shikin > 5000 && CountPlayers(s) < 10) RequestScout(g, {1, 0});
                break;
            case WindowId::SkautWIn: {
                ScoutMarks m;
                for (int i = 0; i < kScoutCandidates; ++i)
                    if (HasScoutCandidate(s, i) && CountPlayers(s) + CntKeiyaku(s, m) < 10) {
                        ToggleScoutMark(s, m, i);
                        if (!Allowed(CanSignScouted(s, m)) || ScoutContractTotal(s, m) > s.Shikin / 2)
                            ToggleScoutMark(s, m, i);
                    }
                if (CntKeiyaku(s, m) == 0 || !SignScouted(g, m)) DeclineScouted(g);
                break;
            }
            case WindowId::GasyuElectWin: DecideCamp(g, s.Shikin > 10000 ? 1 : 0); break;
            case WindowId::ChRyugaku: DeclineAbroad(g); break;
            case WindowId::kaikoWin:
                // The renewal: let the dearest bench players go while the
                // salaries outrun the budget.
                while (SalaryBill(s) > LevelBudget(s, g.difficulty) && DismissDearestBenchPlayer(g)) {
                }
                break;
            default: break;
        }
    }

private:
    static bool DismissDearestBenchPlayer(Game& g) {
        const SaveData& s = g.Saves;
        int slot = -1;
        for (int i = 0; i < CountPlayers(s); ++i)
            if (s.Players[i].Regular == 0 && (slot < 0 || s.Players[i].PaySlary > s.Players[slot].PaySlary)) slot = i;
        if (slot < 0 || !Allowed(CanDismissPlayer(s, slot))) return false;
        PlayerListState list;
        ScrollPlayerList(s, list, std::min(slot, PlayerListScrollMax(s)));
        return SelectPlayerListRow(s, list, slot - list.scroll) && SelectedPlayerSlot(list) == slot &&
               DismissPlayer(g, list);
    }
};

// Signs every candidate there is room for, never rests anyone, books the dear
// camp, sends a player abroad whenever asked, and buys land, courts, items and
// tenants whenever a rule lets him, funds or not.
class CarelessManager : public Manager {
public:
    void Morning(Game& g) override {
        SaveData& s = g.Saves;
        for (int i = 0; i < CountPlayers(s); ++i)
            if (s.Players[i].Breaking != kFalse) ToggleRest(s, i);
        // Everything but the drink, which would spare his players their fatigue.
        for (int item = kProtein; item < kItemCount; ++item)
            if (Allowed(CanBuyItem(s, item))) BuyItem(g, item);
        for (int plot = 0; plot < kPlots; ++plot)
            if (Allowed(CanBuyLand(s, plot)) && BuyLand(g, plot)) StartConstruction(g, kIndoorCourt, plot);
        // The dearest tenant he may attract, over the first place when all are taken.
        for (int kind = kGoddess; kind >= kHospital; --kind)
            if (Allowed(CanAttractTenant(s, kind))) {
                AttractTenant(g, kind, [] { return 0; });
                break;
            }
    }
    void Answer(Game& g, WindowId id) override {
        SaveData& s = g.Saves;
        switch (id) {
            case WindowId::IraiWin: RequestScout(g, {ScoutRankOffered(s, kStrongestRank) ? kStrongestRank : 2, 0}); break;
            case WindowId::SkautWIn: {
                ScoutMarks m;
                for (int i = 0; i < kScoutCandidates; ++i) {
                    ToggleScoutMark(s, m, i);
                    if (!Allowed(CanSignScouted(s, m))) ToggleScoutMark(s, m, i);
                }
                if (CntKeiyaku(s, m) == 0 || !SignScouted(g, m)) DeclineScouted(g);
                break;
            }
            case WindowId::GasyuElectWin: DecideCamp(g, 2); break;
            case WindowId::ChRyugaku: SendAbroad(g, {0, 3}); break;
            default: break;  // the dismissal list: everyone stays
        }
    }
};

TEST(SeasonsRun, ASensibleManagerKeepsTheTeamGoing) {
    test::ScriptedScreen screen;
    Game g = MakeGame(screen, 7);
    StartGame(g, kFirstCoach);
    SensibleManager manager;
    const Reached run = Play(g, screen, manager, 4);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_FALSE(run.bankrupt);
    EXPECT_GT(run.matchesPlayed, 0);
}

TEST(SeasonsRun, ACarelessManagerGoesBankrupt) {
    test::ScriptedScreen screen;
    Game g = MakeGame(screen, 11);
    StartGame(g, kLastCoach);  // the best there is, whatever he costs
    CarelessManager manager;
    const Reached run = Play(g, screen, manager, 6);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_TRUE(run.bankrupt);
}

// A careless manager with a rich patron signs until the roster is full, so a
// student comes back from abroad to twenty players and waits another year.
TEST(SeasonsRun, ACarelessButRichManagerFillsTheRoster) {
    test::ScriptedScreen screen;
    Game g = MakeGame(screen, 2024);
    StartGame(g, kLastCoach);
    g.Saves.Shikin = kMoneyCap;
    CarelessManager manager;
    const Reached run = Play(g, screen, manager, 7);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_FALSE(run.bankrupt);
    EXPECT_EQ(run.mostPlayers, kMaxPlayers);
    EXPECT_TRUE(run.studentWaitedOnAFullTeam);
}

}  // namespace
}  // namespace rm
