#include "players/practice_menus.h"

#include "core/calendar.h"
#include "players/player_info.h"
#include "players/skill_growth.h"
#include "players/team_queries.h"

namespace rm {

namespace {

constexpr const char* kMenuNames[kPracticeMenuCount] = {
    "基本練習", "スタミナ練習", "パワー練習", "技術練習", "敏捷練習", "ショット・ボレー練習", "発展練習",
};
constexpr const char* kAllButtons[kPracticeMenuCount] = {
    "全員基本", "全員スタ", "全員パワ", "全員技術", "全員敏捷", "全員シ・ボ", "全員発展",
};

int16_t Draw(Game& g) { return static_cast<int16_t>(g.RandomBetween(10, 0)); }

}  // namespace

std::string PracMenuName(int code) {
    return code >= 0 && code < kPracticeMenuCount ? kMenuNames[code] : "";
}

std::string AllMenuButtonText(int code) {
    return code >= 0 && code < kPracticeMenuCount ? kAllButtons[code] : "";
}

bool AdvancedMenuOffered(const SaveData& s) { return s.Level > 3; }

bool MenuOffered(const SaveData& s, int code) {
    if (code == kAdvancedPractice) return AdvancedMenuOffered(s);
    return code >= 0 && code < kAdvancedPractice;
}

int OfferedMenuCount(const SaveData& s) { return AdvancedMenuOffered(s) ? 7 : 6; }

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
    const PlayerCardTexts card = PlayerCard(s, slot);
    PracticeRowTexts row;
    row.name = PlayerFullName(p);
    row.grades = card.grades;
    row.position = card.position;
    row.regular = p.Regular != 0 ? std::to_string(p.Regular) + "番手" : "-";
    row.age = card.years;
    return row;
}

std::string CoachAreaName(const SaveData& s) {
    const int c = HiredCoach(s);
    return c == 0 ? "なし" : CoachFullName(s.Coaches[c]);
}

std::string CoachAreaGrade(const SaveData& s) {
    const int c = HiredCoach(s);
    return c == 0 ? "-" : SkillGrade(s.Coaches[c].Point[kCoachAbility]);
}

bool CoachChoiceOpen(const SaveData& s) { return MonthOf(CurrentDate(s)) == 4; }

PracticeChoices BeginPracticeChoices(const SaveData& s) {
    PracticeChoices c;
    c.count = CountPlayers(s);
    for (int i = 0; i < c.count; ++i) c.pending[i] = s.Players[i].PracMenu;
    return c;
}

bool ChooseMenu(const SaveData& s, PracticeChoices& c, int slot, int code) {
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
        g.ShowMessage("コーチを決めてください", "コーチ不在", 12);
        return false;
    }
    for (int i = 0; i < c.count; ++i) g.Saves.Players[i].PracMenu = static_cast<uint8_t>(c.pending[i]);
    return true;
}

bool CanLeavePracticeSettings(const SaveData& s) { return HiredCoach(s) != 0; }

}  // namespace rm
