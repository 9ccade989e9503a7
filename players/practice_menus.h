// The practice menus: what each menu trains, and the practice settings the
// user edits before confirming them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/text.h"

namespace rm {

// Menu codes of TennisPlayer::PracMenu; the code is the position in the list.
enum PracticeMenuCode : int {
    kBasicPractice = 0,
    kStaminaPractice = 1,
    kPowerPractice = 2,
    kTechniquePractice = 3,
    kAgilityPractice = 4,
    kShotVolleyPractice = 5,
    kAdvancedPractice = 6,
};
constexpr int kPracticeMenuCount = 7;

Text PracMenuName(int code);        // "基本練習" ... ; empty for other codes
Text AllMenuButtonText(int code);   // "全員基本" ... ; empty for other codes
// 発展練習 opens at team level 4.
bool AdvancedMenuOffered(const SaveData& s);
bool MenuOffered(const SaveData& s, int code);
int OfferedMenuCount(const SaveData& s);

// One week's practice of slot's menu with practice effect `effect`: hands the
// menu's experience to the skill growth, a fresh 0..10 draw for every ability.
void PracticeMenu(Game& g, int slot, int16_t effect);

// What one row of the practice settings shows.
struct PracticeRowTexts {
    Text name;
    std::array<std::string, 6> grades;  // stamina .. volley
    Text position;
    Text regular;  // "1番手" .. or "-"
    Text age;      // "23歳"
};
PracticeRowTexts PracticeRow(const SaveData& s, int slot);

// The hired coach as the practice settings and the report show him.
Text CoachAreaName(const SaveData& s);          // "田中 拓也" or "なし"
std::string CoachAreaGrade(const SaveData& s);  // grade letter or "-"
// The coach may be changed only in April.
bool CoachChoiceOpen(const SaveData& s);

// The user's choices while the practice settings are open; Saves is written
// only when they are confirmed.
struct PracticeChoices {
    std::array<int16_t, 20> pending{};
    int16_t count = 0;  // players shown
};
PracticeChoices BeginPracticeChoices(const SaveData& s);
// Both refuse (and change nothing) for a menu that is not offered.
bool ChooseMenu(const SaveData& s, PracticeChoices& c, int slot, int code);
bool ChooseMenuForAll(const SaveData& s, PracticeChoices& c, int code);
// "OK": writes the choices when a coach is hired, otherwise says so.
bool ConfirmPracticeChoices(Game& g, const PracticeChoices& c);
// The settings cannot be left while no coach is hired.
bool CanLeavePracticeSettings(const SaveData& s);

}  // namespace rm
