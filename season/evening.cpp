/*
 * Runs the week's practice at hour 22 and keeps its report. EveningProcessing first shares the
 * usable courts out as practice time per player, adds to the coach points, and derives one
 * practice power for the whole team. It then applies the protein, machine, goddess and camp boosts
 * to that power. Each player then either heals, recovers from a break, or trains with fatigue and
 * injury draws. Two report strings are overwritten into CommentData. BasePracticePower also wears
 * the courts, so it must run once per evening.
 */
#include "season/evening.h"

#include <cmath>
#include <string>

#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"
#include "grounds/tenants.h"
#include "players/coach_points.h"
#include "players/practice_menus.h"
#include "players/team_queries.h"

namespace rm {

namespace {

// Weeks out for a player whose strength falls below zero; this applies even with the goddess
// tenant.
constexpr int kCollapseWeeks = 10;

// Sums are kept in the 16-bit width of the fields they go into.
int16_t To16(int32_t v) { return static_cast<int16_t>(v); }

// Current strength Point[0] never ends above its maximum Skill[0].
void CapStrength(TennisPlayer& p) {
    if (p.Point[0] > p.Skill[0]) p.Point[0] = p.Skill[0];
}

// The practice effect shared by every player this evening, before the boosts.
int16_t BasePracticePower(Game& g, int dayCourts, CourtTerms t) {
    // With no day court, power is 0 and no court wears, whatever the night courts give.
    if (dayCourts == 0) return 0;
    for (auto& plot : g.Saves.CoatData) {
        // A court already too worn to use wears no further.
        if (plot.CoatKind <= kLastCourtKind && plot.CoatCondi >= kUsableCondition)
            plot.CoatCondi = To16(plot.CoatCondi - g.RandomBetween(50, 20));
    }
    // With day 70 and night 30 this is the training-room bonus plus 130.
    return To16(TrainingRoomBonus(g.Saves) + t.day + 30 + t.night);
}

}  // namespace

// Example: 3 day courts and 10 players give Nearest(60) = 60; 2 night courts give
// Nearest(600*2/10/7 ≈ 17.1), so 17. Four day courts for 10 players would give 80, which is cut to
// 70.
CourtTerms PracticeCourtTerms(int dayCourts, int nightCourts, int players) {
    CourtTerms t;
    if (players <= 0) return t;  // no team, no practice time to share
    int32_t day = Nearest(200.0 * dayCourts / players);
    int32_t night = Nearest(600.0 * nightCourts / players / 7);
    t.day = To16(day > 70 ? 70 : day);
    t.night = To16(night > 30 ? 30 : night);
    return t;
}

void EveningProcessing(Game& g) {
    SaveData& s = g.Saves;
    const int players = CountPlayers(s);
    const int dayCourts = CntUseableCoat(s, true);
    const CourtTerms terms = PracticeCourtTerms(dayCourts, CntUseableCoat(s, false), players);

    const int coach = HiredCoach(s);
    // The coach points gathered over evenings are capped at kCoachPointCap.
    int32_t points = s.Wilds.CoachPoint + g.RandomBetween(10, 0) + s.Coaches[coach].Point[kCoachAbility];
    s.Wilds.CoachPoint = To16(points > kCoachPointCap ? kCoachPointCap : points);

    int16_t power = BasePracticePower(g, dayCourts, terms);

    // One protein is used per evening, not per player, so the later check per player sees the
    // count left after this use.
    if (s.Items[kProtein] > 0) {
        power = To16(Nearest(power * 1.05));
        s.Items[kProtein] -= 1;
    }
    // The injury length is drawn once and shared by every player hurt this evening. A first-aid
    // kit draws from the shorter range.
    int16_t injuryWeeks = To16(s.Items[kFirstAidKit] > 0 ? g.RandomBetween(4, 1) : g.RandomBetween(8, 1));
    if (s.Items[kPracticeMachine] > 0) power = To16(Nearest(power * 1.05));
    // A zero length keeps w at 0 for both chance injuries, but collapse still sets kCollapseWeeks.
    if (HasTenant(s, kGoddess)) {  // no chance injuries
        injuryWeeks = 0;
        power = To16(Nearest(power * 1.1));
    }
    // A camp level k multiplies power by 1 + 0.1k, floored: level 2 turns 100 into 120.
    if (s.Wilds.Gashuku > 0)
        power = To16(static_cast<int32_t>(std::floor((s.Wilds.Gashuku * 0.1 + 1) * power)));
    g.CampOfReport = s.Wilds.Gashuku;

    const int healing = WeeksHealedPerEvening(s);
    const DrawBounds fatigue = FatigueBounds(s);

    std::string injured;
    std::string improved;
    for (int l = 0; l < players; ++l) {
        TennisPlayer& p = s.Players[l];
        const CatalogueName name = PlayerName(s, l);
        // An injured player only rests, healing some weeks and regaining 10 strength. Otherwise a
        // Breaking player regains 80 once.
        if (p.Trouble > 0) {
            p.Trouble = static_cast<uint8_t>(p.Trouble > healing ? p.Trouble - healing : 0);
            p.Point[0] = To16(p.Point[0] + 10);
            CapStrength(p);
        } else if (p.Breaking != 0) {
            p.Breaking = kFalse;
            p.Point[0] = To16(p.Point[0] + 80);
            CapStrength(p);
        } else {
            int w = 0;
            // The chance is drawn for everyone, so the item does not change the draws.
            if (g.RandomChance(500) && s.Items[kProtein] > 0 && p.Skill[kStrength] < 250) {
                p.Skill[0] = To16(p.Skill[0] + 10);
                g.ShowMessage(Text(RM_TEXT("season", "%1選手の体力の最大値が上がりました"), name),
                              RM_TEXT("season", "プロテイン効果"), 12);
            }
            PracticeMenu(g, l, power);
            p.Point[0] = To16(p.Point[0] - g.RandomBetween(fatigue.high, fatigue.low));
            // Both injury draws are taken for every training player. The rare second one injures
            // only a player left below 25 strength.
            if (g.RandomChance(30)) w = injuryWeeks;
            const bool worn = g.RandomChance(6000);
            if (worn && p.Point[0] < 25) w = injuryWeeks;
            if (w > 0) {
                g.ShowMessage(Text(RM_TEXT("season", "%1さんが\r\nケガをしてしまいました！\r\n全治%2週間です"), name, w),
                              RM_TEXT("season", "ケガ報告"), 12);
            }
            // A collapse overrides any injury length, so both messages may appear for one player.
            if (p.Point[0] < 0) {
                p.Point[0] = 0;
                w = kCollapseWeeks;
                g.ShowMessage(Text(RM_TEXT("season", "%1さんが\r\n疲労で倒れました！\r\nしばらく練習に出れません"), name),
                              RM_TEXT("season", "ケガ報告"), 12);
            }
            // Players who trained without harm get 0 here, which clears Trouble.
            p.Trouble = static_cast<uint8_t>(w);
        }
        // The report is kept in the save in Japanese, as it always was.
        if (p.Trouble > 0) injured += name.japanese + "(" + std::to_string(p.Trouble) + ")" + kReportGap;
        // Each flag is cleared once reported, so the next report names only players who improved
        // again.
        if (g.Improved[l] != 0) {
            improved += name.japanese + kReportGap;
            g.Improved[l] = kFalse;
        }
    }
    // Both strings replace last evening's report.
    s.CommentData[0] = injured;
    s.CommentData[1] = improved;
}

// The clock calls this hook at hour 22.
void ConnectTrainingRules(Game& g) { g.hooks.EveningProcessing = EveningProcessing; }

}  // namespace rm
