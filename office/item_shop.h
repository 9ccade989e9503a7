// The item shop (ItemsWin): seven items, one shown at a time, sold only while
// a shop stands among the tenants.
#pragma once

#include <cstdint>
#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

constexpr int16_t kDrinkStrength = 100;  // strength the nutrition drink gives back

Text ItemName(int item);
int32_t ItemPrice(int item);
Text ItemDescription(int item);  // two lines where it has a CR LF

// What the window shows for the selected item (SelectedItem, 0..6).
struct ItemPage {
    Text name;         // IName
    Text price;        // Gaku: "金額　100万円"
    Text description;  // Come
    Text owned;        // HaveOr: "所持" or empty
};
ItemPage MakeItemPage(const SaveData& s, int item);
// "→" and "←" go round.
int NextItem(int item);
int PrevItem(int item);

// "購入": no shop, already owned, money short, in this order; each refusal is
// said and changes nothing. Funds equal to the price are enough.
Verdict CanBuyItem(const SaveData& s, int item);
enum class ItemPurchase {
    NotBought,
    Bought,   // now owned; the window shows it again
    UsedUp,   // the drink: used at once, the window closes
};
// Asks first; on yes pays, and the drink restores every player's strength.
ItemPurchase BuyItem(Game& g, int item);

}  // namespace rm
