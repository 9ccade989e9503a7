/*
 * Tests the scouting rules: a request's fee and captions, the draw of candidates, marking and
 * signing them, declining them, and the player list's dismissal, scrolling, selection and position
 * change. Each test builds its team with the fixture's Team. Team sets the date to February week 2
 * of season 2, the level to 1 and the money to 100000. Candidate slots can also be filled by hand
 * with Candidate. The ScriptedScreen records every question and answers yes unless answers holds a
 * scripted no, and the game's rng takes scripted draws. The number of questions asked and of draws
 * left over therefore shows whether a step asked or drew at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/calendar.h"
#include "players/player_list.h"
#include "players/scouting.h"
#include "players/team_queries.h"
#include "scripted_screen.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

// The date candidates are drawn at; tests set it again before each draw and move to the June date
// only to read ages.
constexpr int kFebruaryWeek2Season2 = test::Week(2, 2, 2);
// Candidates drawn in February are shown in June of the next season.
constexpr int kJuneWeek1Season3 = test::Week(3, 6, 1);

// n players of season 2, each a baseline player of level 100 in everything.
class ScoutTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 11};
    // s is the game's own save data, so what the tests write here is what the rules read.
    SaveData& s = g.Saves;

    // Builds n players paid 300 + i each, so a salary tells which slot a player came from after a
    // dismissal has moved the others up; age -20 reads as 22 in season 2.
    void Team(int n) {
        s.Wilds.DateData = kFebruaryWeek2Season2;
        s.Level = 1;
        s.Shikin = 100000;
        test::BuildTeam(s, {.players = n, .talent = 0, .age = -20, .lineUp = false});
        for (int i = 0; i < n; ++i) s.Players[i].PaySlary = 300 + i;
    }
    // Fills candidate slot i by hand: names i + 1 and i + 10, a volley of 200 and the net-player
    // position; the tests read a family name number of 0 as an empty slot.
    void Candidate(int i, int32_t pay) {
        TennisPlayer& c = s.SkautPlayer[i];
        c.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 10)};
        // Age stores season minus age, so 2 − 18 reads as 18 in season 2.
        c.Age = static_cast<int16_t>(2 - 18);
        c.PaySlary = pay;
        c.Point[kVolley] = 200;
        c.Point[kPosition] = kNetPlayer;
    }
};

// An empty result from CanRequestScout means the request may go ahead; a value that Offered reads
// false means the choice is not offered at all, as for rank 3 below level 5 and for rank 4, past
// the table.
TEST_F(ScoutTest, FeesCaptionsAndTheStrongestRank) {
    Team(6);
    EXPECT_EQ(ScoutFee({}), 6000);  // 普通, 指定しない
    EXPECT_EQ(ScoutFeeText({}), "6000万円");
    EXPECT_EQ(ScoutFee({2, 1}), 30000);
    EXPECT_EQ(ScoutFee({0, 3}), 4000);
    EXPECT_EQ(ScoutFee({3, 2}), 55000);
    EXPECT_EQ(ScoutRankCaption(3), "最強");
    EXPECT_EQ(ScoutAgeBandCaption(2), "20代前半");
    EXPECT_FALSE(ScoutRankOffered(s, 3));
    EXPECT_FALSE(Offered(CanRequestScout(s, {3, 0})));
    s.Level = 5;
    EXPECT_TRUE(ScoutRankOffered(s, 3));
    EXPECT_FALSE(CanRequestScout(s, {3, 0}).has_value());
    EXPECT_FALSE(Offered(CanRequestScout(s, {4, 0})));
}

// The first answer is a scripted no: nothing is paid or drawn, yet the question was still asked
// once.
TEST_F(ScoutTest, RequestAsksThenDrawsAndPays) {
    Team(6);
    screen.answers = {false};
    EXPECT_FALSE(RequestScout(g, {}));
    EXPECT_EQ(s.Shikin, 100000);
    EXPECT_FALSE(HasScoutCandidate(s, 0));
    ASSERT_EQ(screen.questions.size(), 1u);
    EXPECT_EQ(screen.questions[0].text, "スカウトに依頼しますか？\r\n費用は6000万円です。");
    EXPECT_EQ(screen.questions[0].caption, "依頼内容の確認");
    EXPECT_EQ(screen.questions[0].fontSize, 13);

    // No answers remain, so the screen says yes: 30000 is paid for {2, 1} and slot 2 fills, the
    // last of the three candidates drawn without a tennis school.
    EXPECT_TRUE(RequestScout(g, {2, 1}));
    EXPECT_EQ(s.Shikin, 70000);
    EXPECT_TRUE(HasScoutCandidate(s, 2));
}

// Every draw of every rank, with and without the tenants, stays in the
// ranges of the request table.
TEST_F(ScoutTest, CandidatesStayWithinTheirRanges) {
    struct Rank {
        int low, high;
    };
    // Inclusive ability bounds for each rank index, before the apartment bonus.
    const Rank ranks[] = {{20, 100}, {40, 130}, {50, 170}, {80, 220}};
    struct Band {
        int low, high;
    };
    // Inclusive age bounds for each age band, as read in June of the next season.
    const Band bands[] = {{20, 35}, {16, 19}, {20, 25}, {25, 29}};
    // Pairs for the first two tenant slots; the third stays empty.
    const std::pair<uint8_t, uint8_t> tenants[] = {
        {kNoTenant, kNoTenant}, {kApartments, kNoTenant}, {kTennisSchool, kNoTenant}, {kApartments, kTennisSchool}};
    Team(6);
    s.Level = 5;
    for (const auto& [t0, t1] : tenants) {
        s.Wilds.Tenant = {t0, t1, kNoTenant};
        // Apartments in the first slot raise every ability bound by 20; a tennis school in either
        // slot draws five candidates instead of three.
        const int bonus = (t0 == kApartments) ? 20 : 0;
        const int drawn = (t0 == kTennisSchool || t1 == kTennisSchool) ? 5 : 3;
        for (int rank = 0; rank < kScoutRanks; ++rank) {
            for (int band = 0; band < kScoutAgeBands; ++band) {
                // Twenty draws for each tenant, rank and band combination, each checked against
                // the bounds.
                for (int round = 0; round < 20; ++round) {
                    // Each draw is made in February of season 2, then the date moves to June of
                    // season 3, where the age bands apply.
                    s.Wilds.DateData = kFebruaryWeek2Season2;
                    DrawScoutCandidates(g, {rank, band});
                    s.Wilds.DateData = kJuneWeek1Season3;
                    for (int i = 0; i < kScoutCandidates; ++i) {
                        const TennisPlayer& p = s.SkautPlayer[i];
                        SCOPED_TRACE(testing::Message() << "tenant " << int(t0) << " rank " << rank << " band "
                                                        << band << " slot " << i);
                        // Slots past the drawn count must stay empty.
                        if (i >= drawn) {
                            EXPECT_EQ(p.NameNum[0], 0);
                            continue;
                        }
                        EXPECT_GE(p.NameNum[0], 1);
                        EXPECT_LE(p.NameNum[0], 50);
                        EXPECT_GE(p.NameNum[1], 1);
                        EXPECT_LE(p.NameNum[1], 66);
                        // Strength comes out as 200 in both Point and Skill whatever the draws.
                        EXPECT_EQ(p.Point[kStrength], 200);
                        EXPECT_EQ(p.Skill[kStrength], 200);
                        const int age = PlayerAge(s, p);
                        EXPECT_GE(age, bands[band].low);
                        EXPECT_LE(age, bands[band].high);
                        for (int k = kFirstAbility; k <= kLastAbility; ++k) {
                            EXPECT_GE(p.Point[k], ranks[rank].low + bonus);
                            EXPECT_LE(p.Point[k], ranks[rank].high + bonus);
                        }
                        // A net player only when volley is strictly above shot; a tie stays a
                        // baseline player.
                        EXPECT_EQ(p.Point[kPosition], p.Point[kVolley] > p.Point[kShot] ? kNetPlayer : 0);
                        EXPECT_GE(p.Point[kTalent], 0);
                        EXPECT_LE(p.Point[kTalent], 100);
                        EXPECT_GE(p.PaySlary, 200);
                        EXPECT_EQ(p.Trouble, 0);
                        EXPECT_EQ(p.Regular, 0);
                    }
                }
            }
        }
    }
}

// Draws of one candidate: age, family name, given name, six abilities,
// talent, contract money, then the floor's draw when the money is short.
TEST_F(ScoutTest, ContractMoneyAndItsFloor) {
    Team(6);
    // 弱い: six abilities of 20 (sum 120) and a money draw of 100 give
    // 120 + 100 − 500 = −280, below the floor: the floor's draw decides.
    g.rng.ScriptDraws({20, 5, 7, 20, 20, 20, 20, 20, 20, 50, 100, 230});
    DrawScoutCandidates(g, {0, 0});
    const TennisPlayer& weak = s.SkautPlayer[0];
    // 230 is the twelfth draw, the floor's.
    EXPECT_EQ(weak.PaySlary, 230);
    // The age is read in June of season 3, then the date goes back so the next draw is made in
    // February again.
    s.Wilds.DateData = kJuneWeek1Season3;
    EXPECT_EQ(PlayerAge(s, weak), 20);
    s.Wilds.DateData = kFebruaryWeek2Season2;
    // The second and third draws become the names.
    EXPECT_EQ(weak.NameNum[0], 5);
    EXPECT_EQ(weak.NameNum[1], 7);
    EXPECT_EQ(weak.Point[kTalent], 50);
    EXPECT_EQ(weak.Point[kPosition], 0);  // equal shot and volley: a baseline player

    // 普通 with an apartment block: abilities 100 + 20 each (sum 720),
    // volley above shot, money draw 300: 720 + 300 − 500 = 520, no floor draw.
    s.Wilds.Tenant[2] = kApartments;
    // Eleven draws: no floor draw is scripted, since the money comes out above the floor.
    g.rng.ScriptDraws({25, 1, 1, 100, 100, 100, 100, 99, 100, 0, 300});
    DrawScoutCandidates(g, {1, 0});
    const TennisPlayer& net = s.SkautPlayer[0];
    // The fifth ability draw, 99, lands in shot and the sixth in volley; each gets the bonus of 20
    // from apartments in the third tenant slot.
    EXPECT_EQ(net.Point[kShot], 119);
    EXPECT_EQ(net.Point[kVolley], 120);
    EXPECT_EQ(net.Point[kPosition], kNetPlayer);
    // Sum of the six abilities 119 + 5 × 120 = 719, plus 300 drawn, minus 500 gives 519.
    EXPECT_EQ(net.PaySlary, 119 + 5 * 120 + 300 - 500);
    // No scripted draw left over shows that no floor draw was taken.
    EXPECT_EQ(g.rng.ScriptedDrawsLeft(), 0u);
}

TEST_F(ScoutTest, MarksCaptionAndTheTwentyPlayerRule) {
    // Eighteen players leave room for two signings; three marks would make 21.
    Team(18);
    Candidate(0, 500);
    Candidate(1, 1200);
    Candidate(2, 10000);
    ScoutMarks m;
    // One row per candidate slot, blank slots included.
    const auto rows = ScoutRows(s, m);
    EXPECT_EQ(rows[0].mark, "未契約");
    EXPECT_EQ(rows[0].markColour, (Rgb{255, 0, 0}));
    EXPECT_EQ(rows[0].age, "18歳");
    EXPECT_EQ(rows[0].type, "前衛");
    EXPECT_EQ(rows[0].typeColour, (Rgb{0, 0, 255}));
    // Grades are indexed from kVolley − 1; a volley of 200 shows as B.
    EXPECT_EQ(rows[0].grades[kVolley - 1], "B");
    EXPECT_FALSE(rows[3].occupied);
    EXPECT_FALSE(ToggleScoutMark(s, m, 3));  // a blank row takes no mark

    EXPECT_TRUE(ToggleScoutMark(s, m, 1));
    EXPECT_EQ(ScoutRows(s, m)[1].mark, "契約");
    EXPECT_EQ(ScoutRows(s, m)[1].markColour, (Rgb{0, 255, 0}));
    // One mark: 18 + 1 is within 20, so signing is allowed and the caption totals that candidate's
    // 1200.
    EXPECT_EQ(ScoutResultCaption(s, m), "契約金の総額は1200万円です。");
    EXPECT_FALSE(CanSignScouted(s, m).has_value());
    ToggleScoutMark(s, m, 1);
    EXPECT_EQ(ScoutResultCaption(s, m), "契約する選手を選択してください。");
    EXPECT_FALSE(Offered(CanSignScouted(s, m)));

    // All three marked: 18 + 3 = 21, so the caption asks for a dismissal and SignScouted returns
    // false before asking anything.
    for (int i = 0; i < 3; ++i) ToggleScoutMark(s, m, i);
    EXPECT_EQ(ScoutResultCaption(s, m), "選手が20人を超えています。誰か解雇してください。");
    EXPECT_FALSE(Offered(CanSignScouted(s, m)));
    EXPECT_FALSE(SignScouted(g, m));
    EXPECT_TRUE(screen.questions.empty());

    // Dismissing one player from the result window makes room again.
    PlayerListState list;
    // A fresh list selects slot 0 and no scripted answer remains, so the dismissal goes ahead,
    // leaving 17 + 3 = 20.
    EXPECT_TRUE(DismissPlayer(g, list));
    // 500 + 1200 + 10000 = 11700, written in 億 and 万 once above 10000.
    EXPECT_EQ(ScoutResultCaption(s, m), "契約金の総額は1億1700万円です。");
    EXPECT_FALSE(CanSignScouted(s, m).has_value());
}

TEST_F(ScoutTest, SigningAppendsInOrderPaysAndEmptiesTheList) {
    Team(6);
    Candidate(0, 500);
    Candidate(1, 700);
    Candidate(2, 900);
    s.SkautPlayer[2].Trouble = 1;  // an old-style mark must not come along as an injury
    ScoutMarks m;
    // Marked in the order 2, then 0.
    ToggleScoutMark(s, m, 2);
    ToggleScoutMark(s, m, 0);
    // No to the first confirmation, yes to the second.
    screen.answers = {false, true};
    EXPECT_FALSE(SignScouted(g, m));
    EXPECT_EQ(CountPlayers(s), 6);
    EXPECT_TRUE(SignScouted(g, m));
    EXPECT_EQ(screen.questions[1].text, "2人と契約します。\r\nよろしいですか？");
    EXPECT_EQ(screen.questions[1].fontSize, 14);
    EXPECT_EQ(CountPlayers(s), 8);
    // Signed candidates take the first free slots in candidate order, not mark order: candidate 0
    // (name 1), then candidate 2 (name 3).
    EXPECT_EQ(s.Players[6].NameNum[0], 1);
    EXPECT_EQ(s.Players[7].NameNum[0], 3);
    EXPECT_EQ(s.Players[7].Trouble, 0);
    // Only the marked pays are taken: 500 + 900.
    EXPECT_EQ(s.Shikin, 100000 - 1400);
    // The whole list is emptied, unmarked candidate 1 too.
    for (int i = 0; i < kScoutCandidates; ++i) EXPECT_FALSE(HasScoutCandidate(s, i));
}

TEST_F(ScoutTest, SigningUpToExactlyTwenty) {
    Team(18);
    Candidate(0, 500);
    Candidate(1, 500);
    ScoutMarks m;
    ToggleScoutMark(s, m, 0);
    ToggleScoutMark(s, m, 1);
    // 18 + 2 reaches exactly 20, which is allowed.
    EXPECT_TRUE(SignScouted(g, m));
    EXPECT_EQ(CountPlayers(s), 20);
    // Signing leaves kSpareSlot empty.
    EXPECT_EQ(s.Players[kSpareSlot].NameNum[0], 0);
}

TEST_F(ScoutTest, DecliningEmptiesTheListAfterAsking) {
    Team(6);
    Candidate(0, 500);
    screen.answers = {false};
    // A no keeps the list; the second call is answered yes by default and empties it without any
    // payment.
    EXPECT_FALSE(DeclineScouted(g));
    EXPECT_TRUE(HasScoutCandidate(s, 0));
    EXPECT_TRUE(DeclineScouted(g));
    EXPECT_EQ(screen.questions[1].text, "誰とも契約しなくて\r\nいいですか？");
    EXPECT_FALSE(HasScoutCandidate(s, 0));
    EXPECT_EQ(s.Shikin, 100000);
}

TEST_F(ScoutTest, DismissalClosesTheGapAndStopsAtFive) {
    Team(6);
    PlayerListState list;
    // The name is taken before the dismissal, since slot 0 then holds another player.
    const std::string first = PlayerFullName(s, 0);
    EXPECT_FALSE(CanDismissPlayer(s, 0).has_value());
    screen.answers = {false};
    EXPECT_FALSE(DismissPlayer(g, list));
    EXPECT_EQ(CountPlayers(s), 6);
    EXPECT_TRUE(DismissPlayer(g, list));
    EXPECT_EQ(screen.questions[1].caption, "解雇の確認");
    EXPECT_EQ(screen.questions[1].text, first + "さんを\r\n解雇しますか？");
    EXPECT_EQ(CountPlayers(s), 5);
    // Salaries 301 to 305 show that everyone after slot 0 moved up one slot; slot 5 is emptied.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Players[i].PaySlary, 301 + i) << i;
    EXPECT_EQ(s.Players[5].NameNum[0], 0);
    // Five players is the floor: the refusal is not offered, and DismissPlayer returns false
    // without asking, so only two questions were asked.
    EXPECT_FALSE(Offered(CanDismissPlayer(s, 0)));
    EXPECT_FALSE(DismissPlayer(g, list));
    EXPECT_EQ(screen.questions.size(), 2u);
    EXPECT_EQ(s.Shikin, 100000);  // nothing paid or refunded
}

TEST_F(ScoutTest, DismissingTheMiddleOfAFullTeam) {
    Team(20);
    PlayerListState list;
    // Scroll 12 plus row 7 selects slot 19.
    ScrollPlayerList(s, list, 12);
    SelectPlayerListRow(s, list, 7);  // slot 19, the last
    EXPECT_EQ(SelectedPlayerSlot(list), 19);
    EXPECT_TRUE(DismissPlayer(g, list));
    EXPECT_EQ(CountPlayers(s), 19);
    // Slot 18 still holds its own player, paid 300 + 18; only the last slot was removed.
    EXPECT_EQ(s.Players[18].PaySlary, 318);
    EXPECT_EQ(list.scroll, 0);  // the list opens afresh
    EXPECT_EQ(list.row, 0);
}

TEST_F(ScoutTest, ListRowsScrollingAndSelection) {
    Team(9);
    s.Players[1].Point[kPosition] = kNetPlayer;
    s.Players[1].Point[kVolley] = 220;
    // Salaries 300 to 308 sum to 9 × 300 + 36 = 2736.
    EXPECT_EQ(PlayerListCaption(s), "全選手合計年俸は" + std::string("2736万円") + "です。");
    EXPECT_TRUE(PlayerListScrollEnabled(s));
    // Nine players give one step of scroll.
    EXPECT_EQ(PlayerListScrollMax(s), 1);

    PlayerListState list;
    auto rows = PlayerListRows(s, list);
    EXPECT_EQ(rows[1].type, "前衛");
    EXPECT_EQ(rows[1].grades[4], "A");  // the volley of a net player
    EXPECT_EQ(rows[0].grades[4], "D");  // the shot of a baseline player
    // Season 2 − (−20) = 22.
    EXPECT_EQ(rows[0].age, "22");
    EXPECT_EQ(rows[0].salary, "300万円");

    // The first row stays where it is when the list scrolls down.
    ScrollPlayerList(s, list, 1);
    EXPECT_EQ(list.row, 0);
    // The selected slot is scroll + row: 1 + 0.
    EXPECT_EQ(SelectedPlayerSlot(list), 1);
    // At scroll 1, row 7 holds slot 8, paid 308.
    EXPECT_EQ(PlayerListRows(s, list)[7].salary, "308万円");
    // A row further down follows its player.
    ScrollPlayerList(s, list, 0);
    SelectPlayerListRow(s, list, 4);
    ScrollPlayerList(s, list, 1);
    // Row 4 at scroll 0 is slot 4; after scrolling by one the row moves to 3 to keep that player.
    EXPECT_EQ(list.row, 3);
    EXPECT_EQ(SelectedPlayerSlot(list), 4);
    ScrollPlayerList(s, list, 5);  // beyond the end: held at the maximum
    EXPECT_EQ(list.scroll, 1);

    // Rebuilt with six players, which leaves nothing to scroll.
    Team(6);
    list = {};
    EXPECT_FALSE(PlayerListScrollEnabled(s));
    EXPECT_EQ(PlayerListScrollMax(s), 0);
    EXPECT_FALSE(SelectPlayerListRow(s, list, 6));  // an empty row is ignored
    EXPECT_EQ(list.row, 0);
    EXPECT_FALSE(PlayerListRows(s, list)[6].occupied);
}

TEST_F(ScoutTest, PositionChangeSwapsTheShownStroke) {
    Team(6);
    s.Players[2].Point[kPosition] = kNetPlayer;
    s.Players[2].Point[kShot] = 40;
    s.Players[2].Point[kVolley] = 230;
    PlayerListState list;
    // Row 2 at scroll 0 selects slot 2.
    SelectPlayerListRow(s, list, 2);
    screen.answers = {false};
    EXPECT_FALSE(ChangePosition(g, list));
    EXPECT_EQ(s.Players[2].Point[kPosition], kNetPlayer);
    // Only the position changes: the shown stroke becomes the shot of 40, graded F, in the
    // baseline colour.
    EXPECT_TRUE(ChangePosition(g, list));
    EXPECT_EQ(screen.questions[1].text, PlayerFullName(s, 2) + "さんの\r\nポジションを変更しますか？");
    const auto row = PlayerListRows(s, list)[2];
    EXPECT_EQ(row.type, "後衛");
    EXPECT_EQ(row.typeColour, (Rgb{199, 100, 0}));
    EXPECT_EQ(row.grades[4], "F");
    EXPECT_EQ(s.Players[2].Point[kVolley], 230);  // abilities keep their values
    s.Players[2].Point[kPosition] = 7;             // reads as a baseline player
    // Changing from a value read as baseline gives kNetPlayer.
    EXPECT_TRUE(ChangePosition(g, list));
    EXPECT_EQ(s.Players[2].Point[kPosition], kNetPlayer);
}

}  // namespace
}  // namespace rm
