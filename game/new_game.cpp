/*
 * Starts a fresh game. StartNewGame checks both names through CanStartNewGame, resets the saves,
 * and lets NewGame fill in the opening state (money, level, district cup, six random players,
 * coaches, grounds). Only then does it store the names and the difficulty, and IntroduceNewGame
 * follows with the opening messages.
 */
#include "game/new_game.h"

#include "core/calendar.h"
#include "core/cp932.h"
#include "core/schedule.h"
#include "players/team_queries.h"

namespace rm {

void NewGame(Game& g) {
    SaveData& s = g.Saves;
    s.Wilds.DateData = kFirstWeek;
    s.Lasts.LastY = s.Lasts.LastM = s.Shikin = 3000;
    s.Wilds.TimesDate = 6;
    s.Level = 1;
    s.Games[kDistrictCup].Matchble = kTrue;
    s.Games[kDistrictCup].Always = kTrue;

    // Six players are made: slots 0 to 4 get positions 1 to 5 in Regular, and slot 5 gets no
    // Regular value here.
    for (int slot = 0; slot < 6; ++slot) {
        TennisPlayer& p = s.Players[slot];
        p.NameNum[0] = static_cast<int16_t>(g.RandomBetween(49, 1));
        p.NameNum[1] = static_cast<int16_t>(g.RandomBetween(65, 1));
        p.Age = static_cast<int16_t>(-g.RandomBetween(29, 20));
        p.PaySlary = g.RandomBetween(500, 300);
        p.Point[kStrength] = 200;
        p.Skill[kStrength] = 200;
        p.Point[kTalent] = static_cast<int16_t>(g.RandomBetween(100, 0));
        for (int k = kFirstAbility; k <= kLastAbility; ++k) p.Point[k] = static_cast<int16_t>(g.RandomBetween(150, 40));
        // A player drawn with shot 80 and volley 120 becomes a net player; equal values are not
        // made net players here.
        if (p.Point[kShot] < p.Point[kVolley]) p.Point[kPosition] = kNetPlayer;
        if (slot < 5) p.Regular = static_cast<uint8_t>(slot + 1);
    }

    for (int i = kFirstCoach; i <= kLastCoach; ++i) {
        TennisCoach& c = s.Coaches[i];
        c.NameNum[0] = static_cast<uint8_t>(g.RandomBetween(49, 1));
        c.NameNum[1] = static_cast<uint8_t>(g.RandomBetween(65, 1));
        // Only a coach's name is random; pay and ability follow from its slot.
        c.PaySlary = CoachSalary(i);
        c.Point[kCoachAbility] = CoachAbility(i);
    }

    // Every plot is reset to land for sale before plots 5 and 2 are overwritten, so this order
    // must stay.
    for (auto& plot : s.CoatData) plot = {kLandForSale, kNewCondition};
    s.CoatData[5].CoatKind = kOffice;
    s.CoatData[2].CoatKind = kOutdoorCourt;

    EnterGame(s, 9, true, 10);
    EnterGame(s, 36, true, 15);
}

Text NameStorageProblem(const std::string& name, NameField field) {
    const bool team = field == NameField::Team;
    auto bytes = Utf8ToCp932(name);
    // Saves keep names in CP932, the Japanese character set: it has no emoji
    // and no accented letters, which a player outside Japan may well type.
    if (!bytes)
        return team ? RM_TEXT("game", "チーム名に使えない文字が含まれています。\r\n別の名前にしてください。")
                    : RM_TEXT("game", "監督名に使えない文字が含まれています。\r\n別の名前にしてください。");
    // The limit counts CP932 bytes after conversion, not the characters or UTF-8 bytes the player
    // typed.
    if (bytes->size() > 0xFFFF)
        return team ? RM_TEXT("game", "チーム名が長すぎます。\r\n短くしてください。")
                    : RM_TEXT("game", "監督名が長すぎます。\r\n短くしてください。");
    // An empty text means the name can be stored; CanStartNewGame tests for exactly that.
    return {};
}

// Checks run team before manager and emptiness before storage, and only the first problem is
// returned, so the player fixes one field at a time.
std::optional<NameRefusal> CanStartNewGame(const std::string& team, const std::string& manager) {
    if (team.empty()) return NameRefusal{NameField::Team, {RM_TEXT("game", "チーム名を入れてください。"), {}, 12}};
    if (manager.empty()) return NameRefusal{NameField::Manager, {RM_TEXT("game", "監督名を入れてください。"), {}, 12}};
    // Refused here, while the player can still change it, rather than lost
    // at the first save.
    for (NameField field : {NameField::Team, NameField::Manager}) {
        Text problem = NameStorageProblem(field == NameField::Team ? team : manager, field);
        if (!problem.empty()) return NameRefusal{field, {std::move(problem), {}, 12}};
    }
    return std::nullopt;
}

bool StartNewGame(Game& g, const std::string& team, const std::string& manager, Difficulty d) {
    // A refusal returns before ResetSaves, so the game in memory is untouched when the names are
    // sent back.
    if (auto no = CanStartNewGame(team, manager)) {
        Refused(g, no->refusal);
        return false;
    }
    g.ResetSaves();
    NewGame(g);
    g.Saves.TeamName = team;
    g.Saves.YourName = manager;
    g.difficulty = d;
    return true;
}

// A newcomer reads these at leisure: they stay until closed.
void IntroduceNewGame(Game& g) {
    g.ShowMessageUntilClosed(RM_TEXT("game",
                                     "あなたはテニスチームの監督です。\r\nチームを強くしてください！\r\n"
                                     "レベルに応じ毎年収入があります選手や コーチの年俸の支払いやスポンサー・コーチの契約は"),
                             RM_TEXT("game", "説明１"), 10);
    g.ShowMessageUntilClosed(RM_TEXT("game",
                                     "4月にあります。\r\nまず練習とコーチを決めてください\r\n選手はこまめに休ませましょう\r\n"
                                     "借金は三月までに返しましょう\r\nそれではゲームスタート！"),
                             RM_TEXT("game", "説明２"), 10);
    g.OpenWindow(WindowId::PracMenuWinNoClose);
}

}  // namespace rm
