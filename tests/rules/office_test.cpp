/*
 * Covers the team office: the report of money, balances, sponsor places and plans; the sponsor
 * window's pages and contracts; and the item shop's pages and purchases. Each test sets fields of
 * a save, calls a report, press or buy function, and compares the returned strings and colours
 * with what the scripted screen recorded as messages and questions. Yes/no questions are answered
 * from screen.answers in order. The fixture starts at level 2 in April week 2 with five players
 * whose strength is 50.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/new_game.h"
#include "matches/week_plans.h"
#include "office/item_shop.h"
#include "office/office_report.h"
#include "office/sponsor_catalogue.h"
#include "scripted_screen.h"
#include "season/evening.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

// In April week 2 a sponsor place can still be signed and cancelled; in May week 1 the office
// offers only browsing, and signing is refused with the April message.
constexpr int kAprilWeek2 = test::Week(1, 4, 2);
constexpr int kMayWeek1 = test::Week(1, 5, 1);

class OfficeTest : public ::testing::Test {
protected:
    test::ScriptedScreen screen;
    Game g{screen, 5};
    SaveData& s = g.Saves;

    void SetUp() override {
        s.Level = 2;
        s.Wilds.DateData = kAprilWeek2;
        test::BuildTeam(s, {.players = 5, .lineUp = false});
        // The nutrition drink test depends on this value: player 2 goes from 50 to 150.
        for (int i = 0; i < 5; ++i) s.Players[i].Point[kStrength] = 50;  // of 200
    }
};

TEST_F(OfficeTest, TeamMoneyAndBalances) {
    s.Coaches[3].Elects = kTrue;
    s.Coaches[3].PaySlary = 1000;
    s.CoatData[0].CoatKind = kOffice;
    s.CoatData[1].CoatKind = kIndoorCourt;
    s.Wilds.TennantYuchi = 15000;
    s.Shikin = 750;
    s.Lasts.LastM = 1000;
    s.Lasts.LastY = 500;
    // Worked by hand: salaries are 5 × 400 + 1000 = 3000; upkeep is 12 × (25 + 20) = 540; tenant
    // 15000 reads 1億5000万円. The month balance is 750 − 1000 = −250, shown red. The season balance
    // is 750 − 500 = 250, shown black.
    const OfficeReport r = MakeOfficeReport(s);
    EXPECT_EQ(r.level, "Lv.2");
    EXPECT_EQ(r.levelCondition, "Lv.3になるための条件\r\nチーム人数10人以上で\r\n関東大会優勝");
    EXPECT_EQ(r.budget, "5000万円");
    EXPECT_EQ(r.salaries, "3000万円");  // five players of 400 and the coach's 1000
    EXPECT_EQ(r.upkeep, "540万円");     // twelve months of 25 + 20
    EXPECT_EQ(r.tenant, "1億5000万円");
    EXPECT_EQ(r.monthBalance, "-250万円");
    EXPECT_EQ(r.monthColour, (Rgb{255, 0, 0}));
    EXPECT_EQ(r.seasonBalance, "250万円");
    EXPECT_EQ(r.seasonColour, (Rgb{0, 0, 0}));
    // A zero month balance (1000 − 1000) is drawn black, so only a negative balance turns red.
    s.Shikin = 1000;
    EXPECT_EQ(MakeOfficeReport(s).monthColour, (Rgb{0, 0, 0}));
}

TEST_F(OfficeTest, FreePlacesOpenTheSponsorWindowAtTheFirst) {
    const OfficeReport r = MakeOfficeReport(s);
    for (const SponsorPlace& p : r.places) {
        EXPECT_EQ(p.name, "なし");
        EXPECT_EQ(p.terms, "収入 0円\r\n常守条件\r\nなし\r\n違約金 0円");
        EXPECT_EQ(p.button, "契約");
        EXPECT_TRUE(p.buttonEnabled);
        EXPECT_EQ(p.sponsor, 0);
    }
    // A free place asks nothing and returns 1, the first sponsor page to open.
    EXPECT_EQ(PressSponsorPlace(g, 0), 1);
    EXPECT_TRUE(screen.questions.empty());
}

TEST_F(OfficeTest, PlacesFillFromTheHighestSponsorDown) {
    s.Sponsors[2].Agreed = kTrue;
    s.Sponsors[5].Agreed = kTrue;
    // Places fill in descending sponsor number, so sponsor 5 takes the first place ahead of 2. The
    // keep-condition mark reads × until ClearPromise is set, and ○ after.
    OfficeReport r = MakeOfficeReport(s);
    EXPECT_EQ(r.places[0].name, "今井食品");
    EXPECT_EQ(r.places[0].terms, "収入 3億0000万円\r\n常守条件  ×\r\n関東大会ベスト４\r\n違約金 5000万円");
    EXPECT_EQ(r.places[0].button, "解約");
    EXPECT_EQ(r.places[1].name, "山岡自動車");
    EXPECT_EQ(r.places[1].terms, "収入 3000万円\r\n常守条件\r\nなし\r\n違約金 0円");
    s.Sponsors[5].ClearPromise = kTrue;
    EXPECT_EQ(MakeOfficeReport(s).places[0].terms, "収入 3億0000万円\r\n常守条件  ○\r\n関東大会ベスト４\r\n違約金 5000万円");

    s.Wilds.DateData = kMayWeek1;
    r = MakeOfficeReport(s);
    EXPECT_EQ(r.places[0].button, "閲覧");
    // In May, pressing a signed place opens that sponsor's page rather than asking to cancel, and
    // the contract stays.
    EXPECT_EQ(PressSponsorPlace(g, 5), 5);  // the sponsor window, where signing is refused
    EXPECT_TRUE(screen.questions.empty());
    EXPECT_EQ(s.Sponsors[5].Agreed, kTrue);

    // Sponsor 7 outranks 5 and takes the first place. Its button is disabled, and pressing it
    // returns nothing.
    s.Sponsors[7].Agreed = kTrue;
    r = MakeOfficeReport(s);
    EXPECT_EQ(r.places[0].name, "ゼルカノーレ");
    EXPECT_EQ(r.places[0].button, "永久");
    EXPECT_FALSE(r.places[0].buttonEnabled);
    EXPECT_EQ(r.places[1].name, "今井食品");
    EXPECT_EQ(PressSponsorPlace(g, 7), std::nullopt);
}

TEST_F(OfficeTest, CancellingInAprilAfterAsking) {
    s.Sponsors[4].Agreed = kTrue;
    // The first press is answered no and keeps the contract. The second press, with no scripted
    // answer left, cancels it. Both presses return nothing.
    screen.answers = {false};
    EXPECT_EQ(PressSponsorPlace(g, 4), std::nullopt);
    EXPECT_EQ(s.Sponsors[4].Agreed, kTrue);
    EXPECT_EQ(PressSponsorPlace(g, 4), std::nullopt);
    EXPECT_EQ(s.Sponsors[4].Agreed, kFalse);
    ASSERT_EQ(screen.questions.size(), 2u);
    EXPECT_EQ(screen.questions[0].text, "現在のスポンサーを解約しますか？");
    EXPECT_EQ(screen.questions[0].caption, "スポンサー解約");
    s.Sponsors[7].Agreed = kTrue;
    EXPECT_FALSE(Offered(CanCancelSponsor(s, 7)));
}

TEST_F(OfficeTest, ThreeWeeksOfPlans) {
    s.DiaryCell(kAprilWeek2).Kind = 10;
    s.Wilds.Gashuku = 0;
    // The third week's camp line comes from Gashuku being 0.
    const auto plans = OfficePlans(s);
    EXPECT_EQ(plans[0], "春季大会\r\nなし");
    EXPECT_EQ(plans[1], "試合予定なし\r\nなし");
    EXPECT_EQ(plans[2], "試合予定なし\r\n合宿地決定");
}

TEST(SponsorWindow, PagesAndBrowsing) {
    SaveData s;
    s.Wilds.DateData = kAprilWeek2;
    s.Sponsors[4].ContactBasis = kTrue;
    SponsorPage p = MakeSponsorPage(s, 4);
    EXPECT_EQ(p.caption, "スポンサー選択-契約条件を満たしています");
    EXPECT_EQ(p.name, "萩野スポーツ");
    EXPECT_EQ(p.number, "4/6");
    EXPECT_EQ(p.mark, "可");
    EXPECT_EQ(p.joken, "全国大会ベスト４");
    EXPECT_EQ(p.salary, "1億0000万円/年");
    EXPECT_EQ(p.zyoushu, "地区大会ベスト４");
    EXPECT_EQ(p.penalty, "1000万円");
    EXPECT_TRUE(p.contractOffered);
    s.Wilds.DateData = kMayWeek1;  // pressable, and then refused with the April message
    EXPECT_TRUE(MakeSponsorPage(s, 4).contractOffered);
    s.Sponsors[4].Agreed = kTrue;
    p = MakeSponsorPage(s, 4);
    EXPECT_EQ(p.mark, "済");
    EXPECT_FALSE(p.contractOffered);
    EXPECT_FALSE(MakeSponsorPage(s, 1).contractOffered);
    // Sponsor numbers stop at the ends, 1 and 6, instead of wrapping round; item pages below do
    // wrap.
    EXPECT_EQ(NextSponsorNum(5), 6);
    EXPECT_EQ(NextSponsorNum(6), 6);
    EXPECT_EQ(PrevSponsorNum(2), 1);
    EXPECT_EQ(PrevSponsorNum(1), 1);
}

TEST(SponsorWindow, AThirdContractIsRefused) {
    test::ScriptedScreen screen;
    Game g(screen, 1);
    g.Saves.Wilds.DateData = kAprilWeek2;
    for (int n : {1, 2, 3}) g.Saves.Sponsors[n].ContactBasis = kTrue;
    EXPECT_TRUE(ContractSponsor(g, 1));
    EXPECT_TRUE(ContractSponsor(g, 2));
    // Two contracts are accepted. The third returns false and leaves the sponsor unsigned.
    EXPECT_FALSE(ContractSponsor(g, 3));
    EXPECT_EQ(g.Saves.Sponsors[3].Agreed, kFalse);
}

TEST_F(OfficeTest, ItemPagesGoRound) {
    s.Items[kLighting] = kItemOwned;
    const ItemPage light = MakeItemPage(s, kLighting);
    EXPECT_EQ(light.name, "照明");
    EXPECT_EQ(light.price, "金額　1000万円");
    EXPECT_EQ(light.description, "照明付きコートが\r\n建てられるようになる。");
    EXPECT_EQ(light.owned, "所持");
    EXPECT_EQ(MakeItemPage(s, kGoldBar).price, "金額　1兆0000億円");
    EXPECT_EQ(MakeItemPage(s, kNutritionDrink).owned, "");
    // Item numbers wrap both ways: 6 → 0 and 0 → 6.
    EXPECT_EQ(NextItem(6), 0);
    EXPECT_EQ(PrevItem(0), 6);
    EXPECT_EQ(NextItem(2), 3);
}

// The refusals come in a fixed order. A missing shop wins over an owned item and an empty purse,
// and an owned count wins over money. Each refusal is one message that leaves items and money
// untouched, while CanBuyItem still offers the button.
TEST_F(OfficeTest, PurchaseChecksInTheirOrder) {
    struct Case {
        const char* name;
        bool shop;
        uint8_t owned;
        int32_t money;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"no shop, even when owned and short of money", false, 2, 0, "ショップが建って\r\nいないので買えません", "購入不可"},
        {"protein still counting down", true, 2, 0, "すでに持っています。", "購入済"},
        {"one short of the price", true, 0, 499, "お金が足りません。", "資金不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shop is looked for in any tenant slot; the drink test below puts it in slot 2.
        s.Wilds.Tenant[0] = c.shop ? kShop : kNoTenant;
        s.Items[kProtein] = c.owned;
        s.Shikin = c.money;
        screen.messages.clear();
        EXPECT_EQ(BuyItem(g, kProtein), ItemPurchase::NotBought);
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_EQ(screen.messages[0].text, c.text);
        EXPECT_EQ(screen.messages[0].caption, c.caption);
        EXPECT_EQ(screen.messages[0].fontSize, 14);
        EXPECT_EQ(s.Items[kProtein], c.owned);
        EXPECT_EQ(s.Shikin, c.money);
        EXPECT_TRUE(Offered(CanBuyItem(s, kProtein)));  // refused by saying why, not by greying
    }
    EXPECT_TRUE(screen.questions.empty());

    s.Items[kProtein] = 0;
    // At exactly the price the purchase goes through, but only after the confirmation. The first
    // answer is no, so questions[1] is the second asking.
    s.Shikin = 500;  // exactly the price
    screen.answers = {false};
    EXPECT_EQ(BuyItem(g, kProtein), ItemPurchase::NotBought);
    EXPECT_EQ(s.Shikin, 500);
    EXPECT_EQ(BuyItem(g, kProtein), ItemPurchase::Bought);
    EXPECT_EQ(screen.questions[1].text, "購入します。\r\nよろしいですか？");
    EXPECT_EQ(screen.questions[1].caption, "購入の確認");
    EXPECT_EQ(s.Items[kProtein], kItemOwned);
    EXPECT_EQ(s.Shikin, 0);
}

// Each drink costs 100: 250 − 100 − 100 = 50. It adds 100 strength capped at 200, so player 0 goes
// from 170 to 200 and player 2 from 50 to 150. A slot whose NameNum is zero is skipped. The item
// count stays 0, so a second drink can be bought at once.
TEST_F(OfficeTest, TheDrinkWorksAtOnceAndIsNeverOwned) {
    s.Wilds.Tenant[2] = kShop;
    s.Shikin = 250;
    s.Players[0].Point[kStrength] = 170;  // 30 below the maximum
    s.Players[1].Point[kStrength] = 200;
    s.Players[5].NameNum = {0, 0};
    s.Players[5].Point[kStrength] = 3;  // an empty slot is no player
    EXPECT_EQ(BuyItem(g, kNutritionDrink), ItemPurchase::UsedUp);
    EXPECT_EQ(s.Players[0].Point[kStrength], 200);
    EXPECT_EQ(s.Players[1].Point[kStrength], 200);
    EXPECT_EQ(s.Players[2].Point[kStrength], 150);
    EXPECT_EQ(s.Players[5].Point[kStrength], 3);
    EXPECT_EQ(s.Items[kNutritionDrink], 0);
    EXPECT_EQ(BuyItem(g, kNutritionDrink), ItemPurchase::UsedUp);
    EXPECT_EQ(s.Shikin, 50);
}

TEST(ItemShop, ProteinLastsFourEveningsThenSellsAgain) {
    test::ScriptedScreen screen;
    Game g(screen, 21);
    NewGame(g);
    g.Saves.TeamName = "テニ";
    g.Saves.Wilds.Tenant[0] = kShop;
    g.Saves.Shikin = 10000;
    ASSERT_EQ(BuyItem(g, kProtein), ItemPurchase::Bought);
    // Each evening lowers the count by one, to 3, 2, 1 and 0. The answer of CanBuyItem changes
    // only after the count reaches zero.
    for (int evening = 1; evening <= 4; ++evening) {
        EXPECT_TRUE(CanBuyItem(g.Saves, kProtein).has_value()) << evening;
        EveningProcessing(g);
        EXPECT_EQ(g.Saves.Items[kProtein], 4 - evening);
    }
    EXPECT_FALSE(CanBuyItem(g.Saves, kProtein).has_value());
}

}  // namespace
}  // namespace rm
