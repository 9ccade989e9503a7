/*
 * Gives each tenant kind its price, its effect and its browsing order, and attracts a kind into
 * one of the places in s.Wilds.Tenant. CanAttractTenant gates AttractTenant, which takes the
 * lowest free place. When all places are full it asks the caller's chooser which one to replace,
 * then confirms, writes the kind and pays. It also stores the price in TennantYuchi, which blocks
 * another attraction while it is above zero. The last two functions read which tenants stand, for
 * the evening's healing and fatigue.
 */
#include "grounds/tenants.h"

#include "core/money.h"
#include "core/debt_warning.h"
#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"

namespace rm {

namespace {

constexpr TextKey kCaption = RM_TEXT("grounds", "テナント誘致");

bool IsTenantKind(int kind) { return kind >= kHospital && kind <= kGoddess; }

// Browsing reaches one kind beyond the club's level; a damaged level still
// leaves the first kind and stops at the last.
int LastBrowsable(int level) {
    // For example, level 2 browses up to kind 3; a last kind below kHospital is raised to
    // kHospital, and one past kGoddess stops at kGoddess.
    const int last = level + 1;
    return last < kHospital ? kHospital : (last > kGoddess ? kGoddess : last);
}

}  // namespace

int32_t TenantPrice(int kind) {
    switch (kind) {
        case kHospital: return 10000;
        case kShop: return 15000;
        case kConvenienceStore: return 20000;
        case kApartments: return 50000;
        case kTennisSchool: return 100000;
        case kGoddess: return 500000000;
        default: return 0;
    }
}

Text TenantEffect(int kind) {
    switch (kind) {
        case kHospital: return RM_TEXT("grounds", "怪我の直りが早くなる");
        case kShop: return RM_TEXT("grounds", "照明などの道具が買える");
        case kConvenienceStore: return RM_TEXT("grounds", "疲れがたまりにくくなる");
        case kApartments: return RM_TEXT("grounds", "入学志望者が増える");
        case kTennisSchool: return RM_TEXT("grounds", "入学者のレベル向上\r\n副収入が得られる");
        case kGoddess: return RM_TEXT("grounds", "？？？？？？\r\n金の延棒が必要");
        default: return {};
    }
}

int NextTenantKind(int level, int kind) {
    const int last = LastBrowsable(level);
    // The kind wraps to kHospital after the last browsable kind, and any kind below kHospital also
    // restarts there; with last 3, kind 3 gives 1.
    return kind >= last || kind < kHospital ? kHospital : kind + 1;
}

int PrevTenantKind(int level, int kind) {
    const int last = LastBrowsable(level);
    // This mirrors NextTenantKind: from kHospital, or from a kind beyond the level's reach, it
    // jumps to the last browsable kind.
    return kind <= kHospital || kind > last ? last : kind - 1;
}

TenantView DescribeTenant(int kind) {
    return {TNames(kind), Text(RM_TEXT("grounds", "費用　%1"), Money{TenantPrice(kind)}),
            Text(RM_TEXT("grounds", "効果：%1"), TenantEffect(kind))};
}

Verdict CanAttractTenant(const SaveData& s, int kind) {
    // A kind outside the tenant range is Greyed rather than answered with a message box like the
    // refusals below.
    if (!IsTenantKind(kind)) return Greyed(RM_TEXT("grounds", "誘致できるテナントではありません"));
    if (HasTenant(s, kind)) return Refusal{RM_TEXT("grounds", "もうすでに\r\nテナントがあります"), kCaption, 12};
    if (s.Wilds.TennantYuchi > 0) return Refusal{RM_TEXT("grounds", "誘致は年一回のみです"), kCaption, 14};
    // The price and Shikin are both in 万円; the goddess's 500000000 is refused here unless the
    // funds reach it.
    if (TenantPrice(kind) > s.Shikin)
        return Refusal{RM_TEXT("grounds", "お金が足りません。"), RM_TEXT("grounds", "資金不足"), 14};
    if (kind == kGoddess && s.Items[kGoldBar] == 0)
        return Refusal{RM_TEXT("grounds", "金の延棒が必要です。"), RM_TEXT("grounds", "金の不足"), 14};
    return std::nullopt;
}

int FreeTenantPlace(const SaveData& s) {
    for (int p = 0; p < kTenantPlaces; ++p)
        if (s.Wilds.Tenant[static_cast<size_t>(p)] == kNoTenant) return p;
    return kNoTenantPlace;
}

std::array<Text, 4> TenantPlaceCaptions(const SaveData& s) {
    std::array<Text, 4> captions;
    // Each real place shows TNames of whatever stands there, kNoTenant included, and the last
    // slot, index kNoTenantPlace, is the cancel button.
    for (int p = 0; p < kTenantPlaces; ++p) captions[static_cast<size_t>(p)] = TNames(s.Wilds.Tenant[static_cast<size_t>(p)]);
    captions[kNoTenantPlace] = RM_TEXT("grounds", "やめる");
    return captions;
}

bool PressTenantPlace(Game& g, int index, int& BuiltPos) {
    // Indexes up to and including kNoTenantPlace pass, so "やめる" also asks for confirmation before
    // the chooser closes.
    if (index < 0 || index > kNoTenantPlace) return false;
    if (!g.AskYesNo(RM_TEXT("grounds", "よろしいですか？"), RM_TEXT("grounds", "確認"), 14)) return false;
    BuiltPos = index;
    return true;
}

bool AttractTenant(Game& g, int kind, const ChooseTenantPlace& choosePlace) {
    if (Refused(g, CanAttractTenant(g.Saves, kind))) return false;
    int place = FreeTenantPlace(g.Saves);
    if (place == kNoTenantPlace) {
        g.ShowMessage(RM_TEXT("grounds", "テナントが一杯です\r\n取り壊すテナントを\r\n選んでください"), kCaption, 14);
        // With no chooser this acts as a cancel; any answer outside 0..kTenantPlaces-1,
        // kNoTenantPlace included, ends without paying.
        place = choosePlace ? choosePlace() : kNoTenantPlace;
        if (place < 0 || place >= kTenantPlaces) return false;
    }
    const Text question =
        RM_TEXT("grounds", "誘致します。\r\nよろしいですか？\r\n誘致は年一回しか\r\nすることができません");
    const int32_t price = TenantPrice(kind);
    if (!g.AskYesNo(WithDebtWarning(g.Saves, price, question), RM_TEXT("grounds", "購入の確認"), 12)) return false;
    // The tenant already standing at the chosen place is overwritten.
    g.Saves.Wilds.Tenant[static_cast<size_t>(place)] = static_cast<uint8_t>(kind);
    SpendMoney(g.Saves, price);
    // Every tenant price is positive, so storing the price satisfies the > 0 check in
    // CanAttractTenant just as a flag would.
    g.Saves.Wilds.TennantYuchi = price;
    return true;
}

// The hospital doubles healing from one week to two per evening.
int WeeksHealedPerEvening(const SaveData& s) { return HasTenant(s, kHospital) ? 2 : 1; }

DrawBounds FatigueBounds(const SaveData& s) {
    // The convenience store lowers the fatigue bounds from 15 and 5 to 10 and 3.
    return HasTenant(s, kConvenienceStore) ? DrawBounds{10, 3} : DrawBounds{15, 5};
}

}  // namespace rm
