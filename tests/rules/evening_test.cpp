#include <gtest/gtest.h>

#include <functional>

#include "players/team_queries.h"
#include "scripted_screen.h"
#include "season/evening.h"
#include "support/team.h"

namespace rm {
namespace {

using test::ScriptedScreen;

// What the screen was told, compared whole.
bool Said3(const std::vector<test::Said>& said, const std::string& text, const std::string& caption, int size) {
    for (const auto& m : said)
        if (m.text == text && m.caption == caption && m.fontSize == size) return true;
    return false;
}

int CountCaption(const std::vector<test::Said>& said, const std::string& caption) {
    int n = 0;
    for (const auto& m : said) n += m.caption == caption;
    return n;
}

// A team of `n` players aged 22 with talent 0 (520 experience a level), full
// strength, all on stamina practice, one outdoor court, dry weather, no coach.
struct EveningTeam {
    ScriptedScreen screen;
    Game g;

    explicit EveningTeam(uint64_t seed, int n = 6) : g(screen, seed) {
        SaveData& s = g.Saves;
        s.Level = 1;
        s.Wilds.DateData = 13;
        s.Wilds.TimesDate = 22;
        for (auto& c : s.CoatData) c = {8, 1000};
        s.CoatData[5] = {6, 1000};
        s.CoatData[2] = {1, 1000};
        test::BuildTeam(s, {.players = n, .talent = 0, .age = -21, .salary = 0, .menu = 1, .lineUp = false});
    }
    TennisPlayer& P(int i) { return g.Saves.Players[i]; }
};

TEST(Evening, CourtTermsAndTheirCaps) {
    struct Case { int day, night, players, td, tn; };
    const Case cases[] = {
        {1, 0, 6, 33, 0},    // 33.33
        {3, 0, 6, 70, 0},    // 100 before the cap
        {2, 2, 6, 67, 29},   // 66.67, 28.57
        {3, 3, 5, 70, 30},   // 120 and 51.4 before the caps
        {1, 0, 16, 12, 0},   // 12.5: halves go to the even neighbour
        {0, 0, 6, 0, 0},
        {2, 1, 0, 0, 0},     // no players: nothing to share, no division by zero
    };
    for (auto c : cases) {
        CourtTerms t = PracticeCourtTerms(c.day, c.night, c.players);
        EXPECT_EQ(t.day, c.td) << c.day << "," << c.night << "," << c.players;
        EXPECT_EQ(t.night, c.tn) << c.day << "," << c.night << "," << c.players;
    }
}

// Stamina practice gains r + E with r in 0..10, so the experience shows E.
TEST(Evening, PracticePowerFromTheCourts) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> setup;
        int power;
    };
    const Case cases[] = {
        {"one outdoor court", [](SaveData&) {}, 63},
        {"with a training room", [](SaveData& s) { s.CoatData[0] = {7, 1000}; }, 83},
        {"three courts for six", [](SaveData& s) { s.CoatData[0] = s.CoatData[1] = {1, 1000}; }, 100},
        {"lit and indoor courts", [](SaveData& s) { s.CoatData[0] = {2, 1000}; s.CoatData[1] = {5, 1000}; }, 129},
        {"rain on outdoor courts", [](SaveData& s) { s.Wilds.WeatherData = 2; }, 0},
    };
    for (const auto& c : cases) {
        EveningTeam t(11);
        c.setup(t.g.Saves);
        EveningProcessing(t.g);
        for (int i = 0; i < 6; ++i) {
            EXPECT_GE(t.P(i).Skill[1], c.power) << c.what;
            EXPECT_LE(t.P(i).Skill[1], c.power + 10) << c.what;
            EXPECT_EQ(t.P(i).Skill[2], 0) << c.what;
        }
    }
}

TEST(Evening, NoUsableCourtStillGivesBasicPracticeItsDraws) {
    EveningTeam t(5);
    t.g.Saves.Wilds.WeatherData = 2;
    for (int i = 0; i < 6; ++i) t.P(i).PracMenu = 0;
    EveningProcessing(t.g);
    for (int i = 0; i < 6; ++i)
        for (int k = 1; k <= 6; ++k) {
            // E = 0: down(r / 4), halved for the baseline player's volley.
            EXPECT_GE(t.P(i).Skill[k], 0);
            EXPECT_LE(t.P(i).Skill[k], 2);
        }
    EXPECT_EQ(t.g.Saves.CoatData[2].CoatCondi, 1000);
}

TEST(Evening, OnlyUsableCourtsWear) {
    EveningTeam t(8);
    SaveData& s = t.g.Saves;
    s.CoatData[0] = {1, 99};    // too worn to use: stays
    s.CoatData[1] = {5, 100};   // just usable: wears below 100
    s.CoatData[3] = {7, 1000};  // training room
    s.Wilds.TimesDate = 22;
    EveningProcessing(t.g);
    EXPECT_EQ(s.CoatData[0].CoatCondi, 99);
    EXPECT_GE(s.CoatData[1].CoatCondi, 50);
    EXPECT_LE(s.CoatData[1].CoatCondi, 80);
    EXPECT_GE(s.CoatData[2].CoatCondi, 950);
    EXPECT_LE(s.CoatData[2].CoatCondi, 980);
    EXPECT_EQ(s.CoatData[3].CoatCondi, 1000);
    EXPECT_EQ(s.CoatData[5].CoatCondi, 1000);
    EXPECT_EQ(s.CoatData[8].CoatCondi, 1000);
}

// The boosts draw nothing, so the same seed with and without them differs in
// the experience by exactly the change of E (63 from one court).
TEST(Evening, BoostsRaiseThePracticePower) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> setup;
        int power;
    };
    const Case cases[] = {
        {"protein", [](SaveData& s) { s.Items[1] = 4; }, 66},
        {"practice machine", [](SaveData& s) { s.Items[5] = 1; }, 66},
        {"first-aid kit alone", [](SaveData& s) { s.Items[4] = 1; }, 63},
        {"goddess", [](SaveData& s) { s.Wilds.Tenant[1] = 6; }, 69},
        {"camp", [](SaveData& s) { s.Wilds.Gashuku = 2; }, 75},   // down(75.6)
        // 66.15 -> 66, 69.3 -> 69, 75.9 -> 76, down(91.2)
        {"all of them", [](SaveData& s) { s.Items[1] = 1; s.Items[5] = 1; s.Wilds.Tenant[0] = 6; s.Wilds.Gashuku = 2; }, 91},
    };
    for (const auto& c : cases) {
        for (uint64_t seed : {3u, 4u}) {
            EveningTeam base(seed), boosted(seed);
            c.setup(boosted.g.Saves);
            EveningProcessing(base.g);
            EveningProcessing(boosted.g);
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(boosted.P(i).Skill[1] - base.P(i).Skill[1], c.power - 63) << c.what << " player " << i;
            }
        }
    }
}

TEST(Evening, CoachPointsGrowByTheCoachAndStopAt10000) {
    struct Case { int coach, start, low, high; };
    const Case cases[] = {
        {0, 0, 0, 10}, {1, 0, 30, 40}, {10, 100, 352, 362}, {10, 9990, 10000, 10000}, {0, 10000, 10000, 10000},
    };
    for (auto c : cases) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            EveningTeam t(seed);
            for (int k = 1; k <= 10; ++k) t.g.Saves.Coaches[k].Point[1] = CoachAbility(k);
            if (c.coach) t.g.Saves.Coaches[c.coach].Elects = kTrue;
            t.g.Saves.Wilds.CoachPoint = static_cast<int16_t>(c.start);
            EveningProcessing(t.g);
            EXPECT_GE(t.g.Saves.Wilds.CoachPoint, c.low) << c.coach << " from " << c.start;
            EXPECT_LE(t.g.Saves.Wilds.CoachPoint, c.high) << c.coach << " from " << c.start;
        }
    }
}

TEST(Evening, CollapseHealingAndRest) {
    EveningTeam t(21);
    const std::string collapser = PlayerFullName(t.g.Saves, 0);
    const std::string sick = PlayerFullName(t.g.Saves, 2);
    t.P(0).Point[0] = 3;                         // tires by 5 at least
    t.P(1).Trouble = 1;  t.P(1).Point[0] = 195;  // heals this evening, strength capped
    t.P(2).Trouble = 3;  t.P(2).Point[0] = 50;
    t.P(3).Breaking = kTrue; t.P(3).Point[0] = 150;
    t.P(4).Breaking = kTrue; t.P(4).Point[0] = 100;
    EveningProcessing(t.g);

    EXPECT_EQ(t.P(0).Point[0], 0);
    EXPECT_EQ(t.P(0).Trouble, 10);
    EXPECT_TRUE(Said3(t.screen.messages, collapser + "さんが\r\n疲労で倒れました！\r\nしばらく練習に出れません", "ケガ報告", 12));

    EXPECT_EQ(t.P(1).Trouble, 0);
    EXPECT_EQ(t.P(1).Point[0], 200);
    EXPECT_EQ(t.P(2).Trouble, 2);
    EXPECT_EQ(t.P(2).Point[0], 60);
    EXPECT_EQ(t.P(3).Breaking, kFalse);
    EXPECT_EQ(t.P(3).Point[0], 200);
    EXPECT_EQ(t.P(4).Point[0], 180);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(t.P(i).Skill[1], 0) << "no practice for player " << i;
        EXPECT_EQ(t.P(i).Skill[0], 200);
    }
    // The injured list in slot order; the healed player is not on it.
    const std::string& list = t.g.Saves.CommentData[0];
    EXPECT_EQ(list.rfind(collapser + "(10)　", 0), 0u) << list;
    EXPECT_NE(list.find(sick + "(2)　"), std::string::npos) << list;
    EXPECT_EQ(list.find(PlayerFullName(t.g.Saves, 1) + "("), std::string::npos) << list;
}

TEST(Evening, ChanceInjuriesShareOneLength) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> setup;
        int longest;
    };
    const Case cases[] = {
        {"plain", [](SaveData&) {}, 8},
        {"first-aid kit", [](SaveData& s) { s.Items[4] = 1; }, 4},
        {"goddess", [](SaveData& s) { s.Wilds.Tenant[2] = 6; }, 0},
    };
    for (const auto& c : cases) {
        int injuredSeen = 0;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            EveningTeam t(seed, 20);
            c.setup(t.g.Saves);
            for (int i = 0; i < 20; ++i) t.P(i).Point[0] = 20;  // worn out, but no collapse
            EveningProcessing(t.g);
            int weeks = 0, injured = 0;
            for (int i = 0; i < 20; ++i) {
                if (t.P(i).Trouble == 0) continue;
                ++injured;
                if (weeks == 0) weeks = t.P(i).Trouble;
                EXPECT_EQ(t.P(i).Trouble, weeks) << c.what;
                EXPECT_LE(t.P(i).Trouble, c.longest) << c.what;
                EXPECT_TRUE(Said3(t.screen.messages,
                                  PlayerFullName(t.g.Saves, i) + "さんが\r\nケガをしてしまいました！\r\n全治" +
                                      std::to_string(weeks) + "週間です",
                                  "ケガ報告", 12));
            }
            EXPECT_EQ(CountCaption(t.screen.messages, "ケガ報告"), injured) << c.what;
            injuredSeen += injured;
        }
        if (c.longest > 0) EXPECT_GT(injuredSeen, 0) << c.what;
        else EXPECT_EQ(injuredSeen, 0);
    }
}

// Injuries at the edges of their chances, with chosen draws: 30 in 10,000 by
// chance, and 6000 in 10,000 for a player worn below 25. Each practising
// player draws protein, his menu, his fatigue and then the two chances.
TEST(Evening, InjuriesComeOnDrawsWithinTheirChances) {
    EveningTeam t(1, 4);
    t.P(2).Point[kStrength] = 30;
    t.P(3).Point[kStrength] = 30;
    t.g.rng.ScriptDraws({0, 20, 5});  // coach points, the court's wear, the injury length
    t.g.rng.ScriptDraws({10000, 0, 10, 30, 10000});  // by chance, on the edge
    t.g.rng.ScriptDraws({10000, 0, 10, 31, 0});      // just missed; fit enough for the second
    t.g.rng.ScriptDraws({10000, 0, 10, 10000, 6000});  // worn to 20, on the edge
    t.g.rng.ScriptDraws({10000, 0, 10, 10000, 6001});  // worn to 20, just missed
    EveningProcessing(t.g);
    EXPECT_EQ(t.g.rng.ScriptedDrawsLeft(), 0u);
    const int weeks[] = {5, 0, 5, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.P(i).Trouble, weeks[i]) << i;
    EXPECT_EQ(t.P(1).Point[kStrength], 190);
    EXPECT_EQ(t.P(3).Point[kStrength], 20);
    EXPECT_EQ(CountCaption(t.screen.messages, "ケガ報告"), 2);
}

// Every practising player draws the protein and the worn-out chances whatever
// his state, so one player's strength does not change what the others draw.
TEST(Evening, DrawsDoNotDependOnAPlayersState) {
    const std::function<void(TennisPlayer&)> changes[] = {
        [](TennisPlayer& p) { p.Point[0] = 20; },                    // worn out
        [](TennisPlayer& p) { p.Skill[0] = 250; p.Point[0] = 200; },  // strength at its ceiling
    };
    for (const auto& change : changes) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            EveningTeam a(seed), b(seed);
            a.g.Saves.Items[1] = 3;
            b.g.Saves.Items[1] = 3;
            change(b.P(0));
            EveningProcessing(a.g);
            EveningProcessing(b.g);
            for (int i = 1; i < 6; ++i) {
                EXPECT_EQ(a.P(i).Skill, b.P(i).Skill) << i;
                EXPECT_EQ(a.P(i).Point, b.P(i).Point) << i;
                EXPECT_EQ(a.P(i).Trouble, b.P(i).Trouble) << i;
            }
        }
    }
}

TEST(Evening, GoddessStillLetsPlayersCollapse) {
    EveningTeam t(2);
    t.g.Saves.Wilds.Tenant[0] = 6;
    t.P(5).Point[0] = 4;
    EveningProcessing(t.g);
    EXPECT_EQ(t.P(5).Trouble, 10);
}

TEST(Evening, ProteinRaisesTheMaximumWhileSomeIsLeft) {
    EveningTeam t(31, 20);
    t.P(0).Skill[0] = 250;
    t.P(0).Point[0] = 250;
    // Evenings that leave protein for later: the maximum may rise.
    for (int evening = 0; evening < 30; ++evening) {
        t.g.Saves.Items[1] = 2;
        for (int i = 0; i < 20; ++i) { t.P(i).Point[0] = t.P(i).Skill[0]; t.P(i).Trouble = 0; }
        EveningProcessing(t.g);
    }
    int raised = 0;
    for (int i = 0; i < 20; ++i) {
        const std::string m = PlayerFullName(t.g.Saves, i) + "選手の体力の最大値が上がりました";
        int times = 0;
        for (const auto& shown : t.screen.messages) times += shown.text == m && shown.caption == "プロテイン効果";
        if (i == 0) EXPECT_EQ(times, 0) << "250 is the ceiling";
        else EXPECT_EQ(t.P(i).Skill[0], 200 + 10 * times) << i;
        raised += times;
    }
    EXPECT_GT(raised, 0);

    // The last evening of a protein (1 left before it) no longer raises it.
    t.screen.messages.clear();
    for (int evening = 0; evening < 30; ++evening) {
        t.g.Saves.Items[1] = 1;
        for (int i = 0; i < 20; ++i) { t.P(i).Point[0] = t.P(i).Skill[0]; t.P(i).Trouble = 0; }
        EveningProcessing(t.g);
        EXPECT_EQ(t.g.Saves.Items[1], 0);
    }
    EXPECT_EQ(CountCaption(t.screen.messages, "プロテイン効果"), 0);
}

TEST(Evening, ProteinLastsFourEvenings) {
    EveningTeam t(6);
    t.g.Saves.Items[1] = 4;
    for (int left : {3, 2, 1, 0, 0}) {
        for (int i = 0; i < 6; ++i) { t.P(i).Point[0] = 200; t.P(i).Trouble = 0; }
        EveningProcessing(t.g);
        EXPECT_EQ(t.g.Saves.Items[1], left);
    }
}

TEST(Evening, ReportListsRisenPlayersAndClearsTheMarks) {
    EveningTeam t(9);
    t.P(4).Skill[1] = 519;  // one more point of experience makes a level
    t.g.Improved[5] = kTrue;  // a mark left from elsewhere is reported once
    t.g.Saves.CommentData = {"old", "old", "kept"};
    EveningProcessing(t.g);
    EXPECT_EQ(t.P(4).Point[1], 101);
    EXPECT_EQ(t.g.Saves.CommentData[1],
              PlayerFullName(t.g.Saves, 4) + "　" + PlayerFullName(t.g.Saves, 5) + "　");
    EXPECT_EQ(t.g.Saves.CommentData[2], "kept");
    for (int i = 0; i < 21; ++i) EXPECT_EQ(t.g.Improved[i], 0) << i;
}

TEST(Evening, HourTwentyTwoHookRunsTheEvening) {
    EveningTeam t(4);
    EXPECT_FALSE(t.g.hooks.EveningProcessing);
    ConnectTrainingRules(t.g);
    ASSERT_TRUE(t.g.hooks.EveningProcessing);
    t.g.Saves.Wilds.CoachPoint = 10000;
    t.g.Saves.Coaches[3].Elects = kTrue;
    t.g.Saves.Coaches[3].Point[1] = 80;
    t.g.hooks.EveningProcessing(t.g);
    EXPECT_EQ(t.g.Saves.Wilds.CoachPoint, 10000);
    EXPECT_GT(t.P(0).Skill[1], 0);
}

}  // namespace
}  // namespace rm
