/*
 * Names the seven practice menus, decides which ones the team's level offers, and applies one week
 * of a player's menu through PlayerSkill. The practice settings work on a PracticeChoices copy.
 * BeginPracticeChoices reads each player's menu into it, ChooseMenu and ChooseMenuForAll change
 * only the copy, and ConfirmPracticeChoices writes it back to the save, but only while a coach is
 * hired.
 */
#include "players/practice_menus.h"

#include "core/calendar.h"
#include "players/player_info.h"
#include "players/skill_growth.h"
#include "players/team_queries.h"

namespace rm {

namespace {

// Indexed by menu code, so the order must follow PracticeMenuCode.
constexpr TextKey kMenuNames[kPracticeMenuCount] = {
    RM_TEXT("players", "基本練習"), RM_TEXT("players", "スタミナ練習"), RM_TEXT("players", "パワー練習"),
    RM_TEXT("players", "技術練習"), RM_TEXT("players", "敏捷練習"),     RM_TEXT("players", "ショット・ボレー練習"),
    RM_TEXT("players", "発展練習"),
};
// The buttons that set one menu for the whole team, in the menus' order.
constexpr TextKey kAllButtons[kPracticeMenuCount] = {
    RM_TEXT("players", "全員基本"), RM_TEXT("players", "全員スタ"), RM_TEXT("players", "全員パワ"),
    RM_TEXT("players", "全員技術"), RM_TEXT("players", "全員敏捷"), RM_TEXT("players", "全員シ・ボ"),
    RM_TEXT("players", "全員発展"),
};

// RandomBetween takes the upper bound first, so this is the 0..10 draw.
int16_t Draw(Game& g) { return static_cast<int16_t>(g.RandomBetween(10, 0)); }

}  // namespace

Text PracMenuName(int code) { return code >= 0 && code < kPracticeMenuCount ? Text(kMenuNames[code]) : Text(); }

Text AllMenuButtonText(int code) {
    return code >= 0 && code < kPracticeMenuCount ? Text(kAllButtons[code]) : Text();
}

// Above 3 means level 4 and up.
bool AdvancedMenuOffered(const SaveData& s) { return s.Level > 3; }

bool MenuOffered(const SaveData& s, int code) {
    if (code == kAdvancedPractice) return AdvancedMenuOffered(s);
    // Codes 0..5 are always offered; negative codes and codes past the advanced menu are refused.
    return code >= 0 && code < kAdvancedPractice;
}

// The count of codes MenuOffered accepts: six, or seven once the advanced menu opens.
int OfferedMenuCount(const SaveData& s) { return AdvancedMenuOffered(s) ? 7 : 6; }

// Example: with effect 5 and a draw of 7, basic practice hands (7 + 5) / 4 = 3 to each ability and
// advanced practice hands (7 + 5) / 3 = 4. A single-ability menu hands the whole 12 to its one
// ability. Draw runs inside the loop, so every ability gets its own draw.
void PracticeMenu(Game& g, int slot, int16_t effect) {
    switch (g.Saves.Players[slot].PracMenu) {
        case kBasicPractice:
            for (int k = kFirstAbility; k <= kLastAbility; ++k)
                PlayerSkill(g, slot, k, static_cast<int16_t>((Draw(g) + effect) / 4));
            break;
        case kAdvancedPractice:
            for (int k = kFirstAbility; k <= kLastAbility; ++k)
                PlayerSkill(g, slot, k, static_cast<int16_t>((Draw(g) + effect) / 3));
            break;
        case kShotVolleyPractice:
            PlayerSkill(g, slot, kShot, static_cast<int16_t>(Draw(g) + effect));
            PlayerSkill(g, slot, kVolley, static_cast<int16_t>(Draw(g) + effect));
            break;
        case kStaminaPractice:
        case kPowerPractice:
        case kTechniquePractice:
        case kAgilityPractice: {
            // The menu code itself is passed as the ability index, so codes 1..4 must match the
            // ability indices of stamina, power, technique and agility.
            const int skill = g.Saves.Players[slot].PracMenu;
            PlayerSkill(g, slot, skill, static_cast<int16_t>(Draw(g) + effect));
            break;
        }
        default:
            break;  // an unknown code trains nothing
    }
}

PracticeRowTexts PracticeRow(const SaveData& s, int slot) {
    const TennisPlayer& p = s.Players[slot];
    // Grades and position come from the shared card, so the settings word them as the player
    // windows do.
    const PlayerCardTexts card = PlayerCard(s, slot);
    PracticeRowTexts row;
    row.name = Text::Value(PlayerName(p));
    row.grades = card.grades;
    row.position = card.position;
    // Regular 0 means the player holds no regular place.
    row.regular = p.Regular != 0 ? Text(RM_TEXT("players", "%1番手"), p.Regular) : Text::Verbatim("-");
    row.age = Text(RM_TEXT_NOTE("players", "%1歳", "a narrow age column"), PlayerAge(s, slot));
    return row;
}

Text CoachAreaName(const SaveData& s) {
    // HiredCoach returns 0 for no coach and otherwise an index into Coaches.
    const int c = HiredCoach(s);
    return c == 0 ? Text(RM_TEXT("players", "なし")) : Text::Value(CoachName(s.Coaches[c]));
}

std::string CoachAreaGrade(const SaveData& s) {
    const int c = HiredCoach(s);
    return c == 0 ? "-" : SkillGrade(s.Coaches[c].Point[kCoachAbility]);
}

bool CoachChoiceOpen(const SaveData& s) { return MonthOf(CurrentDate(s)) == 4; }

PracticeChoices BeginPracticeChoices(const SaveData& s) {
    PracticeChoices c;
    c.count = CountPlayers(s);
    // The count is fixed at opening. Entries past it stay 0 and are never written back.
    for (int i = 0; i < c.count; ++i) c.pending[i] = s.Players[i].PracMenu;
    return c;
}

bool ChooseMenu(const SaveData& s, PracticeChoices& c, int slot, int code) {
    // Only players shown when the settings opened can be given a menu.
    if (slot < 0 || slot >= c.count || !MenuOffered(s, code)) return false;
    c.pending[slot] = static_cast<int16_t>(code);
    return true;
}

bool ChooseMenuForAll(const SaveData& s, PracticeChoices& c, int code) {
    if (!MenuOffered(s, code)) return false;
    for (int i = 0; i < c.count; ++i) c.pending[i] = static_cast<int16_t>(code);
    return true;
}

bool ConfirmPracticeChoices(Game& g, const PracticeChoices& c) {
    if (HiredCoach(g.Saves) == 0) {
        g.ShowMessage(RM_TEXT("players", "コーチを決めてください"), RM_TEXT("players", "コーチ不在"), 12);
        return false;
    }
    // Each pending value was read from PracMenu or accepted by MenuOffered, so narrowing to
    // uint8_t keeps it.
    for (int i = 0; i < c.count; ++i) g.Saves.Players[i].PracMenu = static_cast<uint8_t>(c.pending[i]);
    return true;
}

// Mirrors the refusal in ConfirmPracticeChoices.
bool CanLeavePracticeSettings(const SaveData& s) { return HiredCoach(s) != 0; }

}  // namespace rm
