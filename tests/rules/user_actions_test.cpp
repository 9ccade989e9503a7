// Actions that check before they change: starting a new game, the match
// speed, and the game every program makes with its hooks connected.
#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/match_speed.h"
#include "core/save_codec.h"
#include "core/save_files.h"
#include "game/leave_game.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "game/title_rules.h"
#include "office/office_report.h"
#include "players/coaches.h"
#include "players/player_list.h"
#include "players/scouting.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "support/team.h"

namespace rm {
namespace {

using test::ScriptedScreen;

// Each case runs both the query CanStartNewGame and the action StartNewGame on a game whose record
// already holds a team name and money. A refusal must show exactly one message, equal to the
// query's text, and leave those fields as they were. The second case shows that when both names
// are empty, the team name is the one reported.
TEST(StartNewGame, RefusalsNameTheFieldAndLeaveTheRecord) {
    struct Case {
        const char* team;
        const char* manager;
        NameField field;
        const char* text;
    } cases[] = {
        {"", "山田", NameField::Team, "チーム名を入れてください。"},
        {"", "", NameField::Team, "チーム名を入れてください。"},
        {"テニス部", "", NameField::Manager, "監督名を入れてください。"},
        {"テニス部😀", "山田", NameField::Team, "チーム名に使えない文字が含まれています。\r\n別の名前にしてください。"},
        {"テニス部", "한국", NameField::Manager, "監督名に使えない文字が含まれています。\r\n別の名前にしてください。"},
    };
    for (const Case& c : cases) {
        ScriptedScreen screen;
        Game g(screen, 1);
        g.Saves.TeamName = "前のチーム";
        g.Saves.Shikin = 77;
        const auto no = CanStartNewGame(c.team, c.manager);
        ASSERT_NE(no, std::nullopt) << c.text;
        EXPECT_EQ(no->field, c.field) << c.text;
        EXPECT_EQ(no->refusal, (Refusal{c.text, "", 12}));
        EXPECT_FALSE(StartNewGame(g, c.team, c.manager));
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_EQ(screen.messages[0].text, c.text);
        EXPECT_EQ(g.Saves.TeamName, "前のチーム");
        EXPECT_EQ(g.Saves.Shikin, 77);
    }
    // A 70000-byte manager name with a valid team name is refused for its length; only the text is
    // checked here, not the field.
    const std::string tooLong(70000, 'a');
    EXPECT_EQ(CanStartNewGame("部", tooLong)->refusal.text, "監督名が長すぎます。\r\n短くしてください。");
}

// Names are kept exactly as typed: a trailing space in the team name and a manager name made only
// of spaces both pass the check. Starting also clears items left from an earlier game, sets the
// money to 3000 and fills six players, all without a message.
TEST(StartNewGame, BuildsTheTeamWithTheNamesAsTyped) {
    ScriptedScreen screen;
    Game g(screen, 5);
    g.Saves.Items[kProtein] = 4;  // left from an earlier game: reset first
    EXPECT_EQ(CanStartNewGame("テニス部 ", "   "), std::nullopt);
    ASSERT_TRUE(StartNewGame(g, "テニス部 ", "   "));
    EXPECT_EQ(g.Saves.TeamName, "テニス部 ");
    EXPECT_EQ(g.Saves.YourName, "   ");
    EXPECT_EQ(g.Saves.Items[kProtein], 0);
    EXPECT_EQ(g.Saves.Shikin, 3000);
    EXPECT_EQ(CountPlayers(g.Saves), 6);
    EXPECT_TRUE(screen.messages.empty());
}

// The introduction shows two messages in order and then opens the practice menu window that has no
// close button.
TEST(StartNewGame, IntroductionThenPracticeThatMustBeConfirmed) {
    ScriptedScreen screen;
    Game g(screen, 5);
    IntroduceNewGame(g);
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[0].caption, "説明１");
    EXPECT_EQ(screen.messages[0].fontSize, 10);
    EXPECT_EQ(screen.messages[1].caption, "説明２");
    // rfind from position 0 can only match at the start, so this checks that the second text
    // begins with that line.
    EXPECT_EQ(screen.messages[1].text.rfind("4月にあります。\r\n", 0), 0u);
    EXPECT_EQ(screen.opened, std::vector<WindowId>{WindowId::PracMenuWinNoClose});
    // A newcomer reads them at leisure: neither closes by itself.
    EXPECT_EQ(screen.untilClosed.size(), 2u);
}

// The questions whose yes erases what the player made are asked with no as
// the default answer; the others keep yes. Answered no, each leaves the record.
TEST(Questions, DestroyingOnesDefaultToNo) {
    // The process id in the folder name keeps concurrent test runs from sharing slot files; the
    // folder is removed after all cases.
    const auto dir = std::filesystem::temp_directory_path() / ("rm_destroying_" + std::to_string(::getpid()));
    SaveFiles files(dir);
    files.EnsureFiles();
    struct Case {
        const char* question;
        std::function<bool(Game&)> act;
        bool destroys;
    };
    // Every action is answered no by the script, and must then return false. The flag says whether
    // the screen must also record the question as a destroying one.
    const Case cases[] = {
        {"本当にデータを消しますか？", [&](Game& g) { return EraseSlotAsked(g, files, 1); }, true},
        {"このチームを消しますか？", [](Game& g) { return EraseTeam(g); }, true},
        {"…さんを解雇しますか？",
         [](Game& g) {
             PlayerListState st;
             return DismissPlayer(g, st);
         },
         true},
        {"現在のスポンサーを解約しますか？", [](Game& g) { return CancelSponsor(g, 1); }, true},
        {"誰とも契約しなくて\r\nいいですか？", [](Game& g) { return DeclineScouted(g); }, true},
        {"…さんと契約します。よろしいですか？", [](Game& g) { return HireCoach(g, 2); }, false},
    };
    for (const Case& c : cases) {
        ScriptedScreen screen;
        Game g(screen, 1);
        test::BuildTeam(g.Saves, {.players = 6});
        g.Saves.TeamName = "テニス部";
        // The setup lets each action reach its question: a named team to erase, an agreed sponsor
        // in slot 1 to cancel, and a scouted player copied from the roster to decline.
        g.Saves.Sponsors[1].Agreed = kTrue;
        g.Saves.Wilds.DateData = 13;  // April: a sponsor can be cancelled
        g.Saves.SkautPlayer[0] = g.Saves.Players[0];
        // The encoded save stands for the whole record, so equal encodings after the refused
        // action mean that no field changed.
        const std::string before = EncodeSave(g.Saves);
        screen.answers = {false};
        EXPECT_FALSE(c.act(g)) << c.question;
        ASSERT_EQ(screen.questions.size(), 1u) << c.question;
        // For a destroying question, the recorded text must be the very question that was asked,
        // not some other one.
        EXPECT_EQ(screen.destroying.size(), c.destroys ? 1u : 0u) << screen.questions[0].text;
        if (c.destroys) {
            EXPECT_EQ(screen.destroying[0], screen.questions[0].text);
        }
        EXPECT_EQ(EncodeSave(g.Saves), before) << c.question;
    }
    std::filesystem::remove_all(dir);
}

// MatchTimerMs falls back to 50 for 0 and for any value outside the three choices, while a stored
// 20 is used as it is.
TEST(MatchSpeed, ZeroMeansNormalAndOnlyTheThreeSpeedsCanBeSet) {
    SystemData sys;
    EXPECT_EQ(MatchTimerMs(sys), 50);  // a fresh settings file
    for (int16_t unknown : {-3, 7, 51}) {
        sys.GameSpeed = unknown;
        EXPECT_EQ(MatchTimerMs(sys), 50) << unknown;  // no button offers it
    }
    sys.GameSpeed = 20;
    EXPECT_EQ(MatchTimerMs(sys), 20);

    EXPECT_EQ(kSpeedChoices.size(), 3u);
    EXPECT_EQ(std::string(kSpeedChoices[0].caption) + std::to_string(kSpeedChoices[0].ms), "普通50");
    EXPECT_EQ(std::string(kSpeedChoices[1].caption) + std::to_string(kSpeedChoices[1].ms), "速い20");
    EXPECT_EQ(std::string(kSpeedChoices[2].caption) + std::to_string(kSpeedChoices[2].ms), "高速3");

    // Only the three millisecond values offered by kSpeedChoices pass the check; 0 is refused even
    // though it reads as normal speed.
    for (int ms : {50, 20, 3}) EXPECT_EQ(CanSetMatchSpeed(ms), std::nullopt) << ms;
    for (int ms : {0, 7, -1, 51}) {
        EXPECT_NE(CanSetMatchSpeed(ms), std::nullopt) << ms;
        EXPECT_FALSE(SetMatchSpeed(sys, ms)) << ms;
        // GameSpeed still holds the 20 set above, so a refused set writes nothing.
        EXPECT_EQ(sys.GameSpeed, 20) << ms;
    }
    EXPECT_TRUE(SetMatchSpeed(sys, 3));
    EXPECT_EQ(sys.GameSpeed, 3);
}

// A fresh settings file (0) or a value no button offers is normal speed,
// and normal is shown: the window shows the speed in force.
TEST(MatchSpeed, OpeningTurnsAnUnknownSpeedIntoNormalAndShowsIt) {
    // Each case gives the stored value, what BeginSpeedSetting returns for display, and what
    // GameSpeed holds afterwards. Unknown values are written back as 50; the known ones are left
    // untouched.
    struct Case {
        int16_t stored;
        int16_t shown;
        int16_t after;
    } cases[] = {{0, 50, 50}, {7, 50, 50}, {20, 20, 20}, {3, 3, 3}, {50, 50, 50}};
    for (const Case& c : cases) {
        SystemData sys;
        sys.GameSpeed = c.stored;
        EXPECT_EQ(BeginSpeedSetting(sys), c.shown) << c.stored;
        EXPECT_EQ(sys.GameSpeed, c.after) << c.stored;
    }
}

// Whoever connects a new hook takes it off this list.
const std::set<std::string> kHooksStillToCome = {};

// A hook must be set exactly when its name is absent from kHooksStillToCome. Connecting a hook
// without taking its name off the list fails, just as leaving a hook unconnected does. The count
// at the end keeps the test from passing when no hook is connected at all.
TEST(MakeGame, EveryHookThatExistsIsConnected) {
    SilentScreen screen;
    const Game g = MakeGame(screen, 1);
    int connected = 0;
    g.hooks.ForEach([&](const char* name, const GameHooks::Hook& hook) {
        const bool toCome = kHooksStillToCome.count(name) > 0;
        EXPECT_EQ(static_cast<bool>(hook), !toCome) << name << (toCome ? " is connected: take it off the list"
                                                                         : " is not connected by ConnectRules");
        connected += static_cast<bool>(hook);
    });
    EXPECT_GE(connected, 1);
}

// The evening hook is called directly. Coach slot 1 is the only coach made elected, with ability
// 30, so the bounds below follow from that ability alone.
TEST(MakeGame, ItsEveningRunsAtHourTwentyTwo) {
    SilentScreen screen;
    Game g = MakeGame(screen, 1);
    g.Saves.Players[0].NameNum = {1, 1};
    g.Saves.Players[0].Point[kStrength] = g.Saves.Players[0].Skill[kStrength] = 200;
    g.Saves.Coaches[1].Elects = kTrue;
    g.Saves.Coaches[1].Point[kCoachAbility] = 30;
    g.hooks.EveningProcessing(g);
    EXPECT_GE(g.Saves.Wilds.CoachPoint, 30);  // the coach's ability and a draw of 0..10
    EXPECT_LE(g.Saves.Wilds.CoachPoint, 40);
}

}  // namespace
}  // namespace rm
