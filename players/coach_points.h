// Coach points buy single levels of single abilities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

constexpr int16_t kCoachPointCap = 10000;

// Price in points of the next level of an ability standing at `level`.
int16_t LevelPrice(int level);
std::string UpCaption(int price);  // "↑:250P"
Text CoachPointText(const SaveData& s);  // "ポイント　120P"

// Whether the Up(j) button of a slot is offered: a player stands in the slot
// (points spent on an empty one would be lost) and the points cover the
// price. A refusal greys the button. An ability at the top is offered but
// buys nothing.
Verdict CanBuyLevel(const SaveData& s, int slot, int ability);
// Raises ability 1..6 of slot by one level for its price. Changes nothing
// when refused or when the ability is already at the top.
bool Up(Game& g, int slot, int ability);

}  // namespace rm
