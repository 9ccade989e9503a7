#include "season/month_end.h"

#include "core/money.h"
#include "grounds/court_catalogue.h"
#include "players/team_queries.h"

namespace rm {

int16_t AgedLevel(int16_t level, int age) {
    int keep = 100;
    if (age > kSteepAgeingFrom)
        keep = 93;
    else if (age > kAgeingFrom)
        keep = 97;
    // Worked in whole numbers: level × keep / 100 rounded away from zero,
    // exactly what the real product would round to.
    const int scaled = level * keep;
    return static_cast<int16_t>(scaled >= 0 ? (scaled + 99) / 100 : -((-scaled + 99) / 100));
}

void AgeDecline(SaveData& s) {
    const int n = CountPlayers(s);
    for (int slot = 0; slot < n; ++slot) {
        const int age = PlayerAge(s, slot);
        TennisPlayer& p = s.Players[slot];
        for (int k = kFirstAbility; k <= kLastAbility; ++k) p.Point[k] = AgedLevel(p.Point[k], age);
    }
}

void MonthEnd(Game& g) {
    SaveData& s = g.Saves;
    AgeDecline(s);
    SpendMoney(s, MonthlyUpkeep(s));
    s.Lasts.LastM = s.Shikin;
}

}  // namespace rm
