/*
 * Sells the office items from a fixed table whose row number is the item index. The lookups give
 * an empty text and a price of 0 for an index outside the table. MakeItemPage gathers what the
 * window shows for one item, and NextItem and PrevItem step through the items in a loop.
 * CanBuyItem decides whether buying is allowed, and BuyItem uses it before asking the player,
 * paying and applying the item.
 */
#include "office/item_shop.h"

#include <algorithm>
#include <array>

#include "core/money.h"
#include "core/debt_warning.h"
#include "grounds/ground_queries.h"
#include "players/team_queries.h"

namespace rm {

namespace {

struct ItemRow {
    TextKey name;
    int32_t price;
    TextKey description;
};

constexpr std::array<ItemRow, kItemCount> kItems{{
    {RM_TEXT("office", "栄養ドリンク"), 100, RM_TEXT("office", "選手の体力が回復する。")},
    {RM_TEXT("office", "プロテイン"), 500, RM_TEXT("office", "１ヶ月間練習効果が上がる。\r\n体力の最大値が上がることも…")},
    {RM_TEXT("office", "照明"), 1000, RM_TEXT("office", "照明付きコートが\r\n建てられるようになる。")},
    {RM_TEXT("office", "トレーニング機器"), 2000, RM_TEXT("office", "トレーニング室が\r\n建てられるようになる。")},
    {RM_TEXT("office", "救急箱"), 2500, RM_TEXT("office", "怪我の日数が軽減される。")},
    {RM_TEXT("office", "練習用マシン"), 5000, RM_TEXT("office", "練習効果が上がる。")},
    {RM_TEXT("office", "金の延棒"), 100000000, RM_TEXT("office", "幸運の女神誘致に必要です。")},
}};

bool IsItem(int item) { return item >= 0 && item < kItemCount; }

}  // namespace

Text ItemName(int item) { return IsItem(item) ? Text(kItems[item].name) : Text(); }
int32_t ItemPrice(int item) { return IsItem(item) ? kItems[item].price : 0; }
Text ItemDescription(int item) { return IsItem(item) ? Text(kItems[item].description) : Text(); }

ItemPage MakeItemPage(const SaveData& s, int item) {
    if (!IsItem(item)) return {};
    return {ItemName(item), Text(RM_TEXT("office", "金額　%1"), Money{ItemPrice(item)}), ItemDescription(item),
            s.Items[item] != 0 ? Text(RM_TEXT("office", "所持")) : Text()};
}

// Both wrap around: the last item's next is 0 and item 0's previous is the last. An index outside
// the table goes to 0.
int NextItem(int item) { return IsItem(item) ? (item + 1) % kItemCount : 0; }
int PrevItem(int item) { return IsItem(item) ? (item + kItemCount - 1) % kItemCount : 0; }

Verdict CanBuyItem(const SaveData& s, int item) {
    if (!IsItem(item)) return Greyed(RM_TEXT("office", "アイテムを選んでください"));
    if (!HasTenant(s, kShop))
        return Refusal{RM_TEXT("office", "ショップが建って\r\nいないので買えません"), RM_TEXT("office", "購入不可"), 14};
    if (s.Items[item] != 0) return Refusal{RM_TEXT("office", "すでに持っています。"), RM_TEXT("office", "購入済"), 14};
    // Only a price above the funds refuses, so funds exactly equal to the price still buy.
    if (ItemPrice(item) > s.Shikin) return Refusal{RM_TEXT("office", "お金が足りません。"), RM_TEXT("office", "資金不足"), 14};
    return std::nullopt;
}

ItemPurchase BuyItem(Game& g, int item) {
    // A refusal is shown by Refused and ends the purchase before the question is asked.
    if (Refused(g, CanBuyItem(g.Saves, item))) return ItemPurchase::NotBought;
    const Text question = RM_TEXT("office", "購入します。\r\nよろしいですか？");
    if (!g.AskYesNo(WithDebtWarning(g.Saves, ItemPrice(item), question), RM_TEXT("office", "購入の確認"), 14))
        return ItemPurchase::NotBought;
    SaveData& s = g.Saves;
    SpendMoney(s, ItemPrice(item));
    // The drink is never marked as owned, so it can be bought again each time.
    if (item == kNutritionDrink) {
        const int n = CountPlayers(s);
        for (int i = 0; i < n; ++i) {
            TennisPlayer& p = s.Players[i];
            // Strength goes up by kDrinkStrength but never past the player's Skill limit: at Point
            // 450 and Skill 500 it ends at 500, not 550.
            p.Point[kStrength] = static_cast<int16_t>(std::min<int>(p.Point[kStrength] + kDrinkStrength, p.Skill[kStrength]));
        }
        return ItemPurchase::UsedUp;
    }
    // Owning blocks a second purchase through the "already owned" check in CanBuyItem.
    s.Items[item] = kItemOwned;
    return ItemPurchase::Bought;
}

}  // namespace rm
