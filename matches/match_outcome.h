// What a decided match does to the season: wins and losses, prize money,
// competitions and practice levels opened, sponsors, the team level, the
// tournament's next round and the offer of permanent entry. All of it reads
// the code in today's schedule cell.
#pragma once

#include "core/game.h"

namespace rm {

void ApplyMatchWin(Game& g);
void ApplyMatchLoss(Game& g);
// Pays the prize of today's code and, after a good tournament result, offers
// permanent entry.
void PayPrize(Game& g);

// What follows a won match.
enum class NextRound {
    None,      // the match day is over (a practice match, a round next week, a final)
    SameDay,   // the next round is played straight away
};
NextRound AdvanceTournament(Game& g);

// Adds prize money to a total, stopping at the largest value a total can hold.
int32_t AddToPrizeTotal(int32_t total, int32_t prize);

}  // namespace rm
