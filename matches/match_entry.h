// Booking practice matches and entering or leaving the four competitions:
// what the entry window shows, allows and does.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

constexpr int kPracticeLevels = 6;  // level buttons Lv.1 .. Lv.5, Lv.Max
constexpr int kLevelMax = 5;        // the index of Lv.Max

Text PracticeLevelCaption(int level);  // "Lv.1" .. "Lv.5", "Lv.Max"
Verdict CanChoosePracticeLevel(const SaveData& s, int level);

// "練習試合　　n(回)/10(回中)": this season's practice matches.
Text PracticeFrameCaption(const SaveData& s);
// Whether next week can take a practice match, as the window says it.
Text PracticeAvailabilityText(const SaveData& s);

Verdict CanBookPracticeMatch(const SaveData& s, int level);
// Asks, then books next week's practice match at the level. True when booked:
// the window then closes.
bool BookPracticeMatch(Game& g, int level);

// One competition's button and condition label, for k = 1..4.
struct EntryButton {
    bool enabled = false;
    Text caption;    // "地区大会に申込む", or "地区大会を辞退する" while entered for good
    Text condition;  // what opens it, or "常時出場中"
};
EntryButton OfficialEntryButton(const SaveData& s, int k);
// Every caption that button can show: to enter, and to withdraw.
std::vector<Text> EntryButtonCaptions(int k);
// The fixed dates beside a competition's button.
Text EntryDatesText(int k);

Verdict CanEnterCompetition(const SaveData& s, int k);
// Enters the competition once, or withdraws a permanent entry, after the
// user's yes. True after a yes: the window then closes.
bool EnterCompetition(Game& g, int k);

}  // namespace rm
