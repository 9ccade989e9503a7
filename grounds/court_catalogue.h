// What can stand on a plot: names, upkeep, building time, comments, and
// whether a plot can be played on at this hour and in this weather. Tenant
// names live here too, since the map and the tenant window both read them.
#pragma once

#include <cstdint>
#include <string>

#include "core/record_codes.h"
#include "core/records.h"
#include "core/text.h"

namespace rm {

Text CNames(int kind);  // empty for a kind that is never stored
Text TNames(int kind);
int32_t CIzi(int kind);      // upkeep per month, 万円
int32_t CKenDay(int kind);   // building time, weeks
// Comment for a kind at the current hour and weather.
Text Comments(const SaveData& s, int kind);

// kTrue when plot CoatIndex can be played on now. Returned as a flag so it can
// go straight into UsableText, which only accepts -1 as true.
Flag CoatUseAble(const SaveData& s, int CoatIndex, bool DayTime);
// Courts (kinds 5 or below) usable now; DayTime picks day or night counting.
int16_t CntUseableCoat(const SaveData& s, bool DayTime);
// The same under a weather of the caller's choosing, so that a window can
// compare dry and rainy days without touching the record's weather.
Flag CoatUseAble(const SaveData& s, int CoatIndex, bool DayTime, uint8_t weather);
int16_t CntUseableCoat(const SaveData& s, bool DayTime, uint8_t weather);

// Kinds 5 and below are courts; the office and the training room are not.
bool IsCourtKind(int kind);
// Kinds a plot can be built into: 1, 2, 5 and 7.
bool IsBuildableKind(int kind);
// 300 months of upkeep; 0 for kinds that cannot be built.
int32_t BuildingCost(int kind);
// Sum of CIzi over the nine plots: what a month of the grounds costs.
int32_t MonthlyUpkeep(const SaveData& s);

}  // namespace rm
