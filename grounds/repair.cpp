/*
 * Turns the plots marked for repair into a priced repair. The window state counts the marks when
 * it opens and keeps a level, and CanRepair gates the action. Repair then asks with the cost, pays
 * and calls RepairPlots, which clears each mark it visits, court or not. The marks are the ones
 * the land windows share, so they are empty after a repair.
 */
#include "grounds/repair.h"

#include "core/money.h"
#include "core/debt_warning.h"
#include "grounds/court_catalogue.h"

namespace rm {

namespace {
bool IsLevel(int level) { return level >= kRepairLight && level <= kRepairThorough; }
}  // namespace

Text RepairLevelCaption(int level) {
    switch (level) {
        case kRepairLight: return RM_TEXT("grounds", "軽く");
        case kRepairNormal: return RM_TEXT("grounds", "普通");
        case kRepairThorough: return RM_TEXT("grounds", "しっかり");
        default: return {};
    }
}

// The gain grows with the level: light adds 150, normal 300 and thorough 450; any other level adds
// nothing.
int16_t RepairGain(int level) { return static_cast<int16_t>(IsLevel(level) ? 150 * level : 0); }

int16_t RepairCost(int courts, int level) {
    // Ten 万円 per court per level step, so two courts at normal cost 2 × 2 × 10 = 40.
    return static_cast<int16_t>(IsLevel(level) ? courts * level * 10 : 0);
}

RepairWindowState OpenRepairWindow(const PlotMarks& marks) {
    // The count is fixed when the window opens, while Repair prices from the marks themselves at
    // the moment of the press.
    return {static_cast<int16_t>(MarkedCount(marks)), kRepairNormal};
}

void ChooseRepairLevel(RepairWindowState& w, int level) {
    // A level outside 1..3 is ignored and the previous choice stays.
    if (IsLevel(level)) w.level = static_cast<int16_t>(level);
}

Text RepairCountText(const RepairWindowState& w) { return Text(RM_TEXT("grounds", "%1つ"), w.CntSeibi); }

Text RepairCostText(const RepairWindowState& w) { return Text::Value(Money{RepairCost(w.CntSeibi, w.level)}); }

Verdict CanRepair(const SaveData& s, const PlotMarks& marks) {
    // A plot that is marked but holds no court refuses the whole repair, not just that plot.
    if (MarkedCount(marks) == 0) return Greyed(RM_TEXT("grounds", "整備するコートを選んでください"));
    for (int i = 0; i < kPlots; ++i)
        if (marks[static_cast<size_t>(i)] && !IsCourtKind(s.CoatData[static_cast<size_t>(i)].CoatKind))
            return Greyed(RM_TEXT("grounds", "整備できるのはコートだけです"));
    return std::nullopt;
}

void RepairPlots(SaveData& s, PlotMarks& marks, int level) {
    for (int i = 0; i < kPlots; ++i) {
        if (!marks[static_cast<size_t>(i)]) continue;
        marks[static_cast<size_t>(i)] = false;
        TennisCoat& c = s.CoatData[static_cast<size_t>(i)];
        // A building site's condition is its progress; only courts take repair.
        if (!IsCourtKind(c.CoatKind)) continue;
        // The sum is taken in int so that the clamp to kNewCondition happens before narrowing back
        // to int16_t.
        const int condi = c.CoatCondi + RepairGain(level);
        c.CoatCondi = static_cast<int16_t>(condi > kNewCondition ? kNewCondition : condi);
    }
}

bool Repair(Game& g, PlotMarks& marks, const RepairWindowState& w) {
    // The level is checked again because the state could hold a level that never passed through
    // ChooseRepairLevel; returning false keeps the window open.
    if (Refused(g, CanRepair(g.Saves, marks)) || !IsLevel(w.level)) return false;
    const int16_t cost = RepairCost(MarkedCount(marks), w.level);
    const Text question(RM_TEXT("grounds", "費用が%1かかりますが\r\n良いですか？"), Money{cost});
    // A no answer leaves the money and the marks as they were.
    if (!g.AskYesNo(WithDebtWarning(g.Saves, cost, question), {}, 12)) return false;
    // Payment comes first, then RepairPlots raises the courts and empties the shared marks.
    SpendMoney(g.Saves, cost);
    RepairPlots(g.Saves, marks, w.level);
    return true;
}

}  // namespace rm
