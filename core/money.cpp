#include "core/money.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace rm {

void AddMoney(SaveData& s, int32_t amount) {
    int64_t sum = static_cast<int64_t>(s.Shikin) + amount;
    s.Shikin = sum <= kMoneyCap ? MoneyInRange(sum) : kMoneyCap;
}

void SpendMoney(SaveData& s, int32_t amount) {
    s.Shikin = MoneyInRange(static_cast<int64_t>(s.Shikin) - amount);
}

int32_t MoneyInRange(int64_t amount) {
    if (amount > INT32_MAX) return INT32_MAX;
    if (amount < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(amount);
}

std::string FormatMoney(int32_t x) {
    if (x == 0) return "0円";
    int64_t a = std::llabs(static_cast<int64_t>(x));
    if (a > kMoneyCap) return "10兆0000億円";
    std::string sign = x < 0 ? "-" : "";
    char buf[64];
    if (a < 10000) {
        std::snprintf(buf, sizeof buf, "%lld万円", static_cast<long long>(a));
    } else if (a < 100000000) {
        std::snprintf(buf, sizeof buf, "%lld億%04lld万円", static_cast<long long>(a / 10000),
                      static_cast<long long>(a % 10000));
    } else {
        // Rounded towards minus infinity, so a debt rounds away from zero.
        int64_t y = x >= 0 ? x / 10000 : -((-static_cast<int64_t>(x) + 9999) / 10000);
        int64_t ay = std::llabs(y);
        std::snprintf(buf, sizeof buf, "%lld兆%04lld億円", static_cast<long long>(ay / 10000),
                      static_cast<long long>(ay % 10000));
    }
    return sign + buf;
}

}  // namespace rm

namespace rm {

namespace {

// `units` of which `perWhole` (a power of ten) make one, written with the
// whole part in groups of three and the fraction without trailing zeros.
std::string Decimal(int64_t units, int64_t perWhole) {
    std::string whole = std::to_string(units / perWhole);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
    std::string fraction = std::to_string(units % perWhole + perWhole).substr(1);  // leading zeros kept
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

std::string EnglishMoney(int32_t x) {
    if (x == 0) return "¥0";
    const int64_t a = std::llabs(static_cast<int64_t>(x));
    if (a > kMoneyCap) return "¥10T";
    const std::string sign = x < 0 ? "-" : "";
    // 1万円 is a hundredth of a million yen.
    if (a < 100000000) return sign + "¥" + Decimal(a, 100) + "M";
    // From a trillion on the Japanese counts whole 億, rounded as it rounds.
    const int64_t y = x >= 0 ? x / 10000 : -((-static_cast<int64_t>(x) + 9999) / 10000);
    return sign + "¥" + Decimal(std::llabs(y), 10000) + "T";
}

std::string RoundMoney(int32_t x) {
    std::string text = FormatMoney(x);
    for (const char* zeros : {"0000万", "0000億"}) {
        const size_t at = text.find(zeros);
        if (at != std::string::npos) text.erase(at, std::string(zeros).size());
    }
    return text;
}

std::string EnglishMillions(int32_t x) {
    if (x == 0) return "¥0";
    const int64_t a = std::llabs(static_cast<int64_t>(x));
    // Past the cap, as the Japanese shows it: the cap.
    if (a > kMoneyCap) return "¥10,000,000M";
    std::string text = x < 0 ? "-¥" : "¥";
    text += Decimal(a, 100);
    text += "M";
    return text;
}

}  // namespace rm
