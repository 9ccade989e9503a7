#include "tools/sim_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/calendar.h"
#include "core/refusal.h"
#include "grounds/building.h"
#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"
#include "grounds/plot_selection.h"
#include "grounds/repair.h"
#include "grounds/tenants.h"
#include "matches/line_up.h"
#include "matches/match_codes.h"
#include "matches/match_day.h"
#include "matches/match_entry.h"
#include "office/item_shop.h"
#include "office/sponsor_catalogue.h"
#include "office/team_level.h"
#include "players/coach_points.h"
#include "players/coaches.h"
#include "players/player_info.h"
#include "players/player_list.h"
#include "players/practice_menus.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/team_queries.h"
#include "players/training_camp.h"
#include "matches/match_engine.h"
#include "matches/match_scoring.h"

namespace rm::sim {

namespace {

// What decides a bout: the position's own stroke and the four body levels,
// the sum the match engine compares.
int Strength(const TennisPlayer& p) {
    return PlayerRating(p, kRatingPosition) + p.Point[kStamina] + p.Point[kPower] + p.Point[kTechnique] +
           p.Point[kAgility];
}

int LevelTotal(const TennisPlayer& p) {
    int sum = 0;
    for (int k = kFirstAbility; k <= kLastAbility; ++k) sum += p.Point[k];
    return sum;
}

// The players a match should field: the strongest fit ones first, then the
// injured when fewer than five are fit. Ties go to the lower slot.
std::vector<int> StrongestFirst(const SaveData& s) {
    std::vector<int> slots(static_cast<size_t>(CountPlayers(s)));
    std::iota(slots.begin(), slots.end(), 0);
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        const TennisPlayer& pa = s.Players[static_cast<size_t>(a)];
        const TennisPlayer& pb = s.Players[static_cast<size_t>(b)];
        if ((pa.Trouble == 0) != (pb.Trouble == 0)) return pa.Trouble == 0;
        return Strength(pa) > Strength(pb);
    });
    return slots;
}

// The abilities a match asks of a player: the four of the body and the
// stroke of his position (the other stroke only counts for half in practice
// and nothing in a match).
std::array<int, 5> MatchAbilities(const TennisPlayer& p) {
    return {kStamina, kPower, kTechnique, kAgility, p.Point[kPosition] == kNetPlayer ? kVolley : kShot};
}

int WeakestMatchAbility(const TennisPlayer& p) {
    int weakest = kStamina;
    for (int k : MatchAbilities(p))
        if (p.Point[k] < p.Point[weakest]) weakest = k;
    return weakest;
}

// The menu that trains a player's weakest match ability.
int WeakestMenu(const SaveData& s, const TennisPlayer& p) {
    int lowest = kTopLevel, highest = 0;
    for (int k : MatchAbilities(p)) {
        lowest = std::min<int>(lowest, p.Point[k]);
        highest = std::max<int>(highest, p.Point[k]);
    }
    // The all-round menus hand out more experience in all (a quarter of the
    // effect to each of six abilities, a third with 発展練習); an even player
    // takes them, an uneven one trains his weakest ability alone.
    if (highest - lowest < 20) return MenuOffered(s, kAdvancedPractice) ? kAdvancedPractice : kBasicPractice;
    const int k = WeakestMatchAbility(p);
    return k == kShot || k == kVolley ? kShotVolleyPractice : k;
}

// The week of the next occurrence of a week of the year, as EnterGame finds it.
int NextOccurrence(const SaveData& s, int weekOfYear) {
    int d = weekOfYear;
    while (d <= CurrentDate(s)) d += 48;
    return d;
}

}  // namespace

int32_t Manager::Budget() { return LevelBudget(g().Saves, g().difficulty); }

int64_t Manager::Spare() {
    const SaveData& s = g().Saves;
    if (!style_.naive) return careful::Spare(s, Budget());
    const int64_t yearlyCosts = SalaryBill(s) + 12 * int64_t{MonthlyUpkeep(s)};
    return int64_t{s.Shikin} + Budget() + careful::SponsorIncome(s) - yearlyCosts - 3000;
}

bool Manager::HasWindow(WindowId id) const {
    switch (id) {
        case WindowId::PracMenuWin:
        case WindowId::PracMenuWinNoClose:
        case WindowId::IraiWin:
        case WindowId::SkautWIn:
        case WindowId::kaikoWin:
        case WindowId::GasyuElectWin:
        case WindowId::ChRyugaku:
        case WindowId::MatchDay: return true;
        default: return false;
    }
}

void Manager::OpenWindow(WindowId id) {
    if (!style_.naive) {
        switch (id) {
            case WindowId::PracMenuWin:
            case WindowId::PracMenuWinNoClose:
                CarefulCoach();
                CarefulMenus();
                return;
            case WindowId::IraiWin: CarefulScoutRequest(); return;
            case WindowId::SkautWIn: CarefulScouted(); return;
            case WindowId::kaikoWin: CarefulDismissals(); return;
            case WindowId::GasyuElectWin: CarefulCamp(); return;
            case WindowId::ChRyugaku:
                if (const auto c = careful::AbroadToSend(g().Saves, Budget(), style_.levers);
                    c && SendAbroad(g(), *c))
                    return;
                DeclineAbroad(g());
                return;
            default: break;
        }
    }
    switch (id) {
        case WindowId::PracMenuWin:
        case WindowId::PracMenuWinNoClose: ChooseCoachAndMenus(); break;
        case WindowId::IraiWin: RequestScout(); break;
        case WindowId::SkautWIn: ChooseScouted(); break;
        case WindowId::kaikoWin: DismissOldPlayers(); break;
        case WindowId::GasyuElectWin: ChooseCamp(); break;
        case WindowId::ChRyugaku: ChooseStudyAbroad(); break;
        case WindowId::MatchDay: PlayMatchDay(); break;
        default: break;
    }
}

void Manager::Morning() {
    if (!style_.naive) {
        CarefulMorning();
        return;
    }
    if (CoachChoiceOpen(g().Saves)) HireBestAffordableCoach();
    SetMenus();
    RestTiredPlayers();
    SpendCoachPoints();
    SignSponsors();
    EnterCompetitions();
    BookPracticeMatch();
    RepairCourts();
    BuildCourts();
    BuyItems();
    AttractTenants();
}

void Manager::ChooseCoachAndMenus() {
    HireBestAffordableCoach();
    SetMenus();
}

namespace {

// The pool's cheapest coach; the lower slot on a tie.
int CheapestCoach(const SaveData& s) {
    int cheapest = kFirstCoach;
    for (int c = kFirstCoach + 1; c <= kLastCoach; ++c)
        if (s.Coaches[static_cast<size_t>(c)].PaySlary < s.Coaches[static_cast<size_t>(cheapest)].PaySlary) cheapest = c;
    return cheapest;
}

}  // namespace

void Manager::HireBestAffordableCoach() {
    SaveData& s = g().Saves;
    const int hired = HiredCoach(s);
    // A salary is paid every year: it comes out of the yearly income left
    // after the players and the grounds, plus a twentieth of the savings.
    const int64_t budget = Budget() + careful::SponsorIncome(s) - PlayersSalaryTotal(s) - 12 * int64_t{MonthlyUpkeep(s)} +
                           s.Shikin / 20;
    int best = 0;
    for (const CoachCell& cell : CoachListCells(s)) {
        if (cell.coach == 0) continue;
        const TennisCoach& c = s.Coaches[static_cast<size_t>(cell.coach)];
        if (c.PaySlary > budget) continue;
        if (best == 0 || c.Point[kCoachAbility] > s.Coaches[static_cast<size_t>(best)].Point[kCoachAbility]) best = cell.coach;
    }
    const int16_t current = hired ? s.Coaches[static_cast<size_t>(hired)].Point[kCoachAbility] : -1;
    if (best != 0 && s.Coaches[static_cast<size_t>(best)].Point[kCoachAbility] > current) {
        HireCoach(g(), best);
        return;
    }
    if (best != 0) return;
    // No other coach is affordable. Without a coach the menus cannot be
    // changed, so the club always keeps one: the cheapest, when it has none or
    // cannot pay the one it has.
    const auto pay = [&](int coach) { return s.Coaches[static_cast<size_t>(coach)].PaySlary; };
    const int cheapest = CheapestCoach(s);
    if (hired == 0 || (pay(hired) > budget && pay(cheapest) < pay(hired))) HireCoach(g(), cheapest);
}

void Manager::SetMenus() {
    const SaveData& s = g().Saves;
    PracticeChoices c = BeginPracticeChoices(s);
    for (int i = 0; i < c.count; ++i) ChooseMenu(s, c, i, WeakestMenu(s, s.Players[static_cast<size_t>(i)]));
    ConfirmPracticeChoices(g(), c);
}

void Manager::RestTiredPlayers() {
    SaveData& s = g().Saves;
    const int n = CountPlayers(s);
    for (int i = 0; i < n; ++i) {
        const TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        if (p.Trouble != 0 || p.Breaking != 0) continue;
        if (p.Point[kStrength] * 10 < p.Skill[kStrength] * 3 && !CanToggleRest(s, i)) ToggleRest(s, i);
    }
}

void Manager::SpendCoachPoints() {
    SaveData& s = g().Saves;
    // The regulars' weakest match abilities first, one level at a time.
    for (int round = 0; round < 50; ++round) {
        int bestSlot = -1, bestAbility = 0, lowest = kTopLevel;
        for (int pos = 1; pos <= kLineUpPositions; ++pos) {
            const int slot = RegularSlot(s, pos);
            if (slot >= CountPlayers(s)) continue;
            const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
            const int k = WeakestMatchAbility(p);
            if (p.Point[k] < lowest && !CanBuyLevel(s, slot, k)) {
                lowest = p.Point[k];
                bestSlot = slot;
                bestAbility = k;
            }
        }
        if (bestSlot < 0 || !Up(g(), bestSlot, bestAbility)) return;
    }
}

void Manager::SignSponsors() {
    SaveData& s = g().Saves;
    if (MonthOf(CurrentDate(s)) != 4) return;
    std::array<int, kBrowsableSponsors> order{};
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return SSalaly(a) > SSalaly(b); });
    for (int n : order) {
        // A fine the club could not pay is not worth the risk.
        if (SPenalty(n) > 0 && SPenalty(n) * 2 > s.Shikin) continue;
        if (!CanContractSponsor(s, n)) ContractSponsor(g(), n);
    }
}

void Manager::EnterCompetitions() {
    SaveData& s = g().Saves;
    for (int k = kDistrictCup; k <= kWorldTennis; ++k) {
        const GameData& record = s.Games[static_cast<size_t>(k)];
        // A permanent entry is already in the schedule; pressing again withdraws.
        if (record.Always || !record.Matchble) continue;
        const int week = NextOccurrence(s, EntryWeekOfYear(k, MonthOf(CurrentDate(s))));
        if (s.DiaryCell(week).Kind != 0) continue;
        if (!CanEnterCompetition(s, k)) EnterCompetition(g(), k);
    }
}

void Manager::BookPracticeMatch() {
    SaveData& s = g().Saves;
    // The level whose opponents the regulars match on average.
    int sum = 0, count = 0;
    for (int pos = 1; pos <= kLineUpPositions; ++pos) {
        const int slot = RegularSlot(s, pos);
        if (slot < 0 || slot >= CountPlayers(s)) continue;
        sum += LevelTotal(s.Players[static_cast<size_t>(slot)]);
        count += 6;
    }
    if (count == 0) return;
    const int average = sum / count;
    // A lost practice match costs nothing; pick the level whose prize, times
    // a rough chance of winning it, is the largest.
    int level = -1;
    double bestValue = -1;
    for (int l = 0; l < kPracticeLevels; ++l) {
        if (CanChoosePracticeLevel(s, l)) continue;
        const OpponentRange r = OpponentStrength(l + 1);
        const double lead = average - (r.high + r.low) / 2.0;
        const double value = MatchPrize(l + 1) / (1.0 + std::exp(-(lead - 17.0) / 9.0));
        if (value > bestValue) {
            bestValue = value;
            level = l;
        }
    }
    if (level < 0) level = 0;
    if (!CanBookPracticeMatch(s, level)) rm::BookPracticeMatch(g(), level);
}

void Manager::RepairCourts() {
    SaveData& s = g().Saves;
    PlotMarks marks{};
    for (int i = 0; i < kPlots; ++i) {
        const TennisCoat& c = s.CoatData[static_cast<size_t>(i)];
        if (IsCourtKind(c.CoatKind) && c.CoatCondi < 400) marks[static_cast<size_t>(i)] = true;
    }
    if (CanRepair(s, marks)) return;
    RepairWindowState w = OpenRepairWindow(marks);
    ChooseRepairLevel(w, kRepairThorough);
    if (RepairCost(w.CntSeibi, w.level) * 4 > s.Shikin) ChooseRepairLevel(w, kRepairLight);
    if (RepairCost(w.CntSeibi, w.level) * 2 > s.Shikin) return;
    Repair(g(), marks, w);
}

namespace {

// Plots holding a kind, or being built into it.
int PlotsOf(const SaveData& s, int kind) {
    int n = 0;
    for (const TennisCoat& c : s.CoatData)
        n += c.CoatKind == kind || (c.CoatKind == kBuildingSite && SiteKind(c.CoatCondi) == kind);
    return n;
}

// Indoor courts the evening can use: beyond about one for every three
// players the day and night terms are at their caps.
int IndoorCourtsWanted(const SaveData& s) { return (CountPlayers(s) * 35 + 99) / 100; }

}  // namespace

void Manager::BuildCourts() {
    SaveData& s = g().Saves;
    int kind = 0;
    if (PlotsOf(s, kTrainingRoom) == 0 && !CanChooseBuildKind(s, kTrainingRoom))
        kind = kTrainingRoom;
    else if (PlotsOf(s, kIndoorCourt) < IndoorCourtsWanted(s))
        kind = kIndoorCourt;
    if (kind == 0) return;
    // One building a week at most, from money beyond a year of costs.
    for (int plot = 0; plot < kPlots; ++plot) {
        if (CanBuyLand(s, plot)) continue;
        if (Spare() < kLandPrice + BuildingCost(kind) + 5000) return;
        if (!BuyLand(g(), plot)) return;
        BuildWindowState w = OpenBuildWindow(s, plot, false);
        ChooseBuildKind(s, w, kind);
        ConfirmConstruction(g(), w);
        return;
    }
    // With every plot bought, a plain court makes way.
    for (int plot = 0; plot < kPlots; ++plot) {
        const int16_t standing = s.CoatData[static_cast<size_t>(plot)].CoatKind;
        if (standing != kOutdoorCourt && standing != kLitOutdoorCourt) continue;
        if (CanRebuildPlot(s, plot) || Spare() < 2 * int64_t{BuildingCost(kind)} + 5000) return;
        BuildWindowState w = OpenBuildWindow(s, plot, true);
        ChooseBuildKind(s, w, kind);
        ConfirmConstruction(g(), w);
        return;
    }
}

void Manager::BuyItems() {
    SaveData& s = g().Saves;
    if (!HasTenant(s, kShop)) return;
    for (int item : {kProtein, kFirstAidKit, kTrainingEquipment, kPracticeMachine, kLighting, kGoldBar}) {
        if (Spare() < 3 * int64_t{ItemPrice(item)} + 2000) continue;
        if (!CanBuyItem(s, item)) BuyItem(g(), item);
    }
    // The drink when half the team is worn out.
    const int n = CountPlayers(s);
    int tired = 0;
    for (int i = 0; i < n; ++i) tired += s.Players[static_cast<size_t>(i)].Point[kStrength] < 60;
    if (tired * 2 >= n && Spare() > 2000 && !CanBuyItem(s, kNutritionDrink)) BuyItem(g(), kNutritionDrink);
}

void Manager::AttractTenants() {
    SaveData& s = g().Saves;
    if (s.Wilds.TennantYuchi > 0) return;
    // In the order a growing club wants them; the window offers kinds up to
    // one above the team level.
    for (int kind : {kShop, kHospital, kConvenienceStore, kTennisSchool, kApartments, kGoddess}) {
        if (kind > s.Level + 1 || HasTenant(s, kind)) continue;
        if (Spare() < 2 * int64_t{TenantPrice(kind)} + 5000) return;
        if (CanAttractTenant(s, kind)) continue;
        // A full row gives up its cheapest tenant, when that one is worth less.
        auto choosePlace = [&]() {
            int place = kNoTenantPlace;
            for (int p = 0; p < kTenantPlaces; ++p) {
                const int here = s.Wilds.Tenant[static_cast<size_t>(p)];
                if (TenantPrice(here) < TenantPrice(kind) &&
                    (place == kNoTenantPlace || TenantPrice(here) < TenantPrice(s.Wilds.Tenant[static_cast<size_t>(place)])))
                    place = p;
            }
            int chosen = kNoTenantPlace;
            PressTenantPlace(g(), place, chosen);
            return chosen;
        };
        AttractTenant(g(), kind, choosePlace);
        return;
    }
}

void Manager::RequestScout() {
    SaveData& s = g().Saves;
    // New blood keeps the team young; a full or well-stocked team asks for none.
    if (CountPlayers(s) >= 15) return;  // "依頼しない"
    // The strongest rank the savings allow, young players (20 to 25) first:
    // they have the longest careers before age takes their levels.
    for (int rank = kStrongestRank; rank >= 0; --rank)
        for (int band : {2, 0}) {
            const ScoutRequestChoice c{rank, band};
            // The fee must leave enough for the salaries at the season end.
            if (CanRequestScout(s, c) || s.Shikin - ScoutFee(c) < SalaryBill(s)) continue;
            rm::RequestScout(g(), c);
            return;
        }
}

void Manager::ChooseScouted() {
    SaveData& s = g().Saves;
    // Sign a candidate who beats the weakest player, or any while the team is
    // small, as long as his contract money leaves the club solvent.
    const std::vector<int> order = StrongestFirst(s);
    const int weakest = order.empty() ? 0 : LevelTotal(s.Players[static_cast<size_t>(order.back())]);
    ScoutMarks m;
    for (int i = 0; i < kScoutCandidates; ++i) {
        if (!HasScoutCandidate(s, i)) continue;
        const TennisPlayer& p = s.SkautPlayer[static_cast<size_t>(i)];
        if (CountPlayers(s) >= 10 && LevelTotal(p) <= weakest) continue;
        ToggleScoutMark(s, m, i);
        if (CanSignScouted(s, m) || ScoutContractTotal(s, m) * 2 > s.Shikin) ToggleScoutMark(s, m, i);
    }
    if (CntKeiyaku(s, m) > 0 && SignScouted(g(), m)) return;
    DeclineScouted(g());
}

namespace {

// The dismissal list as the manager uses it: scroll to the player, pick his
// row, press "選手解雇".
bool Dismiss(Game& g, int slot) {
    const SaveData& s = g.Saves;
    PlayerListState st;
    ScrollPlayerList(s, st, std::min(slot, PlayerListScrollMax(s)));
    if (!SelectPlayerListRow(s, st, slot - st.scroll) || CanDismissPlayer(s, SelectedPlayerSlot(st))) return false;
    return DismissPlayer(g, st);
}

}  // namespace

void Manager::DismissOldPlayers() {
    SaveData& s = g().Saves;
    // From 36 a player loses levels every month: one who turns 36 in the
    // coming season goes now, unless he is still among the better half.
    std::vector<int> totals;
    for (int slot = 0; slot < CountPlayers(s); ++slot) totals.push_back(LevelTotal(s.Players[static_cast<size_t>(slot)]));
    std::sort(totals.begin(), totals.end());
    const int median = totals.empty() ? 0 : totals[totals.size() / 2];
    for (int slot = CountPlayers(s) - 1; slot >= 0; --slot) {
        const int age = PlayerAge(s, slot);
        if (age >= 38 || (age >= 35 && LevelTotal(s.Players[static_cast<size_t>(slot)]) < median)) Dismiss(g(), slot);
    }
    // A club that cannot pay its players keeps the strongest, down to the
    // size the next level asks for.
    const int needed = s.Level >= 4 ? 15 : s.Level >= 2 ? 10 : kSmallestTeam;
    while (CountPlayers(s) > needed && Spare() < 0) {
        const std::vector<int> order = StrongestFirst(s);
        if (!Dismiss(g(), order.back())) return;
    }
}

void Manager::ChooseCamp() {
    const SaveData& s = g().Saves;
    int level = 0;
    for (int l = kCampLevels - 1; l > 0; --l)
        if (Spare() > 4 * int64_t{CampFee(s, l)}) {
            level = l;
            break;
        }
    DecideCamp(g(), level);
}

void Manager::ChooseStudyAbroad() {
    const SaveData& s = g().Saves;
    // The youngest bench player goes, when a large team can spare him.
    int young = -1;
    const int n = CountPlayers(s);
    for (int i = 0; i < n; ++i)
        if (s.Players[static_cast<size_t>(i)].Regular == 0 && (young < 0 || PlayerAge(s, i) < PlayerAge(s, young))) young = i;
    AbroadChoice c{young < 0 ? 0 : young, kAbroadDestinations[0]};
    if (young >= 0 && n >= 10 && Spare() > 4 * int64_t{AbroadFee(c.destination)} && !CanSendAbroad(s, c) &&
        SendAbroad(g(), c))
        return;
    DeclineAbroad(g());
}

namespace {

// The line-up window as the manager uses it: the strongest five, the
// strongest first.
void PickLineUp(Game& g) {
    SaveData& s = g.Saves;
    LineUpBoard b = OpenLineUp(s);
    std::vector<int> best = StrongestFirst(s);
    if (best.size() > kLineUpPositions) best.resize(kLineUpPositions);
    auto wanted = [&](int slot) { return std::find(best.begin(), best.end(), slot) != best.end(); };
    for (int pos = 1; pos <= kLineUpPositions; ++pos) {
        const int holder = RegularSlot(s, pos);
        if (holder != kSpareSlot && wanted(holder)) continue;
        // A wanted player on the bench takes the place; the bench scrolls to him.
        for (int slot : best) {
            if (s.Players[static_cast<size_t>(slot)].Regular != 0) continue;
            if (SelectBenchPlayer(s, b, slot)) SwapIntoPosition(s, b, pos);
            break;
        }
    }
    // Strongest first: bubble up with "↑".
    for (int pass = 0; pass < kLineUpPositions; ++pass)
        for (int pos = 2; pos <= kLineUpPositions; ++pos) {
            const int above = RegularSlot(s, pos - 1), here = RegularSlot(s, pos);
            if (Strength(s.Players[static_cast<size_t>(here)]) <= Strength(s.Players[static_cast<size_t>(above)])) continue;
            if (SelectPosition(s, b, pos)) MoveUp(s, b);
        }
    if (CanCloseLineUp(s)) FillVacantPositions(s);
    CloseLineUp(g);
}

// The quick result's chance of each bout from b on, as DecideRemainingBouts
// plays it: a running difference of the three ratings, then two of three tests.
std::array<double, 5> QuickBoutChances(const MatchState& m, int from) {
    std::array<double, 5> p{};
    int32_t d = 0;
    for (int b = from; b <= kBouts; ++b) {
        const TennisPlayer& us = m.Sides[0].Squad[static_cast<size_t>(b)];
        const TennisPlayer& them = m.Sides[1].Squad[static_cast<size_t>(b)];
        double tests[3];
        int i = 0;
        for (int k : {kRatingServe, kRatingStroke, kRatingTenacity}) {
            d += PlayerRating(us, k) - PlayerRating(them, k);
            const int n = Nearest(d * 20.0 / 3.0 + 4950);
            tests[i++] = n < 0 ? 0.0 : n >= 10000 ? 1.0 : (n + 1) / 10001.0;
        }
        const double a = tests[0], b2 = tests[1], c = tests[2];
        p[static_cast<size_t>(b - 1)] = a * b2 + a * c + b2 * c - 2 * a * b2 * c;
    }
    return p;
}

// The chance of the match from the bouts already decided and a chance for each
// bout still to come (from `from` on).
double MatchFrom(const MatchState& m, int from, const std::array<double, 5>& p) {
    std::array<double, 5> all{};
    for (int b = 1; b < from; ++b) all[static_cast<size_t>(b - 1)] = m.Sides[0].BoutGames[static_cast<size_t>(b)] >= 3 ? 1.0 : 0.0;
    for (int b = from; b <= kBouts; ++b) all[static_cast<size_t>(b - 1)] = p[static_cast<size_t>(b - 1)];
    return careful::MatchChance(all);
}

class ManagerStages : public MatchDayStages {
public:
    ManagerStages(MatchView* view, const ManagerStyle& style) : view_(view), style_(style) {}
    void ChooseLineUp(Game& g) override {
        if (style_.naive) {
            PickLineUp(g);
            return;
        }
        SaveData& s = g.Saves;
        LineUpBoard b = OpenLineUp(s);
        careful::ArrangeLineUp(s, b, careful::BestLineUp(s, TodaysMatchCode(s), style_.levers));
        if (CanCloseLineUp(s)) FillVacantPositions(s);
        CloseLineUp(g);
    }
    // Every tick through the engine, unless the quick result is wanted and
    // promises more at the start of a bout.
    void PlayMatch(Game& g, MatchState& m) override {
        if (view_) m.view = view_;
        if (!style_.quickResult) {
            PlayMatchHeadless(g, m);
            return;
        }
        StartMatchDay(g, m);
        int bout = 0;
        int32_t ticks = 0;
        while (!m.closed && ticks < 2000000) {
            if (m.CurrentBout != bout && !MatchDecided(m)) {
                bout = m.CurrentBout;
                std::array<double, 5> watched{};
                for (int b = bout; b <= kBouts; ++b)
                    watched[static_cast<size_t>(b - 1)] = careful::BoutChance(m.Sides[0].Squad[static_cast<size_t>(b)],
                                                                              m.Sides[1].Squad[static_cast<size_t>(b)], b == 1);
                if (MatchFrom(m, bout, QuickBoutChances(m, bout)) > MatchFrom(m, bout, watched)) {
                    DecideRemainingBouts(g, m);
                    break;
                }
            }
            MatchTick(g, m);
            ++ticks;
        }
        if (!m.closed) DecideRemainingBouts(g, m);
    }

private:
    MatchView* view_;
    ManagerStyle style_;
};

}  // namespace

void Manager::PlayMatchDay() {
    ManagerStages stages(matchView_, style_);
    RunMatchDay(g(), stages);
}

// --- The careful manager ----------------------------------------------------

void Manager::CarefulMorning() {
    const careful::Levers& levers = style_.levers;
    // A small club lets a sixth player go at once rather than at the
    // renewal: he only thins the practice of the five.
    if (g().Saves.Level == 1 && CountPlayers(g().Saves) > kSmallestTeam && levers.On(careful::Lever::TeamOfFive))
        CarefulDismissals();
    if (CoachChoiceOpen(g().Saves)) CarefulCoach();
    CarefulMenus();
    for (int item : careful::ItemsToBuy(g().Saves, Budget(), levers)) BuyItem(g(), item);
    CarefulRest();
    CarefulCoachPoints();
    CarefulSponsors();
    EnterCompetitions();
    CarefulPracticeMatch();
    if (levers.On(careful::Lever::Repairs)) RepairCourts();
    if (const int kind = careful::CourtToBuild(g().Saves, Budget(), levers); kind != 0) {
        SaveData& s = g().Saves;
        for (int plot = 0; plot < kPlots; ++plot) {
            if (CanBuyLand(s, plot)) continue;
            if (!BuyLand(g(), plot)) break;
            // A lit court is an outdoor court with "照明有" ticked.
            BuildWindowState w = OpenBuildWindow(s, plot, false);
            ChooseBuildKind(s, w, kind == kLitOutdoorCourt ? kOutdoorCourt : kind);
            if (kind == kLitOutdoorCourt && !CanToggleLights(s, w)) ToggleLights(s, w);
            ConfirmConstruction(g(), w);
            break;
        }
    }
    if (!levers.On(careful::Lever::Courts)) {
        BuyItems();
        AttractTenants();
        return;
    }
    if (careful::TenantToAttract(g().Saves, Budget(), levers) == kShop)
        AttractTenant(g(), kShop, [this] { return FreeTenantPlace(g().Saves); });
    // Dearer tenants as the hasty manager takes them, once the club is rich.
    AttractTenants();
}

void Manager::CarefulCoach() {
    if (!style_.levers.On(careful::Lever::CheapCoach)) {
        HireBestAffordableCoach();
        return;
    }
    const int wanted = careful::CoachToHire(g().Saves, style_.levers);
    if (wanted != HiredCoach(g().Saves)) HireCoach(g(), wanted);
}

void Manager::CarefulMenus() {
    ConfirmPracticeChoices(g(), careful::AdvisedMenus(g().Saves, style_.levers));
}

void Manager::CarefulRest() {
    SaveData& s = g().Saves;
    for (int i = 0; i < CountPlayers(s); ++i)
        if (careful::ShouldRest(s, i, style_.levers) && !CanToggleRest(s, i)) ToggleRest(s, i);
}

void Manager::CarefulCoachPoints() {
    for (int round = 0; round < 100; ++round) {
        const auto buy = careful::CoachPointBuy(g().Saves, style_.levers);
        if (!buy || !Up(g(), buy->first, buy->second)) return;
    }
}

void Manager::CarefulSponsors() {
    SaveData& s = g().Saves;
    if (MonthOf(CurrentDate(s)) != 4) return;
    if (!style_.levers.On(careful::Lever::Sponsors)) {
        SignSponsors();
        return;
    }
    std::array<int, kBrowsableSponsors> order{};
    std::iota(order.begin(), order.end(), 1);
    std::array<double, kSponsorCount + 1> value{};
    for (int n : order) value[static_cast<size_t>(n)] = careful::SponsorValue(s, n);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return value[static_cast<size_t>(a)] > value[static_cast<size_t>(b)]; });
    for (int n : order) {
        if (value[static_cast<size_t>(n)] <= 0) break;
        if (!CanContractSponsor(s, n)) ContractSponsor(g(), n);
    }
}

void Manager::CarefulPracticeMatch() {
    SaveData& s = g().Saves;
    const int level = careful::PracticeLevel(s, style_.levers);
    if (level >= 0 && !CanBookPracticeMatch(s, level)) rm::BookPracticeMatch(g(), level);
}

void Manager::CarefulScoutRequest() {
    if (!style_.levers.On(careful::Lever::Scouting)) {
        RequestScout();
        return;
    }
    const auto c = careful::ScoutRequestWanted(g().Saves, Budget(), style_.levers);
    if (c) rm::RequestScout(g(), *c);
}

void Manager::CarefulScouted() {
    if (!style_.levers.On(careful::Lever::Scouting)) {
        ChooseScouted();
        return;
    }
    SaveData& s = g().Saves;
    ScoutMarks m;
    for (int i : careful::CandidatesToSign(s, Budget(), style_.levers)) ToggleScoutMark(s, m, i);
    if (CntKeiyaku(s, m) > 0 && !CanSignScouted(s, m) && SignScouted(g(), m)) return;
    DeclineScouted(g());
}

void Manager::CarefulDismissals() {
    if (!style_.levers.On(careful::Lever::TeamOfFive)) {
        DismissOldPlayers();
        return;
    }
    std::vector<int> out = careful::Dismissals(g().Saves, Budget(), style_.levers);
    // Later slots first: a dismissal moves every later player up a slot.
    std::sort(out.begin(), out.end(), std::greater<>());
    for (int slot : out) Dismiss(g(), slot);
}

void Manager::CarefulCamp() {
    DecideCamp(g(), careful::CampToChoose(g().Saves, Budget(), style_.levers));
}

}  // namespace rm::sim
