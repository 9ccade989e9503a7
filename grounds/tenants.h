// The three tenant places: what each kind costs and brings, browsing the
// kinds the club's level allows, attracting one a year, and the advantages
// the evening asks for.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

// What the tennis school brings in at every season end, 万円.
constexpr int32_t kSchoolIncome = 5000;

// No place chosen in the position chooser ("やめる", Escape).
constexpr int kNoTenantPlace = kTenantPlaces;

int32_t TenantPrice(int kind);       // 万円; 0 for no kind
Text TenantEffect(int kind);  // the effect line(s) of the tenant window

// Browsing: kinds 1 to Level + 1, wrapping at both ends.
int NextTenantKind(int level, int kind);
int PrevTenantKind(int level, int kind);

// The tenant window's labels for the kind shown.
struct TenantView {
    Text IName;  // "病院"
    Text Gaku;   // "費用　1億0000万円"
    Text Come;   // "効果：怪我の直りが早くなる"
};
TenantView DescribeTenant(int kind);

// "誘致", checked in this order: the kind already stands, the year's
// attraction is used, the funds fall short, the goddess lacks the gold bar.
Verdict CanAttractTenant(const SaveData& s, int kind);
// The lowest free place, or kNoTenantPlace when all three are taken.
int FreeTenantPlace(const SaveData& s);

// The position chooser: the tenants at the three places and "やめる".
std::array<Text, 4> TenantPlaceCaptions(const SaveData& s);
// A press on chooser button `index` asks for confirmation; on yes the chooser
// closes with that index (kNoTenantPlace for "やめる"). True when it closes.
bool PressTenantPlace(Game& g, int index, int& BuiltPos);

// Shows the position chooser modally and answers the place chosen, or
// kNoTenantPlace.
using ChooseTenantPlace = std::function<int()>;

// Checks, finds a place (asking through choosePlace when all are taken),
// confirms, then settles the tenant and pays. True when the tenant window
// closes.
bool AttractTenant(Game& g, int kind, const ChooseTenantPlace& choosePlace);

// What the hospital and the convenience store change in the evening.
int WeeksHealedPerEvening(const SaveData& s);
struct DrawBounds {
    int32_t high, low;
};
DrawBounds FatigueBounds(const SaveData& s);

}  // namespace rm
