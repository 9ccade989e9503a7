// The spring training camp (GasyuElectWin): chosen in April week 4, it
// strengthens the evening practice until May week 4.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

constexpr int kCampLevels = 3;  // 行かない, 普通, 高級
constexpr int32_t kCampFeePerPlayer = 100;  // per level and player

Text CampLevelCaption(int level);  // Plices(level)
int32_t CampFee(const SaveData& s, int level);
Text CampFeeText(const SaveData& s, int level);  // pl

// "決定". Nothing but a level that does not exist is refused; the fee is paid
// without looking at the balance.
Verdict CanDecideCamp(int level);
// Asks first; on yes the camp is booked and paid, and the window closes (true).
// A camp's question says what it does and costs before asking.
bool DecideCamp(Game& g, int level);

// How much stronger a camp of this level makes each evening's practice, in percent.
int CampGainPercent(int level);
// The line of the practice report on an evening the camp strengthened; empty
// for none.
Text CampReportText(int level);

}  // namespace rm
