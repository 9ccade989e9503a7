// New players come only through the scouts: a request in February (IraiWin)
// pays the fee and draws the candidates at once; the result in June (SkautWIn)
// shows them, and the marked ones sign for their contract money.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "players/team_queries.h"

namespace rm {

constexpr int kScoutRanks = 4;      // 弱い, 普通, 強い, 最強
constexpr int kScoutAgeBands = 4;   // 指定しない, 10代, 20代前半, 20代後半
constexpr int kStrongestRank = 3;   // offered only at the top level
constexpr int kCandidatesDrawn = 3;
constexpr int kCandidatesWithSchool = 5;
constexpr int16_t kApartmentBonus = 20;  // per ability, with an apartment block
constexpr int32_t kContractFloor = 200;

// The request window's choice. Opening preselects 普通 and 指定しない.
struct ScoutRequestChoice {
    int rank = 1;
    int ageBand = 0;
};

Text ScoutRankCaption(int rank);
Text ScoutAgeBandCaption(int band);
bool ScoutRankOffered(const SaveData& s, int rank);
// The rank's fee plus the age band's; 0 for a choice that does not exist.
int32_t ScoutFee(const ScoutRequestChoice& c);
Text ScoutFeeText(const ScoutRequestChoice& c);  // Hiyous

// "依頼する". The fee is paid without looking at the balance.
Verdict CanRequestScout(const SaveData& s, const ScoutRequestChoice& c);
// Asks first; on yes draws the candidates, pays and returns true (the window
// closes). "依頼しない" simply closes.
bool RequestScout(Game& g, const ScoutRequestChoice& c);
// Candidates a request draws: three, five with a tennis school.
int ScoutCandidateSlots(const SaveData& s);
// The draw itself, without asking or paying.
void DrawScoutCandidates(Game& g, const ScoutRequestChoice& c);

bool HasScoutCandidate(const SaveData& s, int i);
// The result window's marks ("契約"), kept by the window while it is open.
struct ScoutMarks {
    std::array<bool, kScoutCandidates> marked{};
};

// One row of SkList; a slot without a candidate stays blank.
struct ScoutRow {
    bool occupied = false;
    Text mark;  // PlJo: "契約" or "未契約"
    Rgb markColour{};
    Text name;
    Text salary;  // contract money, which is also the yearly salary
    Text age;     // "23歳"
    Text type;
    Rgb typeColour{};
    std::array<std::string, kAbilityCount> grades;
    std::array<Rgb, kAbilityCount> gradeColours{};
};
std::array<ScoutRow, kScoutCandidates> ScoutRows(const SaveData& s, const ScoutMarks& m);

// A click on row i; a row without a candidate is ignored (returns false).
bool ToggleScoutMark(const SaveData& s, ScoutMarks& m, int row);
int CntKeiyaku(const SaveData& s, const ScoutMarks& m);
int64_t ScoutContractTotal(const SaveData& s, const ScoutMarks& m);
// The window caption, which also says why signing is greyed.
Text ScoutResultCaption(const SaveData& s, const ScoutMarks& m);

// "上記の選手と契約": greyed with nobody marked or when the marked ones would
// take the team past twenty.
Verdict CanSignScouted(const SaveData& s, const ScoutMarks& m);
// Asks first; on yes the marked candidates join the team in slot order, each
// paid his contract money, and every candidate is gone. True: the window closes.
bool SignScouted(Game& g, const ScoutMarks& m);
// "契約しない": asks first; on yes every candidate is gone.
bool DeclineScouted(Game& g);
void DiscardScoutCandidates(SaveData& s);

}  // namespace rm
