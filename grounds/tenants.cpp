#include "grounds/tenants.h"

#include "core/money.h"
#include "grounds/court_catalogue.h"
#include "grounds/ground_queries.h"

namespace rm {

namespace {

constexpr const char* kCaption = "テナント誘致";

bool IsTenantKind(int kind) { return kind >= kHospital && kind <= kGoddess; }

// Browsing reaches one kind beyond the club's level; a damaged level still
// leaves the first kind and stops at the last.
int LastBrowsable(int level) {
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

std::string TenantEffect(int kind) {
    switch (kind) {
        case kHospital: return "怪我の直りが早くなる";
        case kShop: return "照明などの道具が買える";
        case kConvenienceStore: return "疲れがたまりにくくなる";
        case kApartments: return "入学志望者が増える";
        case kTennisSchool: return std::string("入学者のレベル向上") + kCrLf + "副収入が得られる";
        case kGoddess: return std::string("？？？？？？") + kCrLf + "金の延棒が必要";
        default: return "";
    }
}

int NextTenantKind(int level, int kind) {
    const int last = LastBrowsable(level);
    return kind >= last || kind < kHospital ? kHospital : kind + 1;
}

int PrevTenantKind(int level, int kind) {
    const int last = LastBrowsable(level);
    return kind <= kHospital || kind > last ? last : kind - 1;
}

TenantView DescribeTenant(int kind) {
    return {TNames(kind), "費用　" + FormatMoney(TenantPrice(kind)), "効果：" + TenantEffect(kind)};
}

Verdict CanAttractTenant(const SaveData& s, int kind) {
    if (!IsTenantKind(kind)) return Greyed("誘致できるテナントではありません");
    if (HasTenant(s, kind)) return Refusal{std::string("もうすでに") + kCrLf + "テナントがあります", kCaption, 12};
    if (s.Wilds.TennantYuchi > 0) return Refusal{"誘致は年一回のみです", kCaption, 14};
    if (TenantPrice(kind) > s.Shikin) return Refusal{"お金が足りません。", "資金不足", 14};
    if (kind == kGoddess && s.Items[kGoldBar] == 0) return Refusal{"金の延棒が必要です。", "金の不足", 14};
    return std::nullopt;
}

int FreeTenantPlace(const SaveData& s) {
    for (int p = 0; p < kTenantPlaces; ++p)
        if (s.Wilds.Tenant[static_cast<size_t>(p)] == kNoTenant) return p;
    return kNoTenantPlace;
}

std::array<std::string, 4> TenantPlaceCaptions(const SaveData& s) {
    std::array<std::string, 4> captions;
    for (int p = 0; p < kTenantPlaces; ++p) captions[static_cast<size_t>(p)] = TNames(s.Wilds.Tenant[static_cast<size_t>(p)]);
    captions[kNoTenantPlace] = "やめる";
    return captions;
}

bool PressTenantPlace(Game& g, int index, int& BuiltPos) {
    if (index < 0 || index > kNoTenantPlace) return false;
    if (!g.AskYesNo("よろしいですか？", "確認", 14)) return false;
    BuiltPos = index;
    return true;
}

bool AttractTenant(Game& g, int kind, const ChooseTenantPlace& choosePlace) {
    if (Refused(g, CanAttractTenant(g.Saves, kind))) return false;
    int place = FreeTenantPlace(g.Saves);
    if (place == kNoTenantPlace) {
        g.ShowMessage(std::string("テナントが一杯です") + kCrLf + "取り壊すテナントを" + kCrLf + "選んでください", kCaption,
                      14);
        place = choosePlace ? choosePlace() : kNoTenantPlace;
        if (place < 0 || place >= kTenantPlaces) return false;
    }
    const std::string question = std::string("誘致します。") + kCrLf + "よろしいですか？" + kCrLf +
                                 "誘致は年一回しか" + kCrLf + "することができません";
    if (!g.AskYesNo(question, "購入の確認", 12)) return false;
    const int32_t price = TenantPrice(kind);
    g.Saves.Wilds.Tenant[static_cast<size_t>(place)] = static_cast<uint8_t>(kind);
    SpendMoney(g.Saves, price);
    g.Saves.Wilds.TennantYuchi = price;
    return true;
}

int WeeksHealedPerEvening(const SaveData& s) { return HasTenant(s, kHospital) ? 2 : 1; }

DrawBounds FatigueBounds(const SaveData& s) {
    return HasTenant(s, kConvenienceStore) ? DrawBounds{10, 3} : DrawBounds{15, 5};
}

}  // namespace rm
