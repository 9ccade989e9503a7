// Whether a saved game holds only values the game itself ever stores. The
// title window refuses a slot that is not playable; rallymoor-save prints the
// same findings. A free slot (empty TeamName) is never a finding.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"

namespace rm {

struct SaveFinding {
    std::string text;  // "Wilds.DateData = 5000: week of a game outside 13..4764"
    // False only for values the game never reads or reads in a way that any
    // value works (unused fields, truth values other than 0/-1, item counts).
    bool blocksPlay = true;
};

std::vector<SaveFinding> FindSaveProblems(const SaveData& s);

// The texts of FindSaveProblems.
std::vector<std::string> CheckSave(const SaveData& s);

// No finding that would make the game misbehave (crash, index out of a
// table, hang, overflow, or break an invariant the rules rely on).
bool IsPlayable(const SaveData& s);

}  // namespace rm
