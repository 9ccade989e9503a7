/*
 * Runs scouting from the request to signing. A request validates the rank and age band, asks with
 * a debt warning, draws the candidates into SkautPlayer and pays the fee. The result window keeps
 * its marks in ScoutMarks outside the save, and a mark counts only while its candidate still
 * exists. Signing appends the marked candidates after the last player and pays each contract; both
 * signing and declining then clear every candidate.
 */
#include "players/scouting.h"

#include "core/calendar.h"
#include "core/debt_warning.h"
#include "core/money.h"
#include "core/schedule.h"
#include "grounds/ground_queries.h"

namespace rm {

namespace {

// Upper bound first in each pair, the order RandomBetween takes them.
struct RankRow {
    TextKey caption;
    int32_t abilityHigh, abilityLow;
    int32_t moneyHigh, moneyLow;
    int32_t fee;
};

constexpr std::array<RankRow, kScoutRanks> kRanks{{
    {RM_TEXT("players", "弱い"), 100, 20, 400, 100, 1000},
    {RM_TEXT("players", "普通"), 130, 40, 1500, 300, 5000},
    {RM_TEXT("players", "強い"), 170, 50, 2500, 1500, 20000},
    {RM_TEXT("players", "最強"), 220, 80, 20000, 4500, 50000},
}};

struct AgeRow {
    TextKey caption;
    int32_t high, low;
    int32_t fee;
};

constexpr std::array<AgeRow, kScoutAgeBands> kAgeBands{{
    {RM_TEXT("players", "指定しない"), 35, 20, 1000},
    {RM_TEXT("players", "10代"), 19, 16, 10000},
    {RM_TEXT("players", "20代前半"), 25, 20, 5000},
    {RM_TEXT("players", "20代後半"), 29, 25, 3000},
}};

// The contract money before its floor: the abilities' sum plus the rank's
// draw, less this.
constexpr int32_t kContractOffset = 500;

// Guards every lookup into kRanks and kAgeBands.
bool ValidChoice(const ScoutRequestChoice& c) {
    return c.rank >= 0 && c.rank < kScoutRanks && c.ageBand >= 0 && c.ageBand < kScoutAgeBands;
}

// Marks left over after the candidates are discarded count for nothing.
bool Marked(const SaveData& s, const ScoutMarks& m, int i) { return m.marked[i] && HasScoutCandidate(s, i); }

constexpr TextKey kChooseCaption = RM_TEXT("players", "契約する選手を選択してください。");
constexpr TextKey kOverTwentyCaption = RM_TEXT("players", "選手が20人を超えています。誰か解雇してください。");

constexpr Rgb kUnsignedColour{255, 0, 0};
constexpr Rgb kSignedColour{0, 255, 0};

}  // namespace

Text ScoutRankCaption(int rank) { return rank >= 0 && rank < kScoutRanks ? Text(kRanks[rank].caption) : Text(); }

Text ScoutAgeBandCaption(int band) {
    return band >= 0 && band < kScoutAgeBands ? Text(kAgeBands[band].caption) : Text();
}

bool ScoutRankOffered(const SaveData& s, int rank) {
    if (rank < 0 || rank >= kScoutRanks) return false;
    // The strongest rank needs team level 5; the other ranks are always offered.
    return rank != kStrongestRank || s.Level == 5;
}

int32_t ScoutFee(const ScoutRequestChoice& c) {
    if (!ValidChoice(c)) return 0;
    // Example: 普通 with 10代 costs 5000 + 10000 = 15000.
    return kRanks[c.rank].fee + kAgeBands[c.ageBand].fee;
}

Text ScoutFeeText(const ScoutRequestChoice& c) { return Text::Value(Money{ScoutFee(c)}); }

Verdict CanRequestScout(const SaveData& s, const ScoutRequestChoice& c) {
    if (!ValidChoice(c)) return Greyed(RM_TEXT("players", "ランクと年齢を選んでください"));
    if (!ScoutRankOffered(s, c.rank)) return Greyed(RM_TEXT("players", "最強はLv.5から依頼できます"));
    return std::nullopt;
}

bool RequestScout(Game& g, const ScoutRequestChoice& c) {
    if (Refused(g, CanRequestScout(g.Saves, c))) return false;
    const int32_t fee = ScoutFee(c);
    const Text question(RM_TEXT("players", "スカウトに依頼しますか？\r\n費用は%1です。"), Money{fee});
    if (!g.AskYesNo(WithDebtWarning(g.Saves, fee, question), RM_TEXT("players", "依頼内容の確認"), 13))
        return false;
    // The candidates are drawn first, then the fee is spent whatever the balance.
    DrawScoutCandidates(g, c);
    SpendMoney(g.Saves, fee);
    return true;
}

int ScoutCandidateSlots(const SaveData& s) {
    return HasTenant(s, kTennisSchool) ? kCandidatesWithSchool : kCandidatesDrawn;
}

void DrawScoutCandidates(Game& g, const ScoutRequestChoice& c) {
    if (!ValidChoice(c)) return;
    SaveData& s = g.Saves;
    const RankRow& rank = kRanks[c.rank];
    const AgeRow& age = kAgeBands[c.ageBand];
    // The bonus is added to every drawn ability.
    const int16_t bonus = HasTenant(s, kApartments) ? kApartmentBonus : 0;
    // The age band is the age the candidates have when they are shown, in
    // June of the next season, not in February when they are drawn.
    const int16_t shownSeason = YearOf(ScoutResultWeek(CurrentDate(s)));
    // Earlier candidates are wiped, so the slots past this draw's count stay empty.
    DiscardScoutCandidates(s);
    const int slots = ScoutCandidateSlots(s);
    for (int i = 0; i < slots; ++i) {
        TennisPlayer p{};
        p.Point[kStrength] = 200;
        p.Skill[kStrength] = 200;
        // Age holds the shown season minus the drawn age, which is the value PlayerAge works from.
        p.Age = static_cast<int16_t>(shownSeason - g.RandomBetween(age.high, age.low));
        // Never 0, so the new slot reads as holding a candidate.
        p.NameNum[0] = static_cast<int16_t>(g.RandomBetween(50, 1));
        p.NameNum[1] = static_cast<int16_t>(g.RandomBetween(66, 1));
        int32_t sum = 0;
        for (int k = kFirstAbility; k <= kLastAbility; ++k) {
            p.Point[k] = static_cast<int16_t>(g.RandomBetween(rank.abilityHigh, rank.abilityLow) + bonus);
            sum += p.Point[k];
        }
        // On a tie or a stronger shot, the position stays 0 from value-initialisation: a baseline
        // player.
        if (p.Point[kVolley] > p.Point[kShot]) p.Point[kPosition] = kNetPlayer;
        p.Point[kTalent] = static_cast<int16_t>(g.RandomBetween(100, 0));
        // Example: abilities summing 400 and a money draw of 200 give 400 + 200 - 500 = 100. That
        // is below the floor, so a fresh draw replaces it.
        p.PaySlary = sum + g.RandomBetween(rank.moneyHigh, rank.moneyLow) - kContractOffset;
        if (p.PaySlary < kContractFloor) p.PaySlary = g.RandomBetween(kContractFloor, 250);
        s.SkautPlayer[i] = p;
    }
}

bool HasScoutCandidate(const SaveData& s, int i) {
    return i >= 0 && i < kScoutCandidates && s.SkautPlayer[i].NameNum[0] != 0;
}

std::array<ScoutRow, kScoutCandidates> ScoutRows(const SaveData& s, const ScoutMarks& m) {
    std::array<ScoutRow, kScoutCandidates> rows;
    for (int i = 0; i < kScoutCandidates; ++i) {
        if (!HasScoutCandidate(s, i)) continue;
        const TennisPlayer& p = s.SkautPlayer[i];
        ScoutRow& row = rows[i];
        row.occupied = true;
        // Uses Marked rather than the raw flag, so an empty slot never shows as signed.
        const bool marked = Marked(s, m, i);
        row.mark = marked ? RM_TEXT("players", "契約") : RM_TEXT("players", "未契約");
        row.markColour = marked ? kSignedColour : kUnsignedColour;
        row.name = Text::Value(PlayerName(p));
        row.salary = Text::Value(Money{p.PaySlary});
        row.age = Text(RM_TEXT_NOTE("players", "%1歳", "a narrow age column"), PlayerAge(s, p));
        row.type = PositionName(p.Point[kPosition]);
        row.typeColour = PositionColour(p.Point[kPosition]);
        for (int k = 0; k < kAbilityCount; ++k) {
            row.grades[k] = SkillGrade(p.Point[kFirstAbility + k]);
            row.gradeColours[k] = GradeColor(row.grades[k]);
        }
    }
    return rows;
}

bool ToggleScoutMark(const SaveData& s, ScoutMarks& m, int row) {
    if (!HasScoutCandidate(s, row)) return false;
    m.marked[row] = !m.marked[row];
    return true;
}

int CntKeiyaku(const SaveData& s, const ScoutMarks& m) {
    int n = 0;
    for (int i = 0; i < kScoutCandidates; ++i) n += Marked(s, m, i);
    return n;
}

int64_t ScoutContractTotal(const SaveData& s, const ScoutMarks& m) {
    int64_t total = 0;
    for (int i = 0; i < kScoutCandidates; ++i)
        if (Marked(s, m, i)) total += s.SkautPlayer[i].PaySlary;
    return total;
}

Text ScoutResultCaption(const SaveData& s, const ScoutMarks& m) {
    const int marked = CntKeiyaku(s, m);
    // Checks in the same order as CanSignScouted, so the caption gives the reason the button is
    // greyed.
    if (marked == 0) return kChooseCaption;
    if (marked + CountPlayers(s) > kMaxPlayers) return kOverTwentyCaption;
    return Text(RM_TEXT("players", "契約金の総額は%1です。"), Money{MoneyInRange(ScoutContractTotal(s, m))});
}

Verdict CanSignScouted(const SaveData& s, const ScoutMarks& m) {
    const int marked = CntKeiyaku(s, m);
    if (marked == 0) return Greyed(kChooseCaption);
    if (marked + CountPlayers(s) > kMaxPlayers) return Greyed(kOverTwentyCaption);
    return std::nullopt;
}

bool SignScouted(Game& g, const ScoutMarks& m) {
    SaveData& s = g.Saves;
    if (Refused(g, CanSignScouted(s, m))) return false;
    const Text question(RM_TEXT("players", "%1人と契約します。\r\nよろしいですか？"), CntKeiyaku(s, m));
    // The debt warning weighs the total of all marked contracts.
    if (!g.AskYesNo(WithDebtWarning(s, ScoutContractTotal(s, m), question), {}, 14)) return false;
    for (int i = 0; i < kScoutCandidates; ++i) {
        if (!Marked(s, m, i)) continue;
        // Each candidate goes into the slot CountPlayers reports, just after the last player;
        // CanSignScouted has already made sure the marked ones fit.
        TennisPlayer& joined = s.Players[CountPlayers(s)];
        joined = s.SkautPlayer[i];
        // Both fields are cleared so the newcomer joins with neither set.
        joined.Trouble = 0;
        joined.Regular = 0;
        SpendMoney(s, joined.PaySlary);
    }
    // Unmarked candidates are cleared as well.
    DiscardScoutCandidates(s);
    return true;
}

bool DeclineScouted(Game& g) {
    if (!g.AskBeforeDestroying(RM_TEXT("players", "誰とも契約しなくて\r\nいいですか？"), {}, 14)) return false;
    DiscardScoutCandidates(g.Saves);
    return true;
}

// Default players have a zero first name number, which HasScoutCandidate reads as empty.
void DiscardScoutCandidates(SaveData& s) { s.SkautPlayer.fill(TennisPlayer{}); }

}  // namespace rm
