// The manager's office (ZimuWin): the club at a glance, built afresh from the
// record every time the window opens or a sponsor button is pressed. Its only
// change to the record is cancelling a sponsor in April. The plans of the
// coming weeks name matches, so they are built with the match codes
// (matches/week_plans.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/refusal.h"
#include "office/sponsor_catalogue.h"
#include "players/team_queries.h"

namespace rm {

constexpr Rgb kDeficitColour{255, 0, 0};
constexpr Rgb kBalanceColour{0, 0, 0};

// One of the two sponsor places, filled from sponsor 7 down.
struct SponsorPlace {
    int16_t sponsor = 0;  // the button's tag; 0 for a free place
    std::string name;     // SNames(b)
    std::string terms;    // Abouts(b), four lines
    std::string button;   // Spon(b): "契約", "解約", "閲覧" or "永久"
    bool buttonEnabled = true;
};

struct OfficeReport {
    std::string level;           // Lvs
    std::string levelCondition;  // Lvs1
    std::string budget;          // Salas(4): next season's budget
    std::string salaries;        // Salas(0): players and the hired coach
    std::string upkeep;          // Salas(2): twelve months of the grounds
    std::string tenant;          // Salas(3): spent on a tenant this season
    std::string monthBalance;    // MS
    Rgb monthColour = kBalanceColour;
    std::string seasonBalance;   // YS
    Rgb seasonColour = kBalanceColour;
    std::array<SponsorPlace, kSponsorPlaces> places;
};
OfficeReport MakeOfficeReport(const SaveData& s);

// Cancelling is for April and a signed sponsor; the hidden sponsor stays.
Verdict CanCancelSponsor(const SaveData& s, int n);
// Asks first; on yes the contract ends (no fee, no refund).
bool CancelSponsor(Game& g, int n);

// Spon(b) with its tag n: in April a signed sponsor is offered for
// cancelling; otherwise the answer is the sponsor the sponsor window opens at
// (1 from a free place). The window then rebuilds the report either way.
std::optional<int> PressSponsorPlace(Game& g, int n);

}  // namespace rm
