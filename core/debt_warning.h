// Spending never walks into a debt unannounced: every rule that spends asks
// its question with one more sentence when the funds would fall below zero,
// saying the amount, the funds after it and what a debt at the season's end
// means. The player may still go ahead; nothing else changes.
#pragma once

#include <cstdint>
#include <optional>

#include "core/records.h"
#include "core/text.h"

namespace rm {

// The sentence for spending `amount` now, or nothing when the funds stay at
// zero or above, nothing is spent, or the season is the last (which ends the
// game, not in bankruptcy).
std::optional<Text> DebtWarning(const SaveData& s, int64_t amount);
// The question as it is, with the sentence under it when there is one.
Text WithDebtWarning(const SaveData& s, int64_t amount, const Text& question);

}  // namespace rm
