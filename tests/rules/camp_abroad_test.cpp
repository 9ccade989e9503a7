#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/save_codec.h"
#include "core/schedule.h"
#include "game/save_check.h"
#include "players/player_list.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/training_camp.h"
#include "scripted_screen.h"
#include "season/evening.h"
#include "season/events.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

// Weeks of season 3.
constexpr int kAprilWeek4 = test::Week(3, 4, 4);
constexpr int kJuneWeek1 = test::Week(3, 6, 1);
constexpr int kJulyWeek1 = test::Week(3, 7, 1);
constexpr int kAugustWeek2 = test::Week(3, 8, 2);
constexpr int kFebruaryWeek2 = test::Week(3, 2, 2);

class CampAbroadTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 9};
    SaveData& s = g.Saves;

    void Team(int n) {
        s.TeamName = "テニス部";
        s.YourName = "監督";
        s.Level = 1;
        s.Shikin = 100000;
        s.Wilds.DateData = kAugustWeek2;
        s.Wilds.TimesDate = 7;
        test::BuildTeam(s, {.players = n, .talent = 0, .age = -20, .salary = 300, .lineUp = false});
        for (int i = 0; i < n; ++i) {
            TennisPlayer& p = s.Players[i];
            p.Point[kStrength] = 120;  // of 200
            for (int k = kFirstAbility; k <= kLastAbility; ++k) p.Point[k] = static_cast<int16_t>(100 + i);
        }
        for (int i = 0; i < kPlots; ++i) s.CoatData[i] = {kLandForSale, 0};
    }
    void Abroad() {
        s.Ryugakusei.NameNum = {7, 7};
        s.Ryugakusei.Age = -20;
        s.Ryugakusei.Point[kStrength] = 200;
        s.Ryugakusei.Skill[kStrength] = 200;
        for (int k = kFirstAbility; k <= kLastAbility; ++k) {
            s.Ryugakusei.Point[k] = 150;
            s.Ryugakusei.Skill[k] = 130;
        }
    }
    bool Sound() const { return IsPlayable(s) && DecodeSave(EncodeSave(s)).Ryugakusei.NameNum == s.Ryugakusei.NameNum; }
};

TEST_F(CampAbroadTest, CampFeesAndTheChoice) {
    Team(12);
    EXPECT_EQ(CampLevelCaption(2), "高級");
    EXPECT_EQ(CampFee(s, 2), 2400);
    EXPECT_EQ(CampFeeText(s, 2), "料金 2400万円");
    EXPECT_EQ(CampFeeText(s, 1), "料金 1200万円");
    EXPECT_EQ(CampFeeText(s, 0), "料金 0円");

    screen.answers = {false};
    EXPECT_FALSE(DecideCamp(g, 2));
    EXPECT_EQ(s.Wilds.Gashuku, 0);
    EXPECT_EQ(s.Shikin, 100000);
    EXPECT_TRUE(DecideCamp(g, 2));
    // The question says what the camp does and costs before it asks.
    EXPECT_EQ(screen.questions[1].text,
              "合宿では5月3週まで練習の効果が20％上がり、費用は2400万円です。\r\nよろしいですか？");
    EXPECT_EQ(screen.questions[1].fontSize, 14);
    EXPECT_EQ(s.Wilds.Gashuku, 2);
    EXPECT_EQ(s.Shikin, 97600);
    EXPECT_TRUE(DecideCamp(g, 1));
    EXPECT_EQ(screen.questions[2].text,
              "合宿では5月3週まで練習の効果が10％上がり、費用は1200万円です。\r\nよろしいですか？");
    EXPECT_EQ(s.Shikin, 96400);
    EXPECT_TRUE(DecideCamp(g, 0));  // 行かない
    EXPECT_EQ(screen.questions[3].text, "よろしいですか？");
    EXPECT_EQ(s.Wilds.Gashuku, 0);
    EXPECT_EQ(s.Shikin, 96400);
    EXPECT_FALSE(DecideCamp(g, 3));
}

// The practice report tells what the camp did on the evenings it strengthened.
TEST_F(CampAbroadTest, CampReportFollowsTheEvening) {
    Team(6);
    const char* reports[] = {"", "合宿で練習の効果が10％上がりました。", "合宿で練習の効果が20％上がりました。"};
    for (int level : {1, 2, 0}) {
        s.Wilds.Gashuku = static_cast<uint8_t>(level);
        EveningProcessing(g);
        EXPECT_EQ(g.CampOfReport, level);
        EXPECT_EQ(Japanese(CampReportText(g.CampOfReport)), reports[level]);
    }
    g.CampOfReport = 2;
    g.ResetSaves();  // another game begins with no camp told
    EXPECT_EQ(g.CampOfReport, 0);
}

TEST_F(CampAbroadTest, SendingAPlayerAbroad) {
    Team(7);
    s.Players[2].Regular = 3;
    s.Players[2].Point[kPower] = 250;
    AbroadChoice c;
    EXPECT_TRUE(SelectAbroadPlayer(s, c, 2));
    EXPECT_FALSE(SelectAbroadPlayer(s, c, 7));  // an empty cell
    EXPECT_EQ(c.player, 2);
    EXPECT_TRUE(SelectAbroadDestination(c, 5));
    EXPECT_FALSE(SelectAbroadDestination(c, 4));
    EXPECT_EQ(AbroadDestinationCaption(5), "イギリス 5億円");
    EXPECT_EQ(AbroadForceText(s, 2), PlayerFullName(s, 2) + "　年齢　23歳　後衛");
    EXPECT_EQ(AbroadNameCells(s)[6], PlayerFullName(s, 6));
    EXPECT_EQ(AbroadNameCells(s)[7], "");

    const std::string leaving = PlayerFullName(s, 2);
    const std::string next = PlayerFullName(s, 3);
    g.rng.ScriptDraws({10, 10, 10, 10, 10, 10});
    EXPECT_TRUE(SendAbroad(g, c));
    EXPECT_EQ(screen.questions[0].text, "留学費5億0000万円\r\nかかりますが良いですか？");
    EXPECT_EQ(screen.questions[0].caption, "確認");
    const TennisPlayer& away = s.Ryugakusei;
    EXPECT_EQ(PlayerFullName(away), leaving);
    EXPECT_EQ(away.Point[kStamina], 102 + 25 + 10);
    EXPECT_EQ(away.Skill[kStamina], 102);
    EXPECT_EQ(away.Point[kPower], 255);  // 250 + 35 stops at the top
    EXPECT_EQ(away.Skill[kPower], 250);
    EXPECT_EQ(away.Point[kStrength], 200);
    EXPECT_EQ(away.Regular, 0);
    EXPECT_EQ(CountPlayers(s), 6);
    EXPECT_EQ(PlayerFullName(s, 2), next);
    EXPECT_EQ(s.Players[6].NameNum[0], 0);
    EXPECT_EQ(s.Shikin, 50000);
    EXPECT_TRUE(Sound());

    // One student at a time.
    EXPECT_FALSE(Offered(CanSendAbroad(s, {0, 1})));
    EXPECT_FALSE(StudyAbroadOffered(s));
}

TEST_F(CampAbroadTest, TheLastPlayerLeavesWithoutMovingAnyone) {
    Team(6);
    const auto before = s.Players;
    EXPECT_TRUE(SendAbroad(g, {5, 1}));
    EXPECT_EQ(CountPlayers(s), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Players[i].NameNum, before[i].NameNum);
    // Never below five.
    s.Ryugakusei = TennisPlayer{};
    EXPECT_FALSE(Offered(CanSendAbroad(s, {0, 1})));
    screen.answers = {false};
    EXPECT_FALSE(DeclineAbroad(g));
    EXPECT_TRUE(DeclineAbroad(g));
    EXPECT_EQ(screen.questions.back().text, "今年は留学生を出さなくて\r\n良いですか？");
}

TEST_F(CampAbroadTest, TheStudentComesBackInJuly) {
    Team(8);
    Abroad();
    s.Wilds.DateData = kJulyWeek1;
    EXPECT_EQ(GyoziName(s, kJulyWeek1), "留学生帰国");
    GyoziAct(g);
    EXPECT_EQ(screen.messages.back().text, "留学生が帰ってきました。");
    EXPECT_EQ(CountPlayers(s), 9);
    EXPECT_EQ(s.Players[8].NameNum[0], 7);
    EXPECT_EQ(s.Players[8].Point[kShot], 150);
    EXPECT_EQ(s.Players[8].Skill[kShot], 0);
    EXPECT_FALSE(IsAbroad(s));
    EXPECT_TRUE(Sound());
}

// A team of twenty has no slot for him: he must neither vanish nor land in the
// spare slot 20. The dismissal list is offered; a dismissal makes his place.
TEST_F(CampAbroadTest, AFullTeamMakesRoomThroughTheDismissalList) {
    Team(20);
    Abroad();
    s.Wilds.DateData = kJulyWeek1;
    screen.onOpen = [&](WindowId id) {
        ASSERT_EQ(id, WindowId::kaikoWin);
        PlayerListState list;
        DismissPlayer(g, list);
    };
    GyoziAct(g);
    EXPECT_EQ(screen.messages[0].text, "留学生が帰ってきましたが、\r\nチームが20人で一杯です。\r\n誰か解雇してください。");
    EXPECT_EQ(screen.messages.back().text, "留学生が帰ってきました。");
    EXPECT_EQ(CountPlayers(s), 20);
    EXPECT_EQ(s.Players[19].NameNum[0], 7);
    EXPECT_EQ(s.Players[kSpareSlot].NameNum[0], 0);
    EXPECT_FALSE(IsAbroad(s));
    EXPECT_TRUE(Sound());
}

// Without a dismissal he stays abroad until next July, and no second student
// leaves meanwhile.
TEST_F(CampAbroadTest, AFullTeamThatKeepsEveryoneLetsHimWait) {
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "no windows" : "nobody dismissed");
        screen.messages.clear();
        screen.missing.clear();
        if (headless) screen.missing = {WindowId::kaikoWin, WindowId::ChRyugaku};
        Team(20);
        Abroad();
        s.Wilds.DateData = kJulyWeek1;
        EXPECT_EQ(ReturnFromAbroad(g), StudentReturn::Waits);
        EXPECT_EQ(screen.messages.back().text, "チームに空きがないので\r\n留学生は来年の7月まで\r\n留学を続けます。");
        EXPECT_EQ(screen.messages.back().caption, "留学生帰国");
        EXPECT_TRUE(IsAbroad(s));
        EXPECT_EQ(s.Ryugakusei.Skill[kShot], 130);
        EXPECT_EQ(CountPlayers(s), 20);
        EXPECT_EQ(s.Players[kSpareSlot].NameNum[0], 0);
        EXPECT_TRUE(Sound());

        s.Wilds.DateData = kAugustWeek2;
        EXPECT_EQ(GyoziName(s, kAugustWeek2), "なし");
        const size_t opened = screen.opened.size();
        GyoziAct(g);
        EXPECT_EQ(screen.opened.size(), opened);

        // A year on, with a place free, he comes back.
        s.Players[19] = TennisPlayer{};
        s.Wilds.DateData = kJulyWeek1 + 48;
        EXPECT_EQ(ReturnFromAbroad(g), StudentReturn::Returned);
        EXPECT_EQ(s.Players[19].NameNum[0], 7);
        EXPECT_TRUE(Sound());
    }
}

// A game an earlier build left with the student in the spare slot goes on:
// in July he waits abroad like any other, and comes back once there is room.
TEST_F(CampAbroadTest, AStudentLeftInTheSpareSlotWaitsAbroad) {
    Team(20);
    Abroad();
    s.Players[kSpareSlot] = s.Ryugakusei;
    s.Ryugakusei = TennisPlayer{};
    EXPECT_TRUE(IsPlayable(s));
    s.Wilds.DateData = kJulyWeek1;
    screen.missing = {WindowId::kaikoWin};
    EXPECT_EQ(ReturnFromAbroad(g), StudentReturn::Waits);
    EXPECT_EQ(s.Players[kSpareSlot].NameNum[0], 0);
    EXPECT_EQ(s.Ryugakusei.NameNum[0], 7);
    EXPECT_TRUE(Sound());
    s.Players[19] = TennisPlayer{};
    EXPECT_EQ(ReturnFromAbroad(g), StudentReturn::Returned);
    EXPECT_EQ(s.Players[19].NameNum[0], 7);
}

TEST_F(CampAbroadTest, YearlyEventsOpenTheirWindows) {
    Team(8);
    s.Wilds.DateData = kAugustWeek2;
    GyoziAct(g);
    EXPECT_EQ(screen.messages.back().text, "選手を留学させることができます\r\n必要ならば留学先を選んでください");
    EXPECT_EQ(screen.opened.back(), WindowId::ChRyugaku);
    s.Wilds.DateData = kAprilWeek4;
    GyoziAct(g);
    EXPECT_EQ(screen.opened.back(), WindowId::GasyuElectWin);
    s.SkautPlayer[0].NameNum = {1, 1};
    s.Wilds.DateData = kJuneWeek1;
    GyoziAct(g);
    EXPECT_EQ(screen.opened.back(), WindowId::SkautWIn);
    s.Wilds.DateData = kFebruaryWeek2;
    GyoziAct(g);
    EXPECT_EQ(screen.opened.back(), WindowId::IraiWin);
}

// The game ends with March week 4 of season 99 (week 4764). A request in
// February of season 99 would be answered in June of season 100 (week 4773),
// a student leaving in August of season 99 would be back in July of season
// 100 (week 4777): neither is offered, and nothing is paid. In season 98 both
// are answered in season 99 (weeks 4725 and 4729).
TEST_F(CampAbroadTest, NoOfferWhoseAnswerComesAfterTheLastWeek) {
    struct Case {
        int week;
        const char* label;
        std::optional<WindowId> window;  // none: nothing is offered
    };
    const Case cases[] = {
        {test::Week(98, 2, 2), "スカウト依頼日", WindowId::IraiWin},
        {test::Week(98, 8, 2), "留学生出国", WindowId::ChRyugaku},
        {test::Week(99, 2, 2), "なし", {}},
        {test::Week(99, 8, 2), "なし", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        Team(8);
        screen.messages.clear();
        screen.opened.clear();
        s.Wilds.DateData = static_cast<int16_t>(c.week);
        EXPECT_EQ(GyoziName(s, c.week), c.label);
        GyoziAct(g);
        if (!c.window) {
            EXPECT_TRUE(screen.messages.empty());
            EXPECT_TRUE(screen.opened.empty());
            EXPECT_FALSE(StudyAbroadOffered(s));
        } else {
            ASSERT_EQ(screen.opened.size(), 1u);
            EXPECT_EQ(screen.opened[0], *c.window);
        }
        EXPECT_EQ(s.Shikin, 100000);
    }
}

// A screen without the events' windows takes the choice each window starts
// from: no request, no camp, the candidates declined, nobody abroad.
TEST_F(CampAbroadTest, WithoutWindowsTheYearGoesOnWithTheDefaults) {
    screen.missing = {WindowId::IraiWin, WindowId::SkautWIn, WindowId::GasyuElectWin, WindowId::ChRyugaku,
                      WindowId::kaikoWin};
    Team(8);
    s.Wilds.DateData = kFebruaryWeek2;
    GyoziAct(g);
    EXPECT_FALSE(HasScoutCandidate(s, 0));
    EXPECT_EQ(s.Shikin, 100000);

    s.Wilds.Gashuku = 1;
    s.Wilds.DateData = kAprilWeek4;
    GyoziAct(g);
    EXPECT_EQ(s.Wilds.Gashuku, 0);

    s.SkautPlayer[0].NameNum = {1, 1};
    s.SkautPlayer[1].NameNum = {2, 2};
    s.Wilds.DateData = kJuneWeek1;
    GyoziAct(g);
    EXPECT_FALSE(HasScoutCandidate(s, 0));
    EXPECT_FALSE(HasScoutCandidate(s, 1));

    s.Wilds.DateData = kAugustWeek2;
    GyoziAct(g);
    EXPECT_FALSE(IsAbroad(s));
    EXPECT_EQ(CountPlayers(s), 8);
    EXPECT_TRUE(screen.opened.empty());
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_TRUE(Sound());
}

}  // namespace
}  // namespace rm
