// The season records as the results window shows them, one competition at a
// time (0 practice, 1..4 the competitions, 5 all together).
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/text.h"

namespace rm {

constexpr int16_t kOpeningResultsCategory = kAllCompetitions;

Text ResultsTabCaption(int j);                  // "練習" .. "総合"
Text ResultsPrizeText(const SaveData& s, int j);   // "賞金　" + the money
Text ResultsRecordText(const SaveData& s, int j);  // "成績 3勝 1敗"

}  // namespace rm
