// Coach points buy single levels of single abilities.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"

namespace rm {

constexpr int16_t kCoachPointCap = 10000;

// Price in points of the next level of an ability standing at `level`.
int16_t LevelPrice(int level);
std::string UpCaption(int price);  // "↑:250P"
std::string CoachPointText(const SaveData& s);  // "ポイント　120P"
// Whether the Up(j) button of slot is offered: the points cover the price.
bool CanBuyLevel(const SaveData& s, int slot, int ability);
// Raises ability 1..6 of slot by one level for its price. Changes nothing for
// an ability at the top, an empty slot, or points short of the price.
bool Up(Game& g, int slot, int ability);

// The one player shown in the allotment window (and the details window).
struct PlayerCardTexts {
    std::string number;    // "No.1　田中 拓也"
    std::string position;  // "前衛" / "後衛"
    std::string state;     // "状態　ケガ" / "状態　健康"
    std::string age;       // "年齢 23歳"
    std::array<std::string, 6> grades;   // abilities 1..6
    std::array<int16_t, 6> levels{};     // abilities 1..6
    std::array<std::string, 3> ratings;  // サーブ, ストローク, 粘り
};
PlayerCardTexts PlayerCard(const SaveData& s, int slot);

}  // namespace rm
