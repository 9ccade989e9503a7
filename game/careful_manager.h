// How a careful manager runs the club: a model of a match day worked from the
// ratings, and the choices it makes with it. Every function only reads the
// record (the line-up board excepted) and returns a choice; the simulator
// carries the choices out through the rules a window would call, and the
// practice and line-up windows offer them as advice.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records.h"
#include "matches/line_up.h"
#include "players/practice_menus.h"
#include "players/scouting.h"
#include "players/study_abroad.h"

namespace rm::careful {

// The manager's habits, each of which the balance lab can switch off to see
// what it is worth. Off, a lever falls back to the plain habit of a hasty
// manager (the best coach it can pay, the strongest first, no camp ...).
enum class Lever : int {
    CheapCoach,     // the cheapest coach until the club is rich
    LineUpModel,    // the five and their order from the match model
    TeamOfFive,     // no more players than the next level asks for
    Menus,          // practice menus where they raise the chance most
    Rest,           // rest by fatigue and in rain without a court
    CoachPoints,    // coach points where they raise the chance most
    PracticeLevel,  // the practice level with the best prize times chance
    Sponsors,       // sponsors by expected value, fines counted
    Courts,         // courts and a training room when they pay back
    Repairs,        // court repairs
    Camp,           // a training camp when money allows
    Scouting,       // scouting when money allows
    Abroad,         // study abroad when money allows
    kCount,
};
constexpr int kLeverCount = static_cast<int>(Lever::kCount);
std::string_view LeverName(Lever l);  // "cheap-coach", "line-up-model" ...
std::optional<Lever> LeverNamed(std::string_view name);

struct Levers {
    std::bitset<kLeverCount> off;
    bool On(Lever l) const { return !off.test(static_cast<size_t>(l)); }
};

// --- The match model -------------------------------------------------------
//
// A point is a rally of shots whose chances the engine fixes from the ratings
// (a serve returned or not, a shot good or into the net or out, returned or
// not); a game is won at four points with deuce, a bout at three games with
// the serve changing after every game, a match day at three bouts.

// The chance that `server` wins a point he serves against `receiver`.
double PointOnServe(const TennisPlayer& server, const TennisPlayer& receiver);
// The chance of a game for the side that serves it, from its chance per point.
double GameOnServe(double pointOnServe);
// The chance that `us` wins a bout against `them`; `weServeFirst` is true in
// bout 1 only (the opponent opens bouts 2 to 5).
double BoutChance(const TennisPlayer& us, const TennisPlayer& them, bool weServeFirst);
// The opponent of a bout at a match code as the engine draws it, at a given
// place (0..1) of its spread of strength.
TennisPlayer ModelOpponent(int code, int bout, double place);
// Our player's chance in bout 1..5 at a code, over the spread of opponents.
double BoutChanceAt(const TennisPlayer& us, int code, int bout);
// The chance of winning three bouts of five with these chances per bout.
double MatchChance(const std::array<double, 5>& bouts);
// A line-up's chance at a code; kSpareSlot stands for a vacant position.
double LineUpChance(const SaveData& s, const std::array<int, 5>& slots, int code);

// --- Choices -----------------------------------------------------------------

// The final of the next title the club works towards: 地区大会 at Lv.1, the
// 関東選抜 at Lv.2, the 日本選手権 at Lv.3, the ワールドテニス beyond.
int TargetCode(const SaveData& s);

// The five for a match at `code`, in their order (player slots for positions
// 1..5). Fit players before injured ones; fewer than five players leave
// positions vacant (kSpareSlot).
std::array<int, 5> BestLineUp(const SaveData& s, int code, const Levers& levers = {});
// Puts that line-up on the board through the window's own moves (the bench
// selection, "←→", "↑").
void ArrangeLineUp(SaveData& s, LineUpBoard& b, const std::array<int, 5>& wanted);

// The coach to have this April: the one hired already, or another slot.
int CoachToHire(const SaveData& s, const Levers& levers = {});

// The menu for one player and the menus of the whole team, as the practice
// settings hold them.
int MenuFor(const SaveData& s, int slot, const Levers& levers = {});
PracticeChoices AdvisedMenus(const SaveData& s, const Levers& levers = {});

// Whether a fit player should rest this week.
bool ShouldRest(const SaveData& s, int slot, const Levers& levers = {});

// The next level to buy with coach points (slot, ability), if any is worth it.
std::optional<std::pair<int, int>> CoachPointBuy(const SaveData& s, const Levers& levers = {});

// How many players the club wants: the smallest team the next level asks for.
int TeamSizeWanted(const SaveData& s, const Levers& levers = {});
// Young players kept beyond that, to take over from the ageing first team.
int BenchWanted(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});
// A player's worth for the seasons ahead: the strength a match sees now, what
// he may still grow while young, and what age takes from 36 on.
double FutureWorth(const TennisPlayer& p, int age);
// The players to let go at the contract renewal, weakest first: the
// declining and the weakest beyond the team wanted, and more while the club
// cannot pay them.
std::vector<int> Dismissals(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});
// The February scouting request, when the team needs new blood and the
// money allows it.
std::optional<ScoutRequestChoice> ScoutRequestWanted(const SaveData& s, int32_t yearlyBudget,
                                                     const Levers& levers = {});
// The June candidates to sign, best first.
std::vector<int> CandidatesToSign(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});

// The player to send abroad this summer and where, if it is worth its fee:
// the best young player of the team, whose levels the year abroad raises
// by some fifteen each for the smallest fee.
std::optional<AbroadChoice> AbroadToSend(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});

// The practice level (0 for Lv.1 .. 5 for Lv.Max) with the best prize times
// chance; -1 when none can be booked.
int PracticeLevel(const SaveData& s, const Levers& levers = {});

// The building that pays back first, when the money allows it on newly bought
// land (kOutdoorCourt, kTrainingRoom, kIndoorCourt), else 0. Courts until
// the day's and the night's practice terms reach their caps, the training
// room's flat bonus, then indoor courts for rain and night.
int CourtToBuild(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});

// The training camp to choose in April (0: none).
int CampToChoose(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});

// The tenant worth attracting now, or 0: the shop, once the first indoor
// court stands, for the items that raise the practice of everyone.
int TenantToAttract(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});
// The items worth buying now, in the order to buy them: the practice machine,
// the training equipment and the lighting while the grounds want their
// buildings, the first-aid kit, and the nutrition drink instead of a week's
// rest when two or more players are worn out.
std::vector<int> ItemsToBuy(const SaveData& s, int32_t yearlyBudget, const Levers& levers = {});

// A sponsor's worth for a season: its payment times the chance of keeping its
// condition, less its fine times the chance of missing it.
double SponsorValue(const SaveData& s, int n);

// A player's worth to the club: the sum of the five abilities a match asks of
// him, with the other stroke counting nothing.
int MatchStrength(const TennisPlayer& p);

// What the sponsors under contract pay at a season's end, fines aside.
int64_t SponsorIncome(const SaveData& s);

// What the club can spend and still end this season, and the next after its
// settlement, with a reserve in hand (prizes not counted on).
int64_t Spare(const SaveData& s, int32_t yearlyBudget);

}  // namespace rm::careful
