// The season records as the results window shows them, one competition at a
// time (0 practice, 1..4 the competitions, 5 all together).
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace rm {

constexpr int16_t kOpeningResultsCategory = kAllCompetitions;

std::string ResultsTabCaption(int j);                  // "練習" .. "総合"
std::string ResultsPrizeText(const SaveData& s, int j);   // "賞金　" + the money
std::string ResultsRecordText(const SaveData& s, int j);  // "成績 3勝 1敗"

}  // namespace rm
