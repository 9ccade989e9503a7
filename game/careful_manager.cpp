#include "game/careful_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/calendar.h"
#include "core/record_codes.h"
#include "core/rounding.h"
#include "grounds/building.h"
#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"
#include "grounds/tenants.h"
#include "matches/match_codes.h"
#include "matches/match_entry.h"
#include "office/item_shop.h"
#include "office/sponsor_catalogue.h"
#include "players/coach_points.h"
#include "players/player_list.h"
#include "players/scouting.h"
#include "players/skill_growth.h"
#include "players/study_abroad.h"
#include "players/team_queries.h"
#include "players/training_camp.h"
#include "season/month_end.h"

namespace rm::careful {

namespace {

constexpr std::array<std::string_view, kLeverCount> kLeverNames{
    "cheap-coach", "line-up-model", "team-of-five", "menus",    "rest",     "coach-points", "practice-level",
    "sponsors",    "courts",        "repairs",      "camp",     "scouting", "abroad"};

// RandomChance(n) succeeds when a draw of 0..10000 is not above n.
double Chance(int n) {
    if (n < 0) return 0.0;
    if (n >= 10000) return 1.0;
    return (n + 1) / 10001.0;
}

struct Ratings {
    int serve, stroke, tenacity, sum;
};

Ratings RatingsOf(const TennisPlayer& p) {
    return {PlayerRating(p, kRatingServe), PlayerRating(p, kRatingStroke), PlayerRating(p, kRatingTenacity),
            PlayerRating(p, kRatingPosition) + p.Point[kStamina] + p.Point[kPower] + p.Point[kTechnique] +
                p.Point[kAgility]};
}

// The engine's return chance: the receiver's defence against the hitter's attack.
double Returned(const Ratings& receiver, const Ratings& hitter, int attack) {
    int e = receiver.tenacity;
    if (hitter.sum < receiver.sum - 200)
        e += 50;
    else if (hitter.sum < receiver.sum - 100)
        e += 25;
    else if (hitter.sum < receiver.sum)
        e += 10;
    return Chance(std::clamp((e - attack + 250) * 20, 0, 10000));
}

// A rally shot is good when it goes neither into the net nor out: two tests.
double GoodShot(const Ratings& hitter) {
    const double error = Chance(1250 - 5 * hitter.stroke);
    return (1 - error) * (1 - error);
}

// The chance of winning three of the first five in a row of chances; one
// side's chance per item.
double ThreeOfFive(const std::array<double, 5>& p) {
    // dist[k]: the chance of k wins so far.
    std::array<double, 6> dist{1, 0, 0, 0, 0, 0};
    for (double q : p) {
        for (int k = 5; k >= 1; --k) dist[static_cast<size_t>(k)] = dist[static_cast<size_t>(k)] * (1 - q) + dist[static_cast<size_t>(k - 1)] * q;
        dist[0] *= 1 - q;
    }
    return dist[3] + dist[4] + dist[5];
}

bool Fit(const TennisPlayer& p) { return p.Trouble == 0; }

// What one more player-week of practice, or one more level, is worth: the
// mean chance of a point against the middle opponent of a code, serving and
// receiving. Points do not saturate the way bouts do, so even a far weaker
// player learns where his next level helps most.
double PointWorth(const TennisPlayer& p, int code) {
    double sum = 0;
    for (double place : {0.25, 0.75}) {
        const TennisPlayer o = ModelOpponent(code, 3, place);
        sum += PointOnServe(p, o) + 1 - PointOnServe(o, p);
    }
    return sum / 4;
}

// The worth of each ability 1..6 (index 0 unused) per level, from five levels more.
std::array<double, 7> AbilityWorth(const TennisPlayer& p, int code) {
    std::array<double, 7> w{};
    TennisPlayer healthy = p;
    healthy.Trouble = 0;  // he trains for when he is fit again
    const double base = PointWorth(healthy, code);
    for (int k = kFirstAbility; k <= kLastAbility; ++k) {
        TennisPlayer up = healthy;
        const int room = kTopLevel - up.Point[k];
        if (room <= 0) continue;
        const int step = std::min(5, room);
        up.Point[k] = static_cast<int16_t>(up.Point[k] + step);
        w[static_cast<size_t>(k)] = (PointWorth(up, code) - base) / step;
    }
    return w;
}

// What the next season's end leaves of the budget and the sponsors' money
// once the salaries and a year of upkeep are paid; negative when the income
// falls short of the costs.
int64_t Settlement(const SaveData& s, int32_t yearlyBudget) {
    return int64_t{yearlyBudget} + SponsorIncome(s) - SalaryBill(s) - 12 * int64_t{MonthlyUpkeep(s)};
}

// A fit player below this strength rests: a week tires by 5 to 15, and below
// 25 an injury is likely.
constexpr int16_t kRestBelow = 40;

// Today's strongest line-up at a code and each of its bouts' chances.
std::array<double, 5> BoutChances(const SaveData& s, const std::array<int, 5>& slots, int code) {
    std::array<double, 5> p{};
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = slots[static_cast<size_t>(pos - 1)];
        p[static_cast<size_t>(pos - 1)] =
            slot >= 0 && slot < kMaxPlayers && s.Players[static_cast<size_t>(slot)].NameNum[0] != 0
                ? BoutChanceAt(s.Players[static_cast<size_t>(slot)], code, pos)
                : 0.0;
    }
    return p;
}

// The chance of winning the match at each of a tournament's rounds in a row.
double RunOf(const SaveData& s, const std::vector<int>& codes) {
    double p = 1;
    for (int code : codes) p *= LineUpChance(s, BestLineUp(s, code), code);
    return p;
}

// The rounds of the next title, first round to final.
std::vector<int> TitleRun(const SaveData& s) {
    switch (s.Level) {
        case 1: return {10, 11, 12, 13};
        case 2: return {20, 21, 22, 23, 24};
        case 3: return {30, 31, 32, 33, 34};
        default: return {40, 41, 42, 43, 44, 45};
    }
}

// How far the regulars are from the next title: the logarithm of the chance
// of winning every round of it, each bout's chance given. Its gradient goes
// to the round that is hardest and never vanishes the way the chance of a far
// title does.
struct TitleOutlook {
    std::vector<int> codes;
    std::vector<std::array<double, 5>> bouts;  // per round, per position
};

TitleOutlook OutlookOf(const SaveData& s) {
    TitleOutlook o;
    o.codes = TitleRun(s);
    for (int code : o.codes) {
        std::array<int, 5> slots{};
        for (int pos = 1; pos <= 5; ++pos) slots[static_cast<size_t>(pos - 1)] = RegularSlot(s, pos);
        o.bouts.push_back(BoutChances(s, slots, code));
    }
    return o;
}

// The title's log chance with one position's player replaced.
double TitleLogWith(const TitleOutlook& o, int pos, const TennisPlayer& p) {
    double sum = 0;
    for (size_t r = 0; r < o.codes.size(); ++r) {
        std::array<double, 5> b = o.bouts[r];
        b[static_cast<size_t>(pos - 1)] = BoutChanceAt(p, o.codes[r], pos);
        sum += std::log(std::max(1e-12, MatchChance(b)));
    }
    return sum;
}

// The worth per level of each ability of the regular at `pos`.
std::array<double, 7> RegularWorth(const TitleOutlook& o, int pos, const TennisPlayer& p) {
    std::array<double, 7> w{};
    TennisPlayer healthy = p;
    healthy.Trouble = 0;
    const double base = TitleLogWith(o, pos, healthy);
    for (int k = kFirstAbility; k <= kLastAbility; ++k) {
        TennisPlayer up = healthy;
        const int room = kTopLevel - up.Point[k];
        if (room <= 0) continue;
        const int step = std::min(3, room);
        up.Point[k] = static_cast<int16_t>(up.Point[k] + step);
        w[static_cast<size_t>(k)] = (TitleLogWith(o, pos, up) - base) / step;
    }
    return w;
}

}  // namespace

std::string_view LeverName(Lever l) { return kLeverNames[static_cast<size_t>(l)]; }

std::optional<Lever> LeverNamed(std::string_view name) {
    for (int i = 0; i < kLeverCount; ++i)
        if (kLeverNames[static_cast<size_t>(i)] == name) return static_cast<Lever>(i);
    return std::nullopt;
}

int64_t SponsorIncome(const SaveData& s) {
    int64_t sum = 0;
    for (int n = 1; n <= kSponsorCount; ++n)
        if (s.Sponsors[static_cast<size_t>(n)].Agreed) sum += SSalaly(n);
    return sum;
}

int MatchStrength(const TennisPlayer& p) {
    return PlayerRating(p, kRatingPosition) + p.Point[kStamina] + p.Point[kPower] + p.Point[kTechnique] +
           p.Point[kAgility];
}

// --- The match model -------------------------------------------------------

double PointOnServe(const TennisPlayer& server, const TennisPlayer& receiver) {
    const Ratings S = RatingsOf(server), R = RatingsOf(receiver);
    // The rally after a returned serve, the receiver hitting first: the
    // server's chance A when he is to hit and B when the receiver is.
    const double gS = GoodShot(S), gR = GoodShot(R);
    const double rS = Returned(R, S, Nearest(0.7 * S.stroke));  // the receiver returns the server's shot
    const double rR = Returned(S, R, Nearest(0.7 * R.stroke));
    const double A = (gS * (1 - rS) + gS * rS * (1 - gR)) / (1 - gS * rS * gR * rR);
    const double B = (1 - gR) + gR * rR * A;
    const double first = Chance(7000), second = Chance(9000);
    const double r1 = Returned(R, S, S.serve), r2 = Returned(R, S, Nearest(0.6 * S.serve));
    return first * ((1 - r1) + r1 * B) + (1 - first) * second * ((1 - r2) + r2 * B);
}

double GameOnServe(double p) {
    const double q = 1 - p;
    const double toDeuce = 20 * p * p * p * q * q * q;
    const double fromDeuce = p * p / (p * p + q * q);
    return std::pow(p, 4) * (1 + 4 * q + 10 * q * q) + toDeuce * fromDeuce;
}

double BoutChance(const TennisPlayer& us, const TennisPlayer& them, bool weServeFirst) {
    const double hold = GameOnServe(PointOnServe(us, them));
    const double brk = 1 - GameOnServe(PointOnServe(them, us));
    // win[a][b]: the chance of the bout from a games to b.
    double win[4][4] = {};
    for (int a = 3; a >= 0; --a)
        for (int b = 3; b >= 0; --b) {
            if (a == 3) {
                win[a][b] = b == 3 ? 0 : 1;
                continue;
            }
            if (b == 3) {
                win[a][b] = 0;
                continue;
            }
            const bool weServe = ((a + b) % 2 == 0) == weServeFirst;
            const double g = weServe ? hold : brk;
            win[a][b] = g * win[a + 1][b] + (1 - g) * win[a][b + 1];
        }
    return win[0][0];
}

TennisPlayer ModelOpponent(int code, int bout, double place) {
    const OpponentRange r = OpponentStrength(code);
    TennisPlayer o{};
    const double spread = r.high - r.low;
    const int level = static_cast<int>(std::lround(r.low + place * spread)) + 5 * bout - 15;
    for (int k = kFirstAbility; k <= kLastAbility; ++k) o.Point[k] = static_cast<int16_t>(level);
    // The opponent plays with the better of his two strokes: on average a
    // sixth of the spread above the others.
    o.Point[kShot] = static_cast<int16_t>(level + std::lround(spread / 6));
    return o;
}

double BoutChanceAt(const TennisPlayer& us, int code, int bout) {
    double sum = 0;
    constexpr std::array<double, 3> kPlaces{0.2, 0.5, 0.8};
    for (double place : kPlaces) sum += BoutChance(us, ModelOpponent(code, bout, place), bout == 1);
    return sum / kPlaces.size();
}

double MatchChance(const std::array<double, 5>& bouts) { return ThreeOfFive(bouts); }

double LineUpChance(const SaveData& s, const std::array<int, 5>& slots, int code) {
    return MatchChance(BoutChances(s, slots, code));
}

// --- Choices -----------------------------------------------------------------

int TargetCode(const SaveData& s) {
    switch (s.Level) {
        case 1: return 13;
        case 2: return 24;
        case 3: return 34;
        default: return 45;
    }
}

std::array<int, 5> BestLineUp(const SaveData& s, int code, const Levers& levers) {
    const int n = CountPlayers(s);
    std::vector<int> slots(static_cast<size_t>(n));
    std::iota(slots.begin(), slots.end(), 0);
    std::array<int, 5> best;
    best.fill(kSpareSlot);
    if (!levers.On(Lever::LineUpModel) || OpponentStrength(code).high == 0) {
        // The strongest fit players first, then the injured; ties to the lower slot.
        std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
            const TennisPlayer& pa = s.Players[static_cast<size_t>(a)];
            const TennisPlayer& pb = s.Players[static_cast<size_t>(b)];
            if (Fit(pa) != Fit(pb)) return Fit(pa);
            return MatchStrength(pa) > MatchStrength(pb);
        });
        for (size_t i = 0; i < 5 && i < slots.size(); ++i) best[i] = slots[i];
        return best;
    }
    // Each player's chance in each bout; the best eight by their mean chance
    // (an injured player counts at his injured ratings) are tried in every
    // order.
    std::vector<std::array<double, 5>> chance(static_cast<size_t>(n));
    std::vector<double> mean(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int b = 1; b <= 5; ++b) {
            chance[static_cast<size_t>(i)][static_cast<size_t>(b - 1)] =
                BoutChanceAt(s.Players[static_cast<size_t>(i)], code, b);
            sum += chance[static_cast<size_t>(i)][static_cast<size_t>(b - 1)];
        }
        // A tiny share of the ratings breaks the ties of chances that are all 0 or 1.
        const TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        const Ratings r = RatingsOf(p);
        mean[static_cast<size_t>(i)] = sum + 1e-7 * (r.serve + r.stroke + r.tenacity + r.sum);
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return mean[static_cast<size_t>(a)] > mean[static_cast<size_t>(b)]; });
    const size_t pool = std::min<size_t>(slots.size(), 7);
    const size_t take = std::min<size_t>(pool, 5);
    double bestChance = -1;
    std::array<size_t, 5> pick{};
    std::array<bool, 8> used{};
    // Depth-first over every ordered choice of `take` from the pool.
    auto search = [&](auto&& self, size_t depth) -> void {
        if (depth == take) {
            std::array<double, 5> p{};
            for (size_t d = 0; d < take; ++d) p[d] = chance[static_cast<size_t>(slots[pick[d]])][d];
            const double c = MatchChance(p);
            if (c > bestChance + 1e-12) {
                bestChance = c;
                for (size_t d = 0; d < take; ++d) best[d] = slots[pick[d]];
            }
            return;
        }
        for (size_t i = 0; i < pool; ++i) {
            if (used[i]) continue;
            used[i] = true;
            pick[depth] = i;
            self(self, depth + 1);
            used[i] = false;
        }
    };
    search(search, 0);
    return best;
}

void ArrangeLineUp(SaveData& s, LineUpBoard& b, const std::array<int, 5>& wanted) {
    for (int pos = 1; pos <= kLineUpPositions; ++pos) {
        const int slot = wanted[static_cast<size_t>(pos - 1)];
        if (slot == kSpareSlot || slot < 0 || slot >= CountPlayers(s)) continue;
        if (s.Players[static_cast<size_t>(slot)].Regular == pos) continue;
        if (s.Players[static_cast<size_t>(slot)].Regular == 0) {
            // From the bench: the bench scrolls to him, "←→" puts him here.
            if (SelectBenchPlayer(s, b, slot)) SwapIntoPosition(s, b, pos);
            continue;
        }
        // A regular further down climbs with "↑" to his place.
        int at = s.Players[static_cast<size_t>(slot)].Regular;
        while (at > pos && SelectPosition(s, b, at) && MoveUp(s, b)) --at;
    }
}

int64_t Spare(const SaveData& s, int32_t yearlyBudget) {
    // The season's end checks the money before the next budget comes in, so
    // two seasons decide: this one's upkeep until March, and the next
    // settlement (budget and sponsors against the salaries) with its year
    // of upkeep. Prizes are not counted on.
    const int month = MonthOf(CurrentDate(s));
    const int monthsLeft = month >= 4 ? 16 - month : 4 - month;
    const int64_t thisSeason = int64_t{s.Shikin} - monthsLeft * int64_t{MonthlyUpkeep(s)};
    return std::min(thisSeason, thisSeason + Settlement(s, yearlyBudget)) - 1500;
}

namespace {
int NextBuilding(const SaveData& s);
bool SavingForIndoorCourt(const SaveData& s, const Levers& levers);

// Whether the grounds still want a building the manager would pay for.
bool BuildingPending(const SaveData& s, const Levers& levers) {
    return levers.On(Lever::Courts) && NextBuilding(s) != 0;
}
}  // namespace

int CoachToHire(const SaveData& s, const Levers& levers) {
    const int hired = HiredCoach(s);
    if (!levers.On(Lever::CheapCoach)) return hired;  // the caller's own habit
    // Coach points pay back only through matches won; a dearer coach is worth
    // his salary once the club holds three times it beyond a year of its costs.
    // Courts come first: they raise the practice of every player for good,
    // where a coach's salary is paid again every year.
    const int building = levers.On(Lever::Courts) ? NextBuilding(s) : 0;
    const int64_t planned = building ? kLandPrice + BuildingCost(building) : 0;
    const int64_t room = int64_t{s.Shikin} + SponsorIncome(s) - SalaryBill(s) + s.Coaches[static_cast<size_t>(hired)].PaySlary -
                         12 * int64_t{MonthlyUpkeep(s)} - planned;
    int best = kFirstCoach;
    for (int c = kFirstCoach; c <= kLastCoach; ++c) {
        const TennisCoach& coach = s.Coaches[static_cast<size_t>(c)];
        if (int64_t{coach.PaySlary} * 3 <= room &&
            coach.Point[kCoachAbility] > s.Coaches[static_cast<size_t>(best)].Point[kCoachAbility])
            best = c;
    }
    // The cheapest of the pool when none pays back.
    if (best == kFirstCoach)
        for (int c = kFirstCoach; c <= kLastCoach; ++c)
            if (s.Coaches[static_cast<size_t>(c)].PaySlary < s.Coaches[static_cast<size_t>(best)].PaySlary) best = c;
    return best;
}

namespace {

int MenuWith(const SaveData& s, int slot, const Levers& levers, const TitleOutlook* outlook);

}  // namespace

int MenuFor(const SaveData& s, int slot, const Levers& levers) {
    const TitleOutlook o = OutlookOf(s);
    return MenuWith(s, slot, levers, &o);
}

namespace {

int MenuWith(const SaveData& s, int slot, const Levers& levers, const TitleOutlook* outlook) {
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    const bool net = p.Point[kPosition] == kNetPlayer;
    if (!levers.On(Lever::Menus)) {
        // The weakest match ability alone, or everything for an even player.
        std::array<int, 5> asked{kStamina, kPower, kTechnique, kAgility, net ? kVolley : kShot};
        int lowest = kTopLevel, highest = 0, weakest = kStamina;
        for (int k : asked) {
            lowest = std::min<int>(lowest, p.Point[k]);
            highest = std::max<int>(highest, p.Point[k]);
            if (p.Point[k] < p.Point[weakest]) weakest = k;
        }
        if (highest - lowest < 20) return MenuOffered(s, kAdvancedPractice) ? kAdvancedPractice : kBasicPractice;
        return weakest == kShot || weakest == kVolley ? kShotVolleyPractice : weakest;
    }
    const int pos = p.Regular;
    const std::array<double, 7> w =
        pos >= 1 && pos <= 5 ? RegularWorth(*outlook, pos, p) : AbilityWorth(p, TargetCode(s));
    // Experience reaches the off-position stroke at half.
    std::array<double, 7> gain{};
    for (int k = kFirstAbility; k <= kLastAbility; ++k)
        gain[static_cast<size_t>(k)] = w[static_cast<size_t>(k)] * ((net ? k == kShot : k == kVolley) ? 0.5 : 1.0);
    double all = 0;
    for (int k = kFirstAbility; k <= kLastAbility; ++k) all += gain[static_cast<size_t>(k)];
    int bestMenu = kBasicPractice;
    double bestValue = all / 4;
    if (MenuOffered(s, kAdvancedPractice) && all / 3 > bestValue) {
        bestMenu = kAdvancedPractice;
        bestValue = all / 3;
    }
    // A match asks for every ability, and a one-sided player loses to the
    // opponent's strength where he is weak; the all-round menu also puts
    // half as much experience again into the player as a single ability's.
    // So one ability alone only when it is worth twice the rest.
    bestValue *= 2;
    for (int m = kStaminaPractice; m <= kAgilityPractice; ++m)
        if (gain[static_cast<size_t>(m)] > bestValue + 1e-12) {
            bestMenu = m;
            bestValue = gain[static_cast<size_t>(m)];
        }
    if (gain[kShot] + gain[kVolley] > bestValue + 1e-12) bestMenu = kShotVolleyPractice;
    return bestMenu;
}

}  // namespace

PracticeChoices AdvisedMenus(const SaveData& s, const Levers& levers) {
    PracticeChoices c = BeginPracticeChoices(s);
    const TitleOutlook o = levers.On(Lever::Menus) ? OutlookOf(s) : TitleOutlook{};
    for (int i = 0; i < c.count; ++i) ChooseMenu(s, c, i, MenuWith(s, i, levers, &o));
    return c;
}

bool ShouldRest(const SaveData& s, int slot, const Levers& levers) {
    const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
    if (p.NameNum[0] == 0 || p.Trouble != 0 || p.Breaking != 0) return false;
    if (!levers.On(Lever::Rest)) return p.Point[kStrength] * 10 < p.Skill[kStrength] * 3;
    if (p.Point[kStrength] < kRestBelow) return true;
    // Rain with no court to practise on teaches nothing but still tires.
    return CntUseableCoat(s, true) == 0 && p.Point[kStrength] < p.Skill[kStrength];
}

std::optional<std::pair<int, int>> CoachPointBuy(const SaveData& s, const Levers& levers) {
    std::optional<std::pair<int, int>> best;
    double bestValue = 0;
    const TitleOutlook outlook = levers.On(Lever::CoachPoints) ? OutlookOf(s) : TitleOutlook{};
    for (int pos = 1; pos <= kLineUpPositions; ++pos) {
        const int slot = RegularSlot(s, pos);
        if (slot >= CountPlayers(s)) continue;
        const TennisPlayer& p = s.Players[static_cast<size_t>(slot)];
        if (!levers.On(Lever::CoachPoints)) {
            // The weakest match ability of the weakest regular.
            const std::array<int, 5> asked{kStamina, kPower, kTechnique, kAgility,
                                           p.Point[kPosition] == kNetPlayer ? kVolley : kShot};
            for (int k : asked) {
                const double value = 1000.0 - p.Point[k];
                if (p.Point[k] < kTopLevel && value > bestValue && !CanBuyLevel(s, slot, k)) {
                    bestValue = value;
                    best = std::pair{slot, k};
                }
            }
            continue;
        }
        const std::array<double, 7> w = RegularWorth(outlook, pos, p);
        for (int k = kFirstAbility; k <= kLastAbility; ++k) {
            if (p.Point[k] >= kTopLevel || CanBuyLevel(s, slot, k)) continue;
            const double value = w[static_cast<size_t>(k)] / LevelPrice(p.Point[k]);
            if (value > bestValue) {
                bestValue = value;
                best = std::pair{slot, k};
            }
        }
    }
    return best;
}

int TeamSizeWanted(const SaveData& s, const Levers& levers) {
    if (!levers.On(Lever::TeamOfFive)) return s.Level >= 4 ? 15 : s.Level >= 2 ? 10 : kSmallestTeam;
    // Salaries are most of the costs, and every player beyond the courts'
    // share thins the practice of all: the club keeps five, and grows to the
    // size the next level asks for only once its five can win that title.
    switch (s.Level) {
        case 1: return kSmallestTeam;
        case 2: return s.Games[2].Matchble && RunOf(s, TitleRun(s)) >= 0.05 ? 10 : kSmallestTeam;
        case 3: return RunOf(s, TitleRun(s)) >= 0.05 ? 10 : kSmallestTeam;
        case 4: return RunOf(s, TitleRun(s)) >= 0.03 ? 15 : kSmallestTeam;
        default: return kSmallestTeam;
    }
}

int BenchWanted(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    if (!levers.On(Lever::Scouting) || s.Level < 2) return 0;
    // A young player takes some seasons to grow into the first team; one or
    // two on the bench keep it from ageing all at once.
    return Spare(s, yearlyBudget) > 0 ? 2 : 0;
}

double FutureWorth(const TennisPlayer& p, int age) {
    double v = MatchStrength(p);
    // Practice and coach points add some eight levels a season to the
    // abilities a match asks for, while the player still has seasons ahead,
    // at a usual talent (470 experience a level); a player promised a great
    // future (talent 400) climbs some four times as fast.
    const double threshold = std::max<int>(100, LevelUpThreshold(p, age));
    v += 8.0 * 470.0 / threshold * std::clamp(31 - age, 0, 8);
    // From 36 a player loses 3 % of every level each month.
    if (age > kAgeingFrom) v *= 0.55;
    else if (age == kAgeingFrom) v *= 0.85;
    // And what he costs: a salary rises by a twentieth a year on average,
    // and a small club lives on what it does not pay.
    return v - p.PaySlary / 20.0;
}

namespace {

// The players in the order the club values them, best first.
std::vector<int> ByFutureWorth(const SaveData& s) {
    const int n = CountPlayers(s);
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> worth(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) worth[static_cast<size_t>(i)] = FutureWorth(s.Players[static_cast<size_t>(i)], PlayerAge(s, i));
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return worth[static_cast<size_t>(a)] > worth[static_cast<size_t>(b)]; });
    return order;
}

}  // namespace

std::vector<int> Dismissals(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    const int n = CountPlayers(s);
    const int wanted = std::max(TeamSizeWanted(s, levers), kSmallestTeam);
    const int keep = wanted + BenchWanted(s, yearlyBudget, levers);
    const std::vector<int> order = ByFutureWorth(s);
    std::vector<int> out;
    int64_t spare = Spare(s, yearlyBudget);
    // Weakest first. Beyond the team and its bench a player only thins
    // everyone's practice. A player past 35 loses a third of his levels a
    // year while his salary still rises: he goes when the team can spare
    // him. Anyone else goes only while the club cannot pay everyone, and
    // never below the team the next level asks for.
    for (int i = n - 1; i >= 0; --i) {
        const int slot = order[static_cast<size_t>(i)];
        const int remaining = n - static_cast<int>(out.size());
        if (remaining <= wanted) break;
        const bool declining = PlayerAge(s, slot) > kAgeingFrom;
        if (remaining <= keep && !declining && spare >= 0) continue;
        out.push_back(slot);
        spare += s.Players[static_cast<size_t>(slot)].PaySlary;
    }
    return out;
}

std::optional<ScoutRequestChoice> ScoutRequestWanted(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    if (!levers.On(Lever::Scouting)) return std::nullopt;
    const int n = CountPlayers(s);
    const int wanted = TeamSizeWanted(s, levers);
    if (n >= kMaxPlayers - 1) return std::nullopt;
    // New blood when one of the first five will soon lose levels with age;
    // the cheapest rank when the team only needs to reach a size.
    const std::vector<int> order = ByFutureWorth(s);
    bool ageing = false;
    // While the grounds still want a building, which raises every player's
    // practice for good, a scout's weak candidates are only worth their fee
    // once one of the five is about to lose levels with age.
    const bool pending = BuildingPending(s, levers);
    const int renewalAge = pending ? kAgeingFrom : 30;
    for (int i = 0; i < std::min(n, kLineUpPositions); ++i)
        ageing = ageing || PlayerAge(s, order[static_cast<size_t>(i)]) >= renewalAge;
    // Or when the salaries outgrow what the club takes in: cheap young
    // players take over from dear old ones.
    const bool dear = Settlement(s, yearlyBudget) < 0;
    if (n >= wanted && !ageing && !dear) return std::nullopt;
    const int64_t spare = Spare(s, yearlyBudget);
    std::vector<ScoutRequestChoice> choices;
    // Better candidates cost three to five times the fee of the weakest, and
    // while the grounds still want a building, that money buys more practice
    // there: the cheapest rank until they are built.
    if (ageing && !pending) {
        if (s.Level >= 4) choices.insert(choices.end(), {{2, 2}, {2, 0}});
        choices.insert(choices.end(), {{1, 2}, {1, 0}});
    }
    choices.push_back({0, 0});
    // The candidates' contract money comes on top of the fee: some 1500 for
    // a player of the middle rank, 250 for a weak one, paid in June out of
    // what this season's end can spare.
    for (const ScoutRequestChoice& c : choices)
        if (!CanRequestScout(s, c) && spare >= ScoutFee(c) + (c.rank == 0 ? -750 : 500)) return c;
    return std::nullopt;
}

std::vector<int> CandidatesToSign(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    std::vector<int> sign;
    if (!levers.On(Lever::Scouting)) return sign;
    const int n = CountPlayers(s);
    const int wanted = TeamSizeWanted(s, levers);
    const int room = std::min(kMaxPlayers, std::max(wanted, kSmallestTeam) + BenchWanted(s, yearlyBudget, levers) + 1);
    std::vector<int> candidates;
    for (int i = 0; i < kScoutCandidates; ++i)
        if (HasScoutCandidate(s, i)) candidates.push_back(i);
    auto worthOf = [&](int i) {
        const TennisPlayer& p = s.SkautPlayer[static_cast<size_t>(i)];
        return FutureWorth(p, PlayerAge(s, p));
    };
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return worthOf(a) > worthOf(b); });
    // The worst of the team as it stands: a candidate better than him is a
    // replacement, and the renewal lets the weaker one go.
    const std::vector<int> order = ByFutureWorth(s);
    const double worst = order.empty() ? 0.0 : FutureWorth(s.Players[static_cast<size_t>(order.back())], PlayerAge(s, order.back()));
    int64_t spare = Spare(s, yearlyBudget);
    for (int i : candidates) {
        const TennisPlayer& p = s.SkautPlayer[static_cast<size_t>(i)];
        const int size = n + static_cast<int>(sign.size());
        if (size >= kMaxPlayers) break;
        const bool fills = size < wanted;
        const bool better = worthOf(i) > worst + 10 && size < room;
        if (!fills && !better) continue;
        // The contract money is paid now, out of what this season's end can
        // spare (the cushion but for 500); the renewal lets the weaker one go
        // if the next settlement cannot carry both.
        if (int64_t{p.PaySlary} > spare + 1000) continue;
        spare -= p.PaySlary;
        sign.push_back(i);
    }
    return sign;
}

std::optional<AbroadChoice> AbroadToSend(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    if (!levers.On(Lever::Abroad)) return std::nullopt;
    const int n = CountPlayers(s);
    // Someone must take his place in the line-up for the year.
    if (n <= kLineUpPositions) return std::nullopt;
    const int64_t spare = Spare(s, yearlyBudget);
    // The cheapest destination gives the most levels for the money (5 + 5..15
    // on each of six abilities for 10000); a dearer one when the money is
    // plentiful.
    // A year abroad brings one player some sixty levels; a court brings every
    // player more practice each week for good, so while the grounds want one
    // the cheapest destination too waits for three times its fee.
    const bool stretch = !BuildingPending(s, levers);
    int destination = 0;
    for (int d : kAbroadDestinations)
        if (AbroadFee(d) * int64_t{3} <= spare || (stretch && d == kAbroadDestinations[0] && AbroadFee(d) <= spare))
            destination = d;
    if (destination == 0) return std::nullopt;
    // The best of those with most seasons ahead.
    int best = -1;
    double bestWorth = 0;
    for (int i = 0; i < n; ++i) {
        if (PlayerAge(s, i) > 29) continue;
        const double w = FutureWorth(s.Players[static_cast<size_t>(i)], PlayerAge(s, i));
        if (best < 0 || w > bestWorth) {
            best = i;
            bestWorth = w;
        }
    }
    if (best < 0) return std::nullopt;
    const AbroadChoice c{best, destination};
    if (CanSendAbroad(s, c)) return std::nullopt;
    return c;
}

int PracticeLevel(const SaveData& s, const Levers& levers) {
    int level = -1;
    double bestValue = -1;
    if (PracticeBookingState(s) != PracticeBooking::Allowed) return -1;
    for (int l = 0; l < kPracticeLevels; ++l) {
        if (CanChoosePracticeLevel(s, l)) continue;
        double chance;
        if (levers.On(Lever::PracticeLevel)) {
            chance = LineUpChance(s, BestLineUp(s, l + 1, levers), l + 1);
        } else {
            // A rough chance from the regulars' mean level against the middle
            // of the opponents' range.
            int sum = 0, count = 0;
            for (int pos = 1; pos <= kLineUpPositions; ++pos) {
                const int slot = RegularSlot(s, pos);
                if (slot >= CountPlayers(s)) continue;
                for (int k = kFirstAbility; k <= kLastAbility; ++k) sum += s.Players[static_cast<size_t>(slot)].Point[k];
                count += 6;
            }
            if (count == 0) return 0;
            const OpponentRange r = OpponentStrength(l + 1);
            const double lead = sum / count - (r.high + r.low) / 2.0;
            chance = 1.0 / (1.0 + std::exp(-(lead - 17.0) / 9.0));
        }
        const double value = MatchPrize(l + 1) * chance;
        if (value > bestValue) {
            bestValue = value;
            level = l;
        }
    }
    return level;
}

namespace {

// The grounds as the building plan sees them: a site counts as what it will be.
struct GroundsCount {
    int courts = 0, lit = 0, indoor = 0, rooms = 0, land = 0;
};

GroundsCount CountGrounds(const SaveData& s) {
    GroundsCount g;
    for (const TennisCoat& c : s.CoatData) {
        const int kind = c.CoatKind == kBuildingSite ? SiteKind(c.CoatCondi) : c.CoatKind;
        g.courts += IsCourtKind(kind);
        g.lit += kind == kLitOutdoorCourt;
        g.indoor += kind == kIndoorCourt;
        g.rooms += kind == kTrainingRoom;
        g.land += c.CoatKind == kLandForSale;
    }
    return g;
}

// The building the grounds want next, money aside, or 0.
int NextBuilding(const SaveData& s) {
    const GroundsCount g = CountGrounds(s);
    if (g.land == 0) return 0;
    // A week's practice is the day's term (capped from 0.35 courts a player),
    // the night's (capped from as many lit or indoor courts) and nothing at
    // all in the third of the weeks it rains, unless a court stands indoors.
    // So an indoor court pays back first; then the day's and the night's
    // caps, the training room's flat bonus, and indoor courts for rain.
    // Lights and the training room wait for their items from the shop.
    const int wanted = (CountPlayers(s) * 35 + 99) / 100;
    const bool lights = s.Items[kLighting] > 0;
    const bool room = !CanChooseBuildKind(s, kTrainingRoom);
    if (g.indoor == 0) return kIndoorCourt;
    if (g.courts < wanted) return lights ? kLitOutdoorCourt : kOutdoorCourt;
    if (g.lit + g.indoor < wanted) return lights ? kLitOutdoorCourt : kIndoorCourt;
    if (g.rooms == 0 && room) return kTrainingRoom;
    if (g.indoor < wanted) return kIndoorCourt;
    return 0;
}

// A year of what the costs take beyond the budget and the sponsors, or 0.
int64_t Shortfall(const SaveData& s, int32_t yearlyBudget) { return std::max<int64_t>(0, -Settlement(s, yearlyBudget)); }

// Whether the club still saves for its first indoor court, the building that
// pays back first.
bool SavingForIndoorCourt(const SaveData& s, const Levers& levers) {
    if (!levers.On(Lever::Courts)) return false;
    const GroundsCount g = CountGrounds(s);
    return g.indoor == 0 && g.land > 0;
}

}  // namespace

int CourtToBuild(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    if (!levers.On(Lever::Courts)) return 0;
    const int kind = NextBuilding(s);
    if (kind == 0) return 0;
    // Land, building and a year of the new upkeep, from money to spare, and
    // a club whose income falls short of its costs keeps one more year of
    // the shortfall.
    return Spare(s, yearlyBudget) - kLandPrice - BuildingCost(kind) - 12 * int64_t{CIzi(kind)} >= Shortfall(s, yearlyBudget) ? kind : 0;
}

int CampToChoose(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    if (!levers.On(Lever::Camp)) return 0;
    // A month of a tenth (or a fifth) more practice is some half a week of
    // practice for the whole team: worth a small share of the money to
    // spare, never the money a court or a scout would take.
    const int64_t room = Spare(s, yearlyBudget) / 20;
    for (int level = kCampLevels - 1; level > 0; --level)
        if (CampFee(s, level) <= room) return level;
    return 0;
}

int TenantToAttract(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    if (!levers.On(Lever::Courts) || s.Wilds.TennantYuchi > 0 || HasTenant(s, kShop)) return 0;
    if (SavingForIndoorCourt(s, levers) || FreeTenantPlace(s) == kNoTenantPlace) return 0;
    if (CanAttractTenant(s, kShop) || Spare(s, yearlyBudget) < TenantPrice(kShop) + Shortfall(s, yearlyBudget)) return 0;
    return kShop;
}

std::vector<int> ItemsToBuy(const SaveData& s, int32_t yearlyBudget, const Levers& levers) {
    std::vector<int> items;
    if (!levers.On(Lever::Courts) || !HasTenant(s, kShop)) return items;
    int64_t spare = Spare(s, yearlyBudget);
    auto buy = [&](int item) {
        if (CanBuyItem(s, item) || spare < ItemPrice(item)) return;
        spare -= ItemPrice(item);
        items.push_back(item);
    };
    const bool saving = SavingForIndoorCourt(s, levers);
    // Kept for good: five per cent more practice, lights for the night's
    // courts, the room's bonus, and injuries half as long.
    if (s.Items[kPracticeMachine] == 0) buy(kPracticeMachine);
    if (s.Items[kTrainingEquipment] == 0 && !saving) buy(kTrainingEquipment);
    if (s.Items[kLighting] == 0 && !saving) buy(kLighting);
    if (s.Items[kFirstAidKit] == 0) buy(kFirstAidKit);
    // A drink for the whole team costs less than the week of practice that
    // the worn-out players would rest.
    int worn = 0;
    for (int i = 0; i < CountPlayers(s); ++i) {
        const TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        worn += p.Trouble == 0 && p.Breaking == 0 && p.Point[kStrength] < kRestBelow;
    }
    if (worn >= 2) buy(kNutritionDrink);
    return items;
}

double SponsorValue(const SaveData& s, int n) {
    double kept = 1;
    switch (n) {
        case 4: {  // the 地区大会 second round, spring or autumn
            const double once = RunOf(s, {10, 11});
            kept = 1 - (1 - once) * (1 - once);
            break;
        }
        case 5: {  // the 関東選抜 third round, in June or December
            const double once = s.Games[2].Matchble ? RunOf(s, {20, 21, 22}) : 0.0;
            kept = 1 - (1 - once) * (1 - once);
            break;
        }
        case 6: kept = s.Games[3].Matchble ? RunOf(s, {30, 31, 32}) : 0.0; break;
        default: break;
    }
    return kept * SSalaly(n) - (1 - kept) * SPenalty(n);
}

}  // namespace rm::careful
