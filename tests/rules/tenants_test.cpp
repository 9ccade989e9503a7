/*
 * Tests a tenant's attraction into one of three places and what tenants do in the evening.
 * AttractTenant runs its refusal checks in a fixed order and shows one message per refusal. It
 * then fills the lowest free place, or asks a caller-given chooser which tenant to pull down, and
 * confirms with a question before taking the price from Shikin and recording it in TennantYuchi.
 * The place chooser's captions and presses, browsing of kinds limited by level, and each kind's
 * description are checked on their own. Evening processing then shows the hospital shortening
 * injuries and the convenience store lowering the practice cost in Point[0].
 */
#include <gtest/gtest.h>

#include "core/money.h"
#include "grounds/tenants.h"
#include "scripted_screen.h"
#include "season/evening.h"
#include "support/team.h"

namespace rm {
namespace {

using test::ScriptedScreen;

// A level-5 club with 100000 in funds. Attract hands AttractTenant a chooser that counts its calls
// and returns chooserAnswer; the default kNoTenantPlace means leaving the chooser without picking
// a place.
struct Club {
    // Declared before g, so the screen exists when g is built with a reference to it.
    ScriptedScreen screen;
    Game g{screen, 5};
    int chooserCalls = 0;
    int chooserAnswer = kNoTenantPlace;
    Club() {
        g.Saves.Level = 5;
        g.Saves.Shikin = 100000;
    }
    bool Attract(int kind) {
        return AttractTenant(g, kind, [this] {
            ++chooserCalls;
            return chooserAnswer;
        });
    }
    WildData& W() { return g.Saves.Wilds; }
};

const std::string kAttractQuestion =
    "誘致します。\r\nよろしいですか？\r\n誘致は年一回しか\r\nすることができません";

// Every condition after the one a case names also fails, so the single message shows which check
// runs first: the kind already present, then TennantYuchi nonzero, then funds, then the gold bar.
// A refusal asks nothing and changes neither funds, places nor TennantYuchi.
TEST(Tenants, ChecksComeInTheirOrder) {
    struct Case { const char* what; bool present, usedThisYear, poor, goldBar; std::string text, caption; int size; };
    const Case cases[] = {
        {"already there", true, true, true, false, "もうすでに\r\nテナントがあります", "テナント誘致", 12},
        {"the year's one attraction", false, true, true, false, "誘致は年一回のみです", "テナント誘致", 14},
        {"short of money", false, false, true, false, "お金が足りません。", "資金不足", 14},
        {"no gold bar", false, false, false, false, "金の延棒が必要です。", "金の不足", 14},
    };
    for (const auto& c : cases) {
        Club t;
        if (c.present) t.W().Tenant[2] = kGoddess;
        t.W().TennantYuchi = c.usedThisYear ? 15000 : 0;
        // kGoddess costs 500000000, so 499999999 is one short.
        t.g.Saves.Shikin = c.poor ? 499999999 : 500000000;
        t.g.Saves.Items[kGoldBar] = c.goldBar ? kItemOwned : 0;
        const SaveData before = t.g.Saves;
        EXPECT_FALSE(t.Attract(kGoddess)) << c.what;
        ASSERT_EQ(t.screen.messages.size(), 1u) << c.what;
        EXPECT_EQ(t.screen.messages[0].text, c.text) << c.what;
        EXPECT_EQ(t.screen.messages[0].caption, c.caption) << c.what;
        EXPECT_EQ(t.screen.messages[0].fontSize, c.size) << c.what;
        EXPECT_TRUE(t.screen.questions.empty()) << c.what;
        EXPECT_EQ(t.g.Saves.Shikin, before.Shikin) << c.what;
        EXPECT_EQ(t.W().Tenant, before.Wilds.Tenant) << c.what;
        EXPECT_EQ(t.W().TennantYuchi, before.Wilds.TennantYuchi) << c.what;
    }
    // With every check passed nothing is refused, while kinds 0 and 7 lie outside the kinds and
    // are refused.
    Club t;
    t.g.Saves.Shikin = 500000000;
    t.g.Saves.Items[kGoldBar] = kItemOwned;
    EXPECT_FALSE(CanAttractTenant(t.g.Saves, kGoddess).has_value());
    EXPECT_TRUE(CanAttractTenant(t.g.Saves, 0).has_value());
    EXPECT_TRUE(CanAttractTenant(t.g.Saves, 7).has_value());
}

// The hospital costs 10000, so 10000 in funds is enough and leaves 0. The price is kept in
// TennantYuchi, which the next attraction that year is refused on.
TEST(Tenants, FundsEqualToThePriceAreEnough) {
    Club t;
    t.g.Saves.Shikin = 10000;
    ASSERT_TRUE(t.Attract(kHospital));
    ASSERT_EQ(t.screen.questions.size(), 1u);
    EXPECT_EQ(t.screen.questions[0].text, kAttractQuestion);
    EXPECT_EQ(t.screen.questions[0].caption, "購入の確認");
    EXPECT_EQ(t.screen.questions[0].fontSize, 12);
    EXPECT_EQ(t.g.Saves.Shikin, 0);
    EXPECT_EQ(t.W().Tenant[0], kHospital);
    EXPECT_EQ(t.W().TennantYuchi, 10000);
    EXPECT_EQ(t.chooserCalls, 0);
}

// Place 1 is empty and the apartments cost 50000, so 100000 drops to 50000 without the chooser.
TEST(Tenants, NewTenantTakesTheLowestFreePlace) {
    Club t;
    t.W().Tenant = {kShop, kNoTenant, kHospital};
    ASSERT_TRUE(t.Attract(kApartments));
    EXPECT_EQ(t.W().Tenant, (std::array<uint8_t, 3>{kShop, kApartments, kHospital}));
    EXPECT_EQ(t.g.Saves.Shikin, 50000);
    EXPECT_EQ(t.chooserCalls, 0);
}

TEST(Tenants, FullPlacesAskWhichTenantToPullDown) {
    Club t;
    t.W().Tenant = {kHospital, kShop, kConvenienceStore};
    t.chooserAnswer = 1;
    ASSERT_TRUE(t.Attract(kApartments));
    ASSERT_EQ(t.screen.messages.size(), 1u);
    EXPECT_EQ(t.screen.messages[0].text, "テナントが一杯です\r\n取り壊すテナントを\r\n選んでください");
    EXPECT_EQ(t.screen.messages[0].caption, "テナント誘致");
    EXPECT_EQ(t.screen.messages[0].fontSize, 14);
    EXPECT_EQ(t.chooserCalls, 1);
    EXPECT_EQ(t.W().Tenant, (std::array<uint8_t, 3>{kHospital, kApartments, kConvenienceStore}));
    // Leaving the chooser undoes nothing already shown; only the message before it remains.
    EXPECT_EQ(t.g.Saves.Shikin, 50000);  // no refund for the shop

    // Leaving the chooser with "やめる" attracts nothing and asks nothing more.
    Club u;
    u.W().Tenant = {kHospital, kShop, kConvenienceStore};
    u.chooserAnswer = kNoTenantPlace;
    EXPECT_FALSE(u.Attract(kApartments));
    EXPECT_TRUE(u.screen.questions.empty());
    EXPECT_EQ(u.W().Tenant, (std::array<uint8_t, 3>{kHospital, kShop, kConvenienceStore}));
    EXPECT_EQ(u.W().TennantYuchi, 0);
}

TEST(Tenants, DecliningTheQuestionKeepsEverything) {
    Club t;
    t.screen.answers = {false};
    EXPECT_FALSE(t.Attract(kShop));
    EXPECT_EQ(t.W().Tenant, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(t.g.Saves.Shikin, 100000);
    EXPECT_EQ(t.W().TennantYuchi, 0);
}

// Each press asks for confirmation. A no leaves BuiltPos at kNoTenantPlace and returns false so
// the chooser stays open; a yes stores the pressed place.
TEST(Tenants, PositionChooserConfirmsEachPress) {
    Club t;
    t.W().Tenant = {kHospital, kShop, kConvenienceStore};
    EXPECT_EQ(TenantPlaceCaptions(t.g.Saves), (std::array<Text, 4>{"病院", "ショップ", "コンビ二", "やめる"}));
    int BuiltPos = kNoTenantPlace;
    t.screen.answers = {false, true};
    EXPECT_FALSE(PressTenantPlace(t.g, 2, BuiltPos));  // no: the chooser stays
    EXPECT_EQ(BuiltPos, kNoTenantPlace);
    EXPECT_TRUE(PressTenantPlace(t.g, 2, BuiltPos));
    EXPECT_EQ(BuiltPos, 2);
    EXPECT_EQ(t.screen.questions[0].text, "よろしいですか？");
    EXPECT_EQ(t.screen.questions[0].caption, "確認");
    EXPECT_EQ(t.screen.questions[0].fontSize, 14);
}

// Level L reaches kinds 1 to L+1, wrapping at both ends: at level 3, next from 4 is 1 and previous
// from 1 is 4. Level 0 reaches only kind 1, and level 9 stops at kind 6.
TEST(Tenants, BrowsingReachesOneKindBeyondTheLevel) {
    struct Case { int level, from, next, prev; };
    const Case cases[] = {
        {1, 1, 2, 2}, {1, 2, 1, 1},
        {3, 4, 1, 3}, {3, 1, 2, 4},
        {5, 6, 1, 5}, {5, 1, 2, 6},
        {0, 1, 1, 1}, {9, 6, 1, 5},  // a damaged level still browses inside the kinds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextTenantKind(c.level, c.from), c.next) << c.level << "/" << c.from;
        EXPECT_EQ(PrevTenantKind(c.level, c.from), c.prev) << c.level << "/" << c.from;
    }
    const TenantView hospital = DescribeTenant(kHospital);
    EXPECT_EQ(hospital.IName, "病院");
    EXPECT_EQ(hospital.Gaku, "費用　1億0000万円");
    EXPECT_EQ(hospital.Come, "効果：怪我の直りが早くなる");
    EXPECT_EQ(DescribeTenant(kGoddess).Gaku, "費用　" + FormatMoney(500000000));
    EXPECT_EQ(DescribeTenant(kTennisSchool).Come, "効果：入学者のレベル向上\r\n副収入が得られる");
}

// Five players on stamina practice over one indoor court.
struct Team {
    // Declared before g for the same reason as in Club.
    ScriptedScreen screen;
    Game g;
    // Every court is land for sale except court 0, the indoor court. The five players are built as
    // the comment above says.
    explicit Team(uint64_t seed) : g(screen, seed) {
        SaveData& s = g.Saves;
        for (auto& c : s.CoatData) c = {kLandForSale, 1000};
        s.CoatData[0] = {kIndoorCourt, 1000};
        s.Wilds.TimesDate = 22;
        test::BuildTeam(s, {.players = 5, .talent = 0, .age = -21, .salary = 0, .menu = 1, .lineUp = false});
    }
    TennisPlayer& P(int i) { return g.Saves.Players[static_cast<size_t>(i)]; }
};

// Trouble drops by one an evening, or by two with a hospital, never below 0: 3 becomes 2 or 1, and
// 2 becomes 1 or 0.
TEST(TenantEffects, HospitalHealsTwoWeeksAnEvening) {
    for (bool hospital : {false, true}) {
        Team t(1);
        if (hospital) t.g.Saves.Wilds.Tenant[1] = kHospital;
        t.P(0).Trouble = 3;
        t.P(1).Trouble = 1;
        t.P(2).Trouble = 2;
        EveningProcessing(t.g);
        EXPECT_EQ(t.P(0).Trouble, hospital ? 1 : 2);
        EXPECT_EQ(t.P(1).Trouble, 0);
        EXPECT_EQ(t.P(2).Trouble, hospital ? 0 : 1);
        EXPECT_EQ(t.P(0).Point[0], 200);  // healing strength is unchanged: capped
    }
}

// Over seeds 1 to 10, the drop 200 - Point[0] of uninjured players lies in 5 to 15 without a
// store, with some draws above 10. With a store it lies in 3 to 10, and its least value is under
// any plain draw.
TEST(TenantEffects, ConvenienceStoreTiresLess) {
    for (bool store : {false, true}) {
        int least = 99, most = 0;
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Team t(seed);
            if (store) t.g.Saves.Wilds.Tenant[0] = kConvenienceStore;
            EveningProcessing(t.g);
            for (int i = 0; i < 5; ++i) {
                // Players with Trouble after the evening are left out of the range.
                if (t.P(i).Trouble > 0) continue;
                const int tired = 200 - t.P(i).Point[0];
                least = std::min(least, tired);
                most = std::max(most, tired);
            }
        }
        if (store) {
            EXPECT_GE(least, 3);
            EXPECT_LT(least, 5);  // below anything the plain draw gives
            EXPECT_LE(most, 10);
        } else {
            EXPECT_GE(least, 5);
            EXPECT_GT(most, 10);
            EXPECT_LE(most, 15);
        }
    }
}

}  // namespace
}  // namespace rm
