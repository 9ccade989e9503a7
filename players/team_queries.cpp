/*
 * Read-only lookups over SaveData: names from the catalogue numbers, team counts, ages, ratings,
 * grade letters and the coach tables. Ratings feed SkillGrade, whose letter GradeColor turns into
 * a colour.
 */
#include "players/team_queries.h"

#include <cmath>

#include "core/calendar.h"
#include "core/palette.h"
#include "players/name_catalogue.h"

namespace rm {

std::string PlayerFullName(const TennisPlayer& p) {
    return FamNames(p.NameNum[0]) + " " + FirNames(p.NameNum[1]);
}

std::string PlayerFullName(const SaveData& s, int slot) { return PlayerFullName(s.Players[slot]); }

std::string CoachFullName(const TennisCoach& c) {
    return FamNames(c.NameNum[0]) + " " + FirNames(c.NameNum[1]);
}

CatalogueName PlayerName(const TennisPlayer& p) {
    return {PlayerFullName(p), RomanisedName(p.NameNum[0], p.NameNum[1])};
}

CatalogueName PlayerName(const SaveData& s, int slot) { return PlayerName(s.Players[slot]); }

CatalogueName CoachName(const TennisCoach& c) { return {CoachFullName(c), RomanisedName(c.NameNum[0], c.NameNum[1])}; }

int16_t CountPlayers(const SaveData& s) {
    int16_t n = 0;
    for (int i = 0; i < kMaxPlayers; ++i)
        if (s.Players[i].NameNum[0] != 0) ++n;
    return n;
}

int16_t PlayerAge(const SaveData& s, int slot) { return PlayerAge(s, s.Players[slot]); }

int16_t PlayerAge(const SaveData& s, const TennisPlayer& p) {
    // Age holds a year, so the age is the current game year minus it.
    return static_cast<int16_t>(YearOf(CurrentDate(s)) - p.Age);
}

Text PositionName(int p) { return p == kNetPlayer ? RM_TEXT("players", "前衛") : RM_TEXT("players", "後衛"); }

Rgb PositionColour(int p) { return p == kNetPlayer ? palette::kNetPlayerText : palette::kBaselinePlayerText; }

int16_t PlayerRating(const TennisPlayer& pl, int kind) {
    const auto& P = pl.Point;
    double r;
    switch (kind) {
        case kStamina: case kPower: case kTechnique: case kAgility: case kShot: case kVolley: return P[kind];
        // Position 0 is rated by the shot, and any other position by the volley.
        case kRatingPosition: return P[kPosition] != 0 ? P[kVolley] : P[kShot];
        // With technique 100 and power 100 the serve is 21 + 81 = 102.
        case kRatingServe: r = P[kTechnique] * 0.21 + P[kPower] * 0.81; break;
        case kRatingStroke: r = PlayerRating(pl, kRatingPosition) * 0.71 + P[kPower] * 0.1 + P[kTechnique] * 0.2; break;
        case kRatingTenacity: r = P[kAgility] * 0.51 + P[kStamina] * 0.51; break;
        default: return 0;
    }
    int32_t v = Nearest(r);
    // A player in trouble is rated at 60 percent, rounded again: 102 becomes 61.
    if (pl.Trouble != 0) v = Nearest(v * 0.6);
    return static_cast<int16_t>(v);
}

std::string SkillGrade(int v) {
    // The first test that holds decides: 250 or more is S, 201 to 249 is A, and 200 falls to B.
    if (v >= 250) return "S";
    if (v > 200) return "A";
    if (v > 150) return "B";
    if (v > 120) return "C";
    if (v > 80) return "D";
    if (v > 50) return "E";
    return "F";
}

Rgb GradeColor(const std::string& caption) {
    // Only the last character counts, so a caption with a prefix still colours by its letter; an
    // empty caption gets kNoGrade.
    char last = caption.empty() ? '\0' : caption.back();
    switch (last) {
        case 'S': return palette::kGradeS;
        case 'A': return palette::kGradeA;
        case 'B': return palette::kGradeB;
        case 'C': return palette::kGradeC;
        case 'D': return palette::kGradeD;
        case 'E': return palette::kGradeE;
        case 'F': return palette::kGradeF;
        default: return palette::kNoGrade;
    }
}

int16_t RegularSlot(const SaveData& s, int p) {
    int16_t found = kSpareSlot;
    for (int i = 0; i < kMaxPlayers; ++i)
        if (s.Players[i].Regular == p) found = static_cast<int16_t>(i);
    return found;
}

int16_t RegularSlotAmongPlayers(const SaveData& s, int p) {
    int16_t found = 0;
    int n = CountPlayers(s);
    for (int i = 0; i < n; ++i)
        if (s.Players[i].Regular == p) found = static_cast<int16_t>(i);
    return found;
}

int16_t HiredCoach(const SaveData& s) {
    int16_t found = 0;
    for (int i = kFirstCoach; i <= kLastCoach; ++i)
        if (s.Coaches[i].Elects == kTrue) found = static_cast<int16_t>(i);
    return found;
}

int32_t CoachSalary(int i) {
    static constexpr int32_t kSalary[] = {0, 450, 800, 1000, 3000, 5000, 8000, 10000, 15000, 30000, 100000};
    // Indexes outside kFirstCoach..kLastCoach give 0 instead of reading past the table.
    return i >= kFirstCoach && i <= kLastCoach ? kSalary[i] : 0;
}

int16_t CoachAbility(int i) {
    static constexpr int16_t kAbility[] = {0, 30, 60, 80, 100, 125, 145, 170, 200, 230, 252};
    return i >= kFirstCoach && i <= kLastCoach ? kAbility[i] : 0;
}

int64_t PlayersSalaryTotal(const SaveData& s) {
    int64_t sum = 0;
    const int n = CountPlayers(s);
    for (int i = 0; i < n; ++i) sum += s.Players[i].PaySlary;
    return sum;
}

int64_t SalaryBill(const SaveData& s) {
    // Coach 0 is the empty record: no coach, nothing to pay.
    return PlayersSalaryTotal(s) + s.Coaches[HiredCoach(s)].PaySlary;
}

}  // namespace rm
