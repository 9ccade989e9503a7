/*
 * Runs the study abroad offer. The window's choice is checked by CanSendAbroad. SendAbroad pays,
 * raises the player's levels and moves his record from the team into Ryugakusei, and
 * ReturnFromAbroad puts it back at the end of the team. Only one record can be abroad, since
 * Ryugakusei holds one player and IsAbroad reads its name. Both moves keep occupied records packed
 * at the front, which the team lists rely on.
 */
#include "players/study_abroad.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/debt_warning.h"
#include "core/money.h"
#include "core/schedule.h"

namespace rm {

namespace {

bool Occupied(const SaveData& s, int slot) {
    // A slot counts as occupied by its family name number. Out-of-range slots are treated as
    // empty, so a stray index never reaches the array.
    return slot >= 0 && slot < kMaxPlayers && s.Players[slot].NameNum[0] != 0;
}

constexpr int kFirstAbroadSeason = 3;

}  // namespace

bool IsAbroadDestination(int destination) {
    return std::find(kAbroadDestinations.begin(), kAbroadDestinations.end(), destination) !=
           kAbroadDestinations.end();
}

Text AbroadDestinationCaption(int destination) {
    switch (destination) {
        case 1: return RM_TEXT("players", "ロシア 1億円");
        case 2: return RM_TEXT("players", "フランス　2億円");
        case 3: return RM_TEXT("players", "アメリカ　3億円");
        case 5: return RM_TEXT("players", "イギリス 5億円");
        default: return {};
    }
}

// The fee grows with the index: destination 3 costs 3 × 10000 = 30000, and anything else costs
// nothing.
int32_t AbroadFee(int destination) { return IsAbroadDestination(destination) ? destination * kAbroadFeePerIndex : 0; }

std::array<Text, kMaxPlayers> AbroadNameCells(const SaveData& s) {
    std::array<Text, kMaxPlayers> cells;
    const int n = CountPlayers(s);
    // Only the first CountPlayers slots get names and the rest stay empty texts, which matches the
    // team because players are packed at the front.
    for (int i = 0; i < n; ++i) cells[i] = Text::Value(PlayerName(s, i));
    return cells;
}

bool SelectAbroadPlayer(const SaveData& s, AbroadChoice& c, int slot) {
    if (!Occupied(s, slot)) return false;
    c.player = slot;
    return true;
}

bool SelectAbroadDestination(AbroadChoice& c, int destination) {
    if (!IsAbroadDestination(destination)) return false;
    c.destination = destination;
    return true;
}

Text AbroadForceText(const SaveData& s, int slot) {
    if (!Occupied(s, slot)) return {};
    return Text(RM_TEXT("players", "%1　年齢　%2歳　%3"), PlayerName(s, slot), PlayerAge(s, slot),
                PositionName(s.Players[slot].Point[kPosition]));
}

AbilityLevels AbroadChartLevels(const SaveData& s, int slot) {
    AbilityLevels levels{};
    if (!Occupied(s, slot)) return levels;
    for (int k = 0; k < kAbilityCount; ++k) levels[k] = s.Players[slot].Point[kFirstAbility + k];
    return levels;
}

bool IsAbroad(const SaveData& s) { return s.Ryugakusei.NameNum[0] != 0; }

bool StudyAbroadOffered(const SaveData& s) {
    return YearOf(CurrentDate(s)) >= kFirstAbroadSeason && CountPlayers(s) > 5 && !IsAbroad(s) &&
           StudentReturnInGame(CurrentDate(s));
}

Verdict CanSendAbroad(const SaveData& s, const AbroadChoice& c) {
    if (!Occupied(s, c.player)) return Greyed(RM_TEXT("players", "選手がいません"));
    if (!IsAbroadDestination(c.destination)) return Greyed(RM_TEXT("players", "留学先を選んでください"));
    // The team never shrinks below five, and one student at a time.
    if (CountPlayers(s) <= 5) return Greyed(RM_TEXT("players", "選手が5人以下です"));
    if (IsAbroad(s)) return Greyed(RM_TEXT("players", "留学中の選手がいます"));
    return std::nullopt;
}

bool SendAbroad(Game& g, const AbroadChoice& c) {
    if (Refused(g, CanSendAbroad(g.Saves, c))) return false;
    const int32_t fee = AbroadFee(c.destination);
    const Text question(RM_TEXT("players", "留学費%1\r\nかかりますが良いですか？"), Money{fee});
    // A no leaves everything unchanged. The debt warning only adds to the question and never
    // blocks the send.
    if (!g.AskYesNo(WithDebtWarning(g.Saves, fee, question), RM_TEXT("players", "確認"), 12)) return false;
    SaveData& s = g.Saves;
    TennisPlayer& p = s.Players[c.player];
    p.Point[kStrength] = p.Skill[kStrength];
    p.Regular = 0;
    // While abroad, Skill(1..6) keep the levels he left with.
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        p.Skill[j] = p.Point[j];
        // Each level gains 5 per destination index plus a random amount, capped at kTopLevel: from
        // 100, destination 3 gives 115 plus the random part.
        const int raised = p.Point[j] + 5 * c.destination + g.RandomBetween(15, 5);
        p.Point[j] = static_cast<int16_t>(std::min<int>(raised, kTopLevel));
    }
    s.Ryugakusei = p;
    const int n = CountPlayers(s);
    // The later players move up one slot and the freed last slot is cleared, so the team stays
    // packed; n is more than five here.
    for (int i = c.player; i < n - 1; ++i) s.Players[i] = s.Players[i + 1];
    s.Players[n - 1] = TennisPlayer{};
    SpendMoney(s, fee);
    return true;
}

bool DeclineAbroad(Game& g) {
    return g.AskYesNo(RM_TEXT("players", "今年は留学生を出さなくて\r\n良いですか？"), RM_TEXT("players", "確認"), 12);
}

StudentReturn ReturnFromAbroad(Game& g) {
    SaveData& s = g.Saves;
    // Earlier builds put a student who came back to a full team into the spare
    // slot 20, where no rule sees him: from here on he waits like any other.
    if (s.Players[kSpareSlot].NameNum[0] != 0 && !IsAbroad(s)) {
        s.Ryugakusei = s.Players[kSpareSlot];
        s.Players[kSpareSlot] = TennisPlayer{};
    }
    if (!IsAbroad(s)) return StudentReturn::Nobody;
    if (CountPlayers(s) >= kMaxPlayers && g.screen().HasWindow(WindowId::kaikoWin)) {
        g.ShowMessage(RM_TEXT("players", "留学生が帰ってきましたが、\r\nチームが20人で一杯です。\r\n誰か解雇してください。"),
                      RM_TEXT("players", "留学生帰国"), 12);
        g.OpenWindow(WindowId::kaikoWin);
    }
    // The count is taken again rather than reusing the test above. If the team is still full, he
    // stays in Ryugakusei for another year.
    if (CountPlayers(s) >= kMaxPlayers) {
        g.ShowMessage(RM_TEXT("players", "チームに空きがないので\r\n留学生は来年の7月まで\r\n留学を続けます。"),
                      RM_TEXT("players", "留学生帰国"), 12);
        return StudentReturn::Waits;
    }
    g.ShowMessage(RM_TEXT("players", "留学生が帰ってきました。"), RM_TEXT("players", "留学生帰国"), 12);
    // Skill held the levels he left with. It is cleared so that experience starts again from zero
    // at the raised levels.
    for (int j = kFirstAbility; j <= kLastAbility; ++j) s.Ryugakusei.Skill[j] = 0;
    // CountPlayers is the first free slot because the team is packed, and it is below kMaxPlayers
    // after the test above.
    s.Players[CountPlayers(s)] = s.Ryugakusei;
    s.Ryugakusei = TennisPlayer{};
    return StudentReturn::Returned;
}

}  // namespace rm
