// Lookups over the plots and tenant places.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/text.h"

namespace rm {

bool HasTenant(const SaveData& s, int kind);
int16_t TrainingRoomBonus(const SaveData& s);
int16_t BadCourtCount(const SaveData& s);
Text UsableText(int f);
// Picture and comment number of a building kind at this hour and weather.
int16_t CourtSceneIndex(const SaveData& s, int kind);

}  // namespace rm
