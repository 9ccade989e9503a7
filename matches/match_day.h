// A match day: the pre-match screen, the line-up and the match, once for each
// round played that day. The windows are one way to show it; a game without a
// display plays the same rounds through the same rules.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "matches/match_state.h"

namespace rm {

constexpr int16_t kHourAfterMatch = 16;  // the clock goes on from here

// Today's cell holds a code a match is played at (not 0, 99 or a champion's marker).
bool IsMatchDay(const SaveData& s);

// The stages of one round, as the match-day windows or a headless run show them.
class MatchDayStages {
public:
    virtual ~MatchDayStages() = default;
    virtual void ShowBeforeGame(Game&) {}
    // Returns with the line-up complete.
    virtual void ChooseLineUp(Game& g) = 0;
    // Starts the match day on m and plays it until the engine has closed it.
    virtual void PlayMatch(Game& g, MatchState& m) = 0;
};

// Plays today's rounds: the stages again for each next round played the same day.
void RunMatchDay(Game& g, MatchDayStages& stages);

// The match window's closing, also when its close box is refused: the speed
// chosen in it is kept and the day goes on from hour 16.
void LeaveMatchWindow(Game& g, int16_t matchSpeed);
// The match window asks to close, by its close box or because the engine has
// closed the match: it leaves as above either way, and may go only once the
// match is closed.
bool MatchWindowMayClose(Game& g, const MatchState& m, int16_t matchSpeed);

// A whole match with no window, tick by tick. Returns the ticks it took.
int32_t PlayMatchHeadless(Game& g, MatchState& m);
// Today's rounds with no window.
void PlayMatchDayHeadless(Game& g);

// Hour 9: the match-day windows when the screen has them, else the same
// rounds played headlessly.
void MatchDayCheck(Game& g);

}  // namespace rm
