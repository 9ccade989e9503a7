#include "office/item_shop.h"

#include <algorithm>
#include <array>

#include "core/money.h"
#include "grounds/ground_queries.h"
#include "players/team_queries.h"

namespace rm {

namespace {

struct ItemRow {
    const char* name;
    int32_t price;
    const char* description;
};

constexpr std::array<ItemRow, kItemCount> kItems{{
    {"栄養ドリンク", 100, "選手の体力が回復する。"},
    {"プロテイン", 500, "１ヶ月間練習効果が上がる。\r\n体力の最大値が上がることも…"},
    {"照明", 1000, "照明付きコートが\r\n建てられるようになる。"},
    {"トレーニング機器", 2000, "トレーニング室が\r\n建てられるようになる。"},
    {"救急箱", 2500, "怪我の日数が軽減される。"},
    {"練習用マシン", 5000, "練習効果が上がる。"},
    {"金の延棒", 100000000, "幸運の女神誘致に必要です。"},
}};

bool IsItem(int item) { return item >= 0 && item < kItemCount; }

}  // namespace

std::string ItemName(int item) { return IsItem(item) ? kItems[item].name : ""; }
int32_t ItemPrice(int item) { return IsItem(item) ? kItems[item].price : 0; }
std::string ItemDescription(int item) { return IsItem(item) ? kItems[item].description : ""; }

ItemPage MakeItemPage(const SaveData& s, int item) {
    if (!IsItem(item)) return {};
    return {ItemName(item), "金額　" + FormatMoney(ItemPrice(item)), ItemDescription(item),
            s.Items[item] != 0 ? "所持" : ""};
}

int NextItem(int item) { return IsItem(item) ? (item + 1) % kItemCount : 0; }
int PrevItem(int item) { return IsItem(item) ? (item + kItemCount - 1) % kItemCount : 0; }

Verdict CanBuyItem(const SaveData& s, int item) {
    if (!IsItem(item)) return Greyed("アイテムを選んでください");
    if (!HasTenant(s, kShop)) return Refusal{std::string("ショップが建って") + kCrLf + "いないので買えません", "購入不可", 14};
    if (s.Items[item] != 0) return Refusal{"すでに持っています。", "購入済", 14};
    if (ItemPrice(item) > s.Shikin) return Refusal{"お金が足りません。", "資金不足", 14};
    return std::nullopt;
}

ItemPurchase BuyItem(Game& g, int item) {
    if (Refused(g, CanBuyItem(g.Saves, item))) return ItemPurchase::NotBought;
    if (!g.AskYesNo(std::string("購入します。") + kCrLf + "よろしいですか？", "購入の確認", 14))
        return ItemPurchase::NotBought;
    SaveData& s = g.Saves;
    SpendMoney(s, ItemPrice(item));
    if (item == kNutritionDrink) {
        const int n = CountPlayers(s);
        for (int i = 0; i < n; ++i) {
            TennisPlayer& p = s.Players[i];
            p.Point[kStrength] = static_cast<int16_t>(std::min<int>(p.Point[kStrength] + kDrinkStrength, p.Skill[kStrength]));
        }
        return ItemPurchase::UsedUp;
    }
    s.Items[item] = kItemOwned;
    return ItemPurchase::Bought;
}

}  // namespace rm
