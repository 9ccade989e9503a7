// One game in play: the saved record, the settings, the random source and the
// screen. Rules receive it instead of reaching for globals, so a test can hold
// two games side by side.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/difficulty.h"
#include "core/random.h"
#include "core/records.h"
#include "core/screen.h"
#include "core/season_row.h"

namespace rm {

class Game;
class SlotWriter;

// The work of the hours the clock reaches (the match day, building sites,
// the evening, the month and season ends). The clock could call it directly;
// it goes through these hooks so that a test can run the clock with any of it
// replaced (counted, put in order, a season end that finishes the game) and
// so that the season end carries the folder its results file goes to.
// ConnectRules (game/rules_wiring.cpp) connects them all, and MakeGame there
// is how the program, the tools and the benchmarks make a game, so none skips
// an evening; an empty hook does nothing.
struct GameHooks {
    using Hook = std::function<void(Game&)>;
    Hook MatchDayCheck;        // hour 9, when the week holds a match
    Hook AdvanceConstruction;  // hour 17
    Hook EveningProcessing;    // hour 22
    Hook MonthEnd;             // after every fourth week
    Hook YearEnd;              // after March week 4

    // Every hook under its name, so a test can see that none is left empty.
    template <class F> void ForEach(F&& f) const {
        f("MatchDayCheck", MatchDayCheck);
        f("AdvanceConstruction", AdvanceConstruction);
        f("EveningProcessing", EveningProcessing);
        f("MonthEnd", MonthEnd);
        f("YearEnd", YearEnd);
    }
};

class Game {
public:
    explicit Game(Screen& screen, uint64_t seed = Random::ClockSeed()) : rng(seed), screen_(&screen) {}

    SaveData Saves;
    SystemData SystemSaves;
    // Chosen when the game started; kept beside the slot, not in it.
    Difficulty difficulty = Difficulty::Normal;
    Random rng;
    // Per player slot: a level rose since the last evening report. Not saved.
    std::array<Flag, 21> Improved{};
    // The camp level that strengthened the last evening's practice, for its
    // report; 0 for none. Not saved: a loaded game tells it from its next evening.
    uint8_t CampOfReport = 0;
    GameHooks hooks;
    // Prize money paid in the season in play. The records' totals stop at the
    // largest 32-bit value; this goes on, so a season's prize can still be
    // told after they have stopped. Not saved: a loaded game starts it from
    // the records (StartSeasonPrize), and the season end starts it at 0.
    int64_t SeasonPrize = 0;
    // The finished seasons, for the history window and the simulator's table.
    SeasonHistory History;
    // The player has been told once in this run that the settings could not
    // be written; telling again at every close would only nag.
    bool SettingsFailureTold = false;
    // Where the slot is saved at every change of week; none in the tools, the
    // simulator and the tests that keep no slot.
    SlotWriter* slotWriter = nullptr;
    // A failed save of the week has been told, and no save has succeeded
    // since: the player hears of it once, not every week.
    bool WeekSaveFailureTold = false;

    int32_t RandomBetween(int32_t high, int32_t low) { return rng.RandomBetween(high, low); }
    bool RandomChance(double n) { return rng.RandomChance(n); }

    void ShowMessage(const Text& text, const Text& caption = {}, int fontSize = 12) {
        screen_->ShowMessage(text, caption, fontSize);
    }
    bool AskYesNo(const Text& text, const Text& caption = {}, int fontSize = 12) {
        return screen_->AskYesNo(text, caption, fontSize);
    }
    bool AskBeforeDestroying(const Text& text, const Text& caption = {}, int fontSize = 12) {
        return screen_->AskBeforeDestroying(text, caption, fontSize);
    }
    void ShowMessageUntilClosed(const Text& text, const Text& caption = {}, int fontSize = 12) {
        screen_->ShowMessageUntilClosed(text, caption, fontSize);
    }
    void OpenWindow(WindowId id) { screen_->OpenWindow(id); }

    Screen& screen() { return *screen_; }
    void SetScreen(Screen& s) { screen_ = &s; }

    void ResetSaves() {
        Saves = SaveData{};
        difficulty = Difficulty::Normal;
        Improved.fill(0);
        CampOfReport = 0;
        SeasonPrize = 0;
        History = {};
    }

private:
    Screen* screen_;
};

// Lines shown to the player are joined with CR LF.
inline constexpr const char* kCrLf = "\r\n";

}  // namespace rm
