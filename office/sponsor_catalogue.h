// The seven sponsors, what makes each available, what each demands every
// season, and the rules that set the three flags of Saves.Sponsors(n).
#pragma once

#include <cstdint>
#include <vector>
#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"

namespace rm {

constexpr int kSponsorCount = 7;     // numbers 1..7; element 0 is unused
constexpr int kHiddenSponsor = 7;    // arrives by beating the mystery team
constexpr int kBrowsableSponsors = 6;
constexpr int kSponsorPlaces = 2;     // contracts held at a time
// Sponsors are signed and cancelled in April only.
inline constexpr TextKey kSponsorAprilOnly = RM_TEXT("office", "スポンサー契約・変更は４月のみです");

Text SName(int n);
int32_t SSalaly(int n);    // yearly payment, 万円
int32_t SPenalty(int n);   // fine when the standing condition is missed
Text SJoken(int n);    // contract condition, for display
Text SZyoushu(int n);  // standing condition, for display

// Which sponsor a won match at this code makes available (ContactBasis), or
// whose standing condition it meets (ClearPromise); 0 for none.
int16_t SponsorOpenedBy(int code);
int16_t SponsorPromiseKeptBy(int code);

// Sponsor news of one won match, for the caller's messages.
struct SponsorWinNews {
    bool newlyAvailable = false;  // a sponsor's ContactBasis was false and is now set
    bool hiddenArrived = false;   // sponsor 7 replaced every other contract
};
// Sets the flags a won match at `code` earns. Idempotent: winning the same
// code again reports nothing new.
SponsorWinNews ApplySponsorWin(SaveData& s, int code);
// The same, with the congratulation messages a won match shows.
void AnnounceSponsorWin(Game& g, int code);

// Year end: what the contracted sponsors pay and what they fine.
struct SponsorAccount {
    int32_t Income = 0;
    int32_t Fines = 0;
    bool operator==(const SponsorAccount&) const = default;
};
SponsorAccount SponsorYearEndAccount(const SaveData& s);
// The standing conditions start afresh every season.
void ClearSponsorPromises(SaveData& s);

// The sponsor window (SelectSponWin) shows sponsors 1..6, one at a time.
struct SponsorPage {
    Text caption;
    Text name;      // SNames
    Text number;    // Numbers: "3/6"
    Text mark;      // Zumi
    Text joken;     // Zyoukenn
    Text salary;    // Keiyakukinn: "2000万円/年"
    Text zyoushu;   // Zyoushu
    Text penalty;   // Iyaku
    bool contractOffered = false;  // "契約"
};
SponsorPage MakeSponsorPage(const SaveData& s, int n);
// "次へ" and "前へ": they stop at the ends rather than wrap.
int NextSponsorNum(int n);
int PrevSponsorNum(int n);

Text SponsorMark(const SaveData& s, int n);  // "済", "可" or ""
std::vector<Text> SponsorMarks();            // every mark but none
Text SponsorWindowCaption(const SaveData& s, int n);
// "契約": greyed until the sponsor is available and while it is signed;
// outside April it says that contracts are made in April only. The office
// offers the window for signing only from a free place, so a third sponsor
// is refused here only as a guard.
Verdict CanContractSponsor(const SaveData& s, int n);
// Asks first; on yes the sponsor is signed and the window closes (true).
bool ContractSponsor(Game& g, int n);

}  // namespace rm
