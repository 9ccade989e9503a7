#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/save_codec.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "game/save_check.h"
#include "players/player_list.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/team_queries.h"
#include "players/training_camp.h"
#include "scripted_screen.h"
#include "season/clock.h"

namespace rm {
namespace {

// Seasons of hourly steps in which a manager who always says yes scouts every
// February, signs every candidate there is room for, books the camp and sends
// a player abroad whenever offered. The roster fills up to twenty, so a
// student comes back to a full team. After every week the record is one the
// game would load again, byte for byte. The district cups of the schedule are
// played on the way.
TEST(MoneySeasons, EverythingTheRulesProduceCanBeLoadedAgain) {
    test::ScriptedScreen screen;
    Game g(screen, 2024);
    ConnectRules(g);
    NewGame(g);
    SaveData& s = g.Saves;
    s.TeamName = "テニス部";
    s.YourName = "監督";
    s.Shikin = 900000000;
    s.Wilds.Tenant = {kTennisSchool, kApartments, kShop};
    screen.missing = {WindowId::MatchDay};  // the district cups are played headlessly

    int signed_ = 0, sentAbroad = 0, waited = 0;
    screen.onOpen = [&](WindowId id) {
        switch (id) {
            case WindowId::IraiWin: RequestScout(g, {2, 0}); break;
            case WindowId::SkautWIn: {
                ScoutMarks m;
                for (int i = 0; i < kScoutCandidates; ++i) {
                    ToggleScoutMark(s, m, i);
                    if (CanSignScouted(s, m)) ToggleScoutMark(s, m, i);
                }
                if (CntKeiyaku(s, m) > 0 && SignScouted(g, m)) signed_ += 1;
                else DeclineScouted(g);
                break;
            }
            case WindowId::GasyuElectWin: DecideCamp(g, 1); break;
            case WindowId::ChRyugaku: sentAbroad += SendAbroad(g, {0, 2}); break;
            default: break;  // the dismissal list: everyone stays
        }
    };

    ClockState clock;
    const int lastWeek = kFirstWeek + 6 * 48;
    while (s.Wilds.DateData < lastWeek && !s.TeamName.empty()) {
        for (int h = 0; h < 24; ++h) HourlyStep(g, clock);
        if (s.Wilds.DateData % 48 == 26 && IsAbroad(s)) ++waited;  // July week 1 has passed
        ASSERT_TRUE(IsPlayable(s)) << "week " << s.Wilds.DateData << ": " << CheckSave(s).front();
        const std::string bytes = EncodeSave(s);
        ASSERT_EQ(EncodeSave(DecodeSave(bytes)), bytes) << "week " << s.Wilds.DateData;
        ASSERT_EQ(s.Players[kSpareSlot].NameNum[0], 0) << "week " << s.Wilds.DateData;
    }
    EXPECT_FALSE(s.TeamName.empty());
    EXPECT_EQ(CountPlayers(s), 20);
    EXPECT_GE(signed_, 3);
    EXPECT_GE(sentAbroad, 1);
    EXPECT_GE(waited, 1);  // a student found the team full and stayed abroad
    EXPECT_GT(s.Games[kAllCompetitions].Wins + s.Games[kAllCompetitions].Lose, 0);
}

}  // namespace
}  // namespace rm
