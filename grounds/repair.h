// Repairing worn courts: three levels, a price per court, and the marked
// plots brought back towards perfect condition.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"
#include "grounds/plot_selection.h"

namespace rm {

enum RepairLevel : int16_t { kRepairLight = 1, kRepairNormal = 2, kRepairThorough = 3 };

Text RepairLevelCaption(int level);  // "軽く", "普通", "しっかり"
int16_t RepairGain(int level);              // condition added per court
int16_t RepairCost(int courts, int level);  // 万円 for all of them

// The repair window: how many plots it repairs and the level chosen.
struct RepairWindowState {
    int16_t CntSeibi = 0;
    int16_t level = kRepairNormal;
};
RepairWindowState OpenRepairWindow(const PlotMarks& marks);
void ChooseRepairLevel(RepairWindowState& w, int level);
Text RepairCountText(const RepairWindowState& w);  // Cnt: "2つ"
Text RepairCostText(const RepairWindowState& w);   // Moneys

// "整備" of the land windows and of the repair window: at least one plot
// marked, and only courts.
Verdict CanRepair(const SaveData& s, const PlotMarks& marks);
// Raises every marked court by the level's gain, at most to perfect, and
// clears the marks.
void RepairPlots(SaveData& s, PlotMarks& marks, int level);
// Asks with the price, then pays without looking at the funds and repairs.
// True when the window closes.
bool Repair(Game& g, PlotMarks& marks, const RepairWindowState& w);

}  // namespace rm
