/*
 * Checks that every action that spends money asks its usual question while the funds cover the
 * cost, and adds a warning of the coming debt once they fall one short. Each row of Spendings
 * pairs an action with a setup. The fixture's Arrange rebuilds the save, runs that setup, then
 * sets the funds and clears the scripted screen, whose answers list replies to the questions in
 * turn. DebtWarning is also checked alone for its amounts and for the final season.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/debt_warning.h"
#include "core/save_codec.h"
#include "grounds/building.h"
#include "grounds/repair.h"
#include "grounds/tenants.h"
#include "office/item_shop.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/training_camp.h"
#include "scripted_screen.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

// The part of every warning that follows the funds that would remain.
const std::string kTail = "になります。\r\n年度末に資金がマイナスだと破産です。";

// One action that spends: what it costs, the question it asks (without the
// warning), and how it is done. Refused short of money: the rule already
// refuses spending past the funds (tenants, items), so it never warns.
struct Spending {
    const char* name;
    // The price in 万円 as cost_text shows it; funds of exactly this leave zero and bring no
    // warning.
    int32_t cost;
    const char* cost_text;
    const char* question;
    // Runs before the funds are set, so only the funds the test passes to Arrange count.
    std::function<void(SaveData&)> arrange;
    std::function<bool(Game&)> act;
    // Set for rows whose rule refuses spending past the funds with a message instead of asking.
    bool refusedShort = false;
};

const std::vector<Spending>& Spendings() {
    static const std::vector<Spending> table{
        {"scouting request", 6000, "6000万円", "スカウトに依頼しますか？\r\n費用は6000万円です。", [](SaveData&) {},
         [](Game& g) { return RequestScout(g, {1, 0}); }},
        {"signing", 700, "700万円", "1人と契約します。\r\nよろしいですか？",
         [](SaveData& s) {
             s.SkautPlayer[0] = test::AllLevels(80);
             // The candidate's salary is what signing costs.
             s.SkautPlayer[0].PaySlary = 700;
         },
         [](Game& g) {
             ScoutMarks m;
             ToggleScoutMark(g.Saves, m, 0);
             return SignScouted(g, m);
         }},
        {"training camp", 1200, "1200万円", "合宿では5月3週まで練習の効果が20％上がり、費用は1200万円です。\r\nよろしいですか？", [](SaveData&) {},
         [](Game& g) { return DecideCamp(g, 2); }},  // six players, 200 each
        {"study abroad", 20000, "2億0000万円", "留学費2億0000万円\r\nかかりますが良いですか？", [](SaveData&) {},
         [](Game& g) { return SendAbroad(g, {0, 2}); }},
        {"land", 5000, "5000万円", "土地を購入します。\r\n費用は5000万円です。\r\nよろしいですか？",
         [](SaveData& s) { s.CoatData[0].CoatKind = kLandForSale; },
         [](Game& g) { return BuyLand(g, 0); }},
        {"building", 1500, "1500万円", "屋外コートを\r\n建設します。\r\nよろしいですか？",
         [](SaveData& s) { s.CoatData[0].CoatKind = kLandForSale; },
         [](Game& g) { return ConfirmConstruction(g, OpenBuildWindow(g.Saves, 0, false)); }},
        {"repair", 20, "20万円", "費用が20万円かかりますが\r\n良いですか？",
         [](SaveData& s) {
             s.CoatData[0].CoatKind = kOutdoorCourt;
             // A worn outdoor court on plot 0, the only plot marked below, gives the repair its
             // cost.
             s.CoatData[0].CoatCondi = 500;
         },
         [](Game& g) {
             PlotMarks marks{};
             marks[0] = true;
             return Repair(g, marks, RepairWindowState{1, kRepairNormal});
         }},
        {"tenant", 10000, "1億0000万円", "誘致します。\r\nよろしいですか？\r\n誘致は年一回しか\r\nすることができません",
         [](SaveData&) {}, [](Game& g) { return AttractTenant(g, kHospital, nullptr); }, true},
        {"item", 1000, "1000万円", "購入します。\r\nよろしいですか？",
         [](SaveData& s) { s.Wilds.Tenant[0] = kShop; },
         [](Game& g) { return BuyItem(g, kLighting) == ItemPurchase::Bought; }, true},
    };
    return table;
}

class DebtWarningTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 7};
    SaveData& s = g.Saves;

    void Arrange(const Spending& row, int32_t funds) {
        s = SaveData{};
        s.TeamName = "テニス部";
        s.Level = 1;
        // A date in season 3, away from the final season in which DebtWarning stays silent.
        s.Wilds.DateData = test::Week(3, 8, 1);
        test::BuildTeam(s, {.players = 6});
        row.arrange(s);
        s.Shikin = funds;
        // Cleared so the sizes checked afterwards count only the next action.
        screen.questions.clear();
        screen.messages.clear();
    }
};

// Funds just enough: the question as it always was. One short: the same
// question with the amount and the funds after it; a no leaves the record
// as it was, and a yes still spends (into the debt the player was told of).
TEST_F(DebtWarningTest, EverySpendingActionWarnsBeforeADebt) {
    for (const Spending& row : Spendings()) {
        SCOPED_TRACE(row.name);
        Arrange(row, row.cost);
        screen.answers = {false};
        EXPECT_FALSE(row.act(g));
        ASSERT_EQ(screen.questions.size(), 1u);
        EXPECT_EQ(screen.questions[0].text, row.question);

        Arrange(row, row.cost - 1);
        // The save is encoded before and after, so a declined action is seen to change nothing at
        // all.
        const std::string before = EncodeSave(s);
        screen.answers = {false};
        EXPECT_FALSE(row.act(g));
        EXPECT_EQ(EncodeSave(s), before);
        if (row.refusedShort) {
            EXPECT_TRUE(screen.questions.empty());
            ASSERT_EQ(screen.messages.size(), 1u);
            EXPECT_EQ(screen.messages[0].text, "お金が足りません。");
            continue;
        }
        ASSERT_EQ(screen.questions.size(), 1u);
        // For the scouting row with 5999: the question, a line break, then 6000万円を払うと資金は-1万円 and
        // the tail.
        EXPECT_EQ(screen.questions[0].text,
                  std::string(row.question) + "\r\n" + row.cost_text + "を払うと資金は-1万円" + kTail);

        // Without a new Arrange the funds are still one short, so a yes leaves exactly -1.
        screen.answers = {true};
        EXPECT_TRUE(row.act(g));
        EXPECT_EQ(s.Shikin, -1);
    }
}

TEST(DebtWarning, SaysNothingWithoutADebtAndCountsFromADebtAlreadyThere) {
    SaveData s;
    s.Wilds.DateData = test::Week(1, 4, 1);
    s.Shikin = 100;
    // Nothing is said while the funds cover the cost, exactly included: 100 - 100 is zero.
    EXPECT_FALSE(DebtWarning(s, 0));
    EXPECT_FALSE(DebtWarning(s, 100));
    EXPECT_EQ(*DebtWarning(s, 250), "250万円を払うと資金は-150万円" + kTail);
    s.Shikin = -300;
    // A debt already there is counted from: -300 less 1 is -301.
    EXPECT_EQ(*DebtWarning(s, 1), "1万円を払うと資金は-301万円" + kTail);
    s.Shikin = 0;
    // From 10000 an amount is written with 億 and a four-digit remainder, on both sides of the
    // warning.
    EXPECT_EQ(*DebtWarning(s, 30000), "3億0000万円を払うと資金は-3億0000万円" + kTail);
    // The 99th season ends the game whatever the funds.
    s.Wilds.DateData = test::Week(99, 4, 1);
    EXPECT_FALSE(DebtWarning(s, 30000));
}

}  // namespace
}  // namespace rm
