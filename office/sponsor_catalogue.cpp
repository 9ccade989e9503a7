/*
 * Holds the seven sponsors' fixed terms in a table indexed by sponsor number, and the rules that
 * move each sponsor's ContactBasis, Agreed and ClearPromise flags in SaveData. A won match's code
 * goes through ApplySponsorWin, which sets ContactBasis through SponsorOpenedBy and ClearPromise
 * through SponsorPromiseKeptBy, or, at kMysteryMatch, hands every contract to the hidden sponsor.
 * At year end SponsorYearEndAccount turns the Agreed and ClearPromise flags into income and fines,
 * and ClearSponsorPromises then resets the promises for the next season. CanContractSponsor is the
 * single gate both for ContractSponsor and for the contract button on the page that
 * MakeSponsorPage builds.
 */
#include "office/sponsor_catalogue.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/money.h"

namespace rm {

namespace {

// One sponsor's fixed terms; joken and zyoushu are the display texts that SJoken and SZyoushu
// return.
struct SponsorRow {
    TextKey name;
    int32_t salary;
    int32_t penalty;
    TextKey joken;
    TextKey zyoushu;
};

// Indexed by sponsor number. Row 0 is a blank row with zero salary and penalty, and Row falls back
// to it for any number outside 1..kSponsorCount.
constexpr SponsorRow kSponsors[kSponsorCount + 1] = {
    {{}, 0, 0, {}, {}},
    {RM_TEXT("office", "東京電器"), 2000, 0, RM_TEXT("office", "地区大会ベスト４"), RM_TEXT("office", "なし")},
    {RM_TEXT("office", "山岡自動車"), 3000, 0, RM_TEXT("office", "関東大会ベスト４"), RM_TEXT("office", "なし")},
    {RM_TEXT("office", "旭川ビール"), 5000, 0, RM_TEXT("office", "関東大会優勝"), RM_TEXT("office", "なし")},
    {RM_TEXT("office", "萩野スポーツ"), 10000, 1000, RM_TEXT("office", "全国大会ベスト４"), RM_TEXT("office", "地区大会ベスト４")},
    {RM_TEXT("office", "今井食品"), 30000, 5000, RM_TEXT("office", "全国大会優勝"), RM_TEXT("office", "関東大会ベスト４")},
    {RM_TEXT("office", "ヴェクソ工房"), 50000, 10000, RM_TEXT("office", "世界大会ベスト４"), RM_TEXT("office", "全国大会ベスト４")},
    {RM_TEXT("office", "ゼルカノーレ"), 2000000, 0, RM_TEXT("office", "？？？"), RM_TEXT("office", "なし")},
};

const SponsorRow& Row(int n) {
    // Any number outside 1..kSponsorCount reads row 0, so Row(8) and Row(-1) both return the blank
    // row instead of reading past the array.
    return kSponsors[(n >= 1 && n <= kSponsorCount) ? static_cast<size_t>(n) : 0];
}

bool IsSponsor(int n) { return n >= 1 && n <= kSponsorCount; }

}  // namespace

// Each accessor reads through Row, so an out-of-range number gives row 0's values, for example
// zero from SSalaly and SPenalty.
Text SName(int n) { return Row(n).name; }
int32_t SSalaly(int n) { return Row(n).salary; }
int32_t SPenalty(int n) { return Row(n).penalty; }
Text SJoken(int n) { return Row(n).joken; }
Text SZyoushu(int n) { return Row(n).zyoushu; }

// Two codes, 11 and 16, both open sponsor 1, and any unlisted code gives 0. Code 24 opens sponsor
// 3 but keeps no promise in SponsorPromiseKeptBy.
int16_t SponsorOpenedBy(int code) {
    switch (code) {
        case 11: case 16: return 1;
        case 22: return 2;
        case 24: return 3;
        case 32: return 4;
        case 34: return 5;
        case 43: return 6;
        case 45: return 7;
        default: return 0;
    }
}

// A code can serve both tables in one win. For example, 32 opens sponsor 4 in SponsorOpenedBy and
// keeps sponsor 6's promise here, while 42 keeps sponsor 7's promise and opens no sponsor.
int16_t SponsorPromiseKeptBy(int code) {
    switch (code) {
        case 11: case 16: return 4;
        case 22: return 5;
        case 32: return 6;
        case 42: return 7;
        default: return 0;
    }
}

SponsorWinNews ApplySponsorWin(SaveData& s, int code) {
    SponsorWinNews news;
    // The mystery match takes its own path and returns early. Its first win unsigns sponsors 1..6
    // and signs sponsor 7, with no place-limit check. Once sponsor 7 is agreed, later wins change
    // nothing and report nothing.
    if (code == kMysteryMatch) {
        if (!s.Sponsors[kHiddenSponsor].Agreed) {
            for (int n = 1; n < kHiddenSponsor; ++n) s.Sponsors[static_cast<size_t>(n)].Agreed = kFalse;
            s.Sponsors[kHiddenSponsor].Agreed = kTrue;
            news.hiddenArrived = true;
        }
        return news;
    }
    if (const int n = SponsorOpenedBy(code); n != 0) {
        SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
        // The win is reported only when ContactBasis flips from false, so winning the same code
        // again stays quiet.
        if (!sp.ContactBasis) {
            sp.ContactBasis = kTrue;
            news.newlyAvailable = true;
        }
    }
    if (const int n = SponsorPromiseKeptBy(code); n != 0) {
        SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
        // A promise counts only for a signed sponsor. Winning the code while the sponsor is
        // unsigned leaves ClearPromise as it was.
        if (sp.Agreed) sp.ClearPromise = kTrue;
    }
    return news;
}

void AnnounceSponsorWin(Game& g, int code) {
    // The mystery path returns before ContactBasis is looked at, so at most one of the two
    // messages below can show for one win.
    const SponsorWinNews news = ApplySponsorWin(g.Saves, code);
    const Text congratulations = RM_TEXT("office", "おめでとうございます！");
    if (news.hiddenArrived) g.ShowMessage(RM_TEXT("office", "スポンサーにゼルカノーレがつきました"), congratulations, 12);
    if (news.newlyAvailable) g.ShowMessage(RM_TEXT("office", "契約できるスポンサーが増えました！"), congratulations, 12);
}

// Each signed sponsor either pays its salary or charges its penalty, never both. It pays when its
// promise was kept or when its penalty is zero. For example, with sponsors 1 and 4 signed and 4's
// promise not kept, the result is Income 2000 and Fines 1000.
SponsorAccount SponsorYearEndAccount(const SaveData& s) {
    SponsorAccount a;
    for (int n = 1; n <= kSponsorCount; ++n) {
        const SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
        if (!sp.Agreed) continue;
        if (sp.ClearPromise || SPenalty(n) == 0)
            a.Income += SSalaly(n);
        else
            a.Fines += SPenalty(n);
    }
    return a;
}

void ClearSponsorPromises(SaveData& s) {
    // Resets all seven sponsors, signed or not. Run this after SponsorYearEndAccount, which reads
    // these flags; clearing first would turn every kept promise into a fine.
    for (int n = 1; n <= kSponsorCount; ++n) s.Sponsors[static_cast<size_t>(n)].ClearPromise = kFalse;
}

// The checks run in a fixed order and the first failure decides the result: unknown number, not
// yet available, already signed, not April, then the place limit. Only the April check returns a
// Refusal carrying kSponsorAprilOnly. A nullopt result means signing is allowed.
Verdict CanContractSponsor(const SaveData& s, int n) {
    if (!IsSponsor(n)) return Greyed(RM_TEXT("office", "スポンサーがいません"));
    const SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
    if (!sp.ContactBasis) return Greyed(RM_TEXT("office", "契約条件を満たしていません"));
    if (sp.Agreed) return Greyed(RM_TEXT("office", "契約済みです"));
    if (MonthOf(CurrentDate(s)) != 4) return Refusal{kSponsorAprilOnly, {}, 12};
    int signed_ = 0;
    // Counts agreed sponsors among all seven, the hidden sponsor included.
    for (int k = 1; k <= kSponsorCount; ++k) signed_ += s.Sponsors[static_cast<size_t>(k)].Agreed != 0;
    if (signed_ >= kSponsorPlaces) return Greyed(RM_TEXT("office", "スポンサーは2社までです"));
    return std::nullopt;
}

namespace {
constexpr TextKey kSignedMark = RM_TEXT("office", "済");
constexpr TextKey kOpenMark = RM_TEXT("office", "可");
}  // namespace

Text SponsorMark(const SaveData& s, int n) {
    if (!IsSponsor(n)) return {};
    const SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
    if (sp.Agreed) return kSignedMark;
    if (sp.ContactBasis) return kOpenMark;
    return {};
}

std::vector<Text> SponsorMarks() { return {kSignedMark, kOpenMark}; }

Text SponsorWindowCaption(const SaveData& s, int n) {
    // The caption reflects ContactBasis only, so an already signed sponsor still reads as meeting
    // its conditions.
    const bool met = IsSponsor(n) && s.Sponsors[static_cast<size_t>(n)].ContactBasis;
    return met ? RM_TEXT("office", "スポンサー選択-契約条件を満たしています")
               : RM_TEXT("office", "スポンサー選択-契約条件を満たしていません");
}

bool ContractSponsor(Game& g, int n) {
    // Refused stops the call before any question is asked. Only a yes answer sets Agreed, so true
    // means the sponsor is now signed.
    if (Refused(g, CanContractSponsor(g.Saves, n))) return false;
    if (!g.AskYesNo(Text(RM_TEXT("office", "%1\r\nと契約します。\r\nよろしいですか？"), SName(n)), {}, 14)) return false;
    g.Saves.Sponsors[static_cast<size_t>(n)].Agreed = kTrue;
    return true;
}

SponsorPage MakeSponsorPage(const SaveData& s, int n) {
    SponsorPage p;
    p.caption = SponsorWindowCaption(s, n);
    p.name = SName(n);
    // Shows the number out of kBrowsableSponsors, for example "3/6" for sponsor 3.
    p.number = Text::Verbatim(std::to_string(n) + "/" + std::to_string(kBrowsableSponsors));
    p.mark = SponsorMark(s, n);
    p.joken = SJoken(n);
    p.salary = Text(RM_TEXT("office", "%1/年"), Money{SSalaly(n)});
    p.zyoushu = SZyoushu(n);
    p.penalty = Text::Value(Money{SPenalty(n)});
    // Uses the same verdict that ContractSponsor checks, so the button is offered exactly when
    // signing would pass the gate.
    p.contractOffered = Offered(CanContractSponsor(s, n));
    return p;
}

// Stops at kBrowsableSponsors instead of wrapping, so stepping never reaches sponsor 7. A number
// below 1 jumps to 1 (0 or -5 both give 1), and 7 gives 6.
int NextSponsorNum(int n) { return n < kBrowsableSponsors ? std::max(n + 1, 1) : kBrowsableSponsors; }

// At 1 or below it stays at 1, and a number above 6 lands on 6 (9 gives 6).
int PrevSponsorNum(int n) { return n > 1 ? std::min(n - 1, kBrowsableSponsors) : 1; }

}  // namespace rm
