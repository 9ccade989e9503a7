#include "office/sponsor_catalogue.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/money.h"

namespace rm {

namespace {

struct SponsorRow {
    const char* name;
    int32_t salary;
    int32_t penalty;
    const char* joken;
    const char* zyoushu;
};

constexpr SponsorRow kSponsors[kSponsorCount + 1] = {
    {"", 0, 0, "", ""},
    {"東京電器", 2000, 0, "地区大会ベスト４", "なし"},
    {"山岡自動車", 3000, 0, "関東大会ベスト４", "なし"},
    {"旭川ビール", 5000, 0, "関東大会優勝", "なし"},
    {"萩野スポーツ", 10000, 1000, "全国大会ベスト４", "地区大会ベスト４"},
    {"今井食品", 30000, 5000, "全国大会優勝", "関東大会ベスト４"},
    {"ヴェクソ工房", 50000, 10000, "世界大会ベスト４", "全国大会ベスト４"},
    {"ゼルカノーレ", 2000000, 0, "？？？", "なし"},
};

const SponsorRow& Row(int n) {
    return kSponsors[(n >= 1 && n <= kSponsorCount) ? static_cast<size_t>(n) : 0];
}

bool IsSponsor(int n) { return n >= 1 && n <= kSponsorCount; }

}  // namespace

std::string SName(int n) { return Row(n).name; }
int32_t SSalaly(int n) { return Row(n).salary; }
int32_t SPenalty(int n) { return Row(n).penalty; }
std::string SJoken(int n) { return Row(n).joken; }
std::string SZyoushu(int n) { return Row(n).zyoushu; }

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
        if (!sp.ContactBasis) {
            sp.ContactBasis = kTrue;
            news.newlyAvailable = true;
        }
    }
    if (const int n = SponsorPromiseKeptBy(code); n != 0) {
        SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
        if (sp.Agreed) sp.ClearPromise = kTrue;
    }
    return news;
}

void AnnounceSponsorWin(Game& g, int code) {
    const SponsorWinNews news = ApplySponsorWin(g.Saves, code);
    if (news.hiddenArrived) g.ShowMessage("スポンサーにゼルカノーレがつきました", "おめでとうございます！", 12);
    if (news.newlyAvailable) g.ShowMessage("契約できるスポンサーが増えました！", "おめでとうございます！", 12);
}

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
    for (int n = 1; n <= kSponsorCount; ++n) s.Sponsors[static_cast<size_t>(n)].ClearPromise = kFalse;
}

Verdict CanContractSponsor(const SaveData& s, int n) {
    if (!IsSponsor(n)) return Greyed("スポンサーがいません");
    const SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
    if (!sp.ContactBasis) return Greyed("契約条件を満たしていません");
    if (sp.Agreed) return Greyed("契約済みです");
    if (MonthOf(CurrentDate(s)) != 4) return Refusal{kSponsorAprilOnly, "", 12};
    int signed_ = 0;
    for (int k = 1; k <= kSponsorCount; ++k) signed_ += s.Sponsors[static_cast<size_t>(k)].Agreed != 0;
    if (signed_ >= kSponsorPlaces) return Greyed("スポンサーは2社までです");
    return std::nullopt;
}

std::string SponsorMark(const SaveData& s, int n) {
    if (!IsSponsor(n)) return "";
    const SponsorData& sp = s.Sponsors[static_cast<size_t>(n)];
    if (sp.Agreed) return "済";
    if (sp.ContactBasis) return "可";
    return "";
}

std::string SponsorWindowCaption(const SaveData& s, int n) {
    const bool met = IsSponsor(n) && s.Sponsors[static_cast<size_t>(n)].ContactBasis;
    return met ? "スポンサー選択-契約条件を満たしています" : "スポンサー選択-契約条件を満たしていません";
}

bool ContractSponsor(Game& g, int n) {
    if (Refused(g, CanContractSponsor(g.Saves, n))) return false;
    if (!g.AskYesNo(SName(n) + kCrLf + "と契約します。" + kCrLf + "よろしいですか？", "", 14)) return false;
    g.Saves.Sponsors[static_cast<size_t>(n)].Agreed = kTrue;
    return true;
}

SponsorPage MakeSponsorPage(const SaveData& s, int n) {
    SponsorPage p;
    p.caption = SponsorWindowCaption(s, n);
    p.name = SName(n);
    p.number = std::to_string(n) + "/" + std::to_string(kBrowsableSponsors);
    p.mark = SponsorMark(s, n);
    p.joken = SJoken(n);
    p.salary = FormatMoney(SSalaly(n)) + "/年";
    p.zyoushu = SZyoushu(n);
    p.penalty = FormatMoney(SPenalty(n));
    p.contractOffered = Offered(CanContractSponsor(s, n));
    return p;
}

int NextSponsorNum(int n) { return n < kBrowsableSponsors ? std::max(n + 1, 1) : kBrowsableSponsors; }

int PrevSponsorNum(int n) { return n > 1 ? std::min(n - 1, kBrowsableSponsors) : 1; }

}  // namespace rm
