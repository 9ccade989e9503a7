// The manager's office (ZimuWin): the club at a glance, built afresh from the
// record every time the window opens or a sponsor button is pressed. Its only
// change to the record is cancelling a sponsor in April. The plans of the
// coming weeks name matches, so they are built with the match codes
// (matches/week_plans.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/game.h"
#include "core/refusal.h"
#include "core/text.h"
#include "office/sponsor_catalogue.h"
#include "players/team_queries.h"

namespace rm {

constexpr Rgb kDeficitColour{255, 0, 0};
constexpr Rgb kBalanceColour{0, 0, 0};

// One of the two sponsor places, filled from sponsor 7 down.
struct SponsorPlace {
    int16_t sponsor = 0;  // the button's tag; 0 for a free place
    Text name;     // SNames(b)
    Text terms;    // Abouts(b), four lines
    Text button;   // Spon(b): "契約", "解約", "閲覧" or "永久"
    bool buttonEnabled = true;
};

struct OfficeReport {
    Text difficulty;      // "難易度　ふつう", beside the level
    Text level;           // Lvs
    Text levelCondition;  // Lvs1
    Text budget;          // Salas(4): next season's budget
    Text salaries;        // Salas(0): players and the hired coach
    Text upkeep;          // Salas(2): twelve months of the grounds
    Text tenant;          // Salas(3): spent on a tenant this season
    Text monthBalance;    // MS
    Rgb monthColour = kBalanceColour;
    Text seasonBalance;   // YS
    Rgb seasonColour = kBalanceColour;
    // Where the season is heading (ForecastSeasonEnd): the funds the season
    // end judges, the balance it will report, and a line on what must still
    // come in. A debt says so in words too, not in red alone.
    Text forecastFunds;
    Rgb forecastFundsColour = kBalanceColour;
    Text forecastBalance;
    Rgb forecastBalanceColour = kBalanceColour;
    Text forecastLine;
    Rgb forecastLineColour = kBalanceColour;
    std::array<SponsorPlace, kSponsorPlaces> places;
};
OfficeReport MakeOfficeReport(const SaveData& s, Difficulty d = Difficulty::Normal);

// Cancelling is for April and a signed sponsor; the hidden sponsor stays.
Verdict CanCancelSponsor(const SaveData& s, int n);
// Asks first; on yes the contract ends (no fee, no refund).
bool CancelSponsor(Game& g, int n);

// Spon(b) with its tag n: in April a signed sponsor is offered for
// cancelling; otherwise the answer is the sponsor the sponsor window opens at
// (1 from a free place). The window then rebuilds the report either way.
std::optional<int> PressSponsorPlace(Game& g, int n);

}  // namespace rm
