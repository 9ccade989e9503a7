// The only door from the rules to the screen. The Qt layer implements it;
// tests and tools script it.
#pragma once

#include "core/sound_cue.h"
#include "core/text.h"

namespace rm {

// Modal windows that rules (and the frame's menus) open through the screen.
// Names are the windows' own; the window table (shell/window_catalogue.cpp)
// has a row for each that exists so far.
enum class WindowId {
    PracMenuWin,         // practice settings
    PracMenuWinNoClose,  // the same, left only by confirming (end of a new game)
    ElectCoach,          // hiring and dismissing coaches
    HuriwakeWin,         // spending coach points
    GameSetWin,          // tournament entry
    ItemsWin,            // item shop
    SetWIn,              // match speed
    ZimuWin,             // manager's office
    PlayerSetWin,        // player list
    WholeTochiWin,       // land overview
    TochiWin,            // land management
    BoughtTochiWin,      // choosing a building for a plot
    BoughtTochiWinNoClose,  // the same after a purchase, left only by building
    SeibiWin,            // court repair
    TennantBuilt,        // tenants
    Versions,            // about box
    IraiWin,             // scout request
    SkautWIn,            // scout result
    kaikoWin,            // dismissal list of the contract renewal and the scout result
    SelectSponWin,       // sponsors
    GasyuElectWin,       // training camp choice
    ChRyugaku,           // study abroad
    RegurarSetWin,       // line-up
    MatchDay,            // pre-match screen, line-up and match window in turn
    SeasonHistory,       // the finished seasons, as a chart and a table
};

class Screen {
public:
    virtual ~Screen() = default;
    // The texts are rendered in the screen's language where they are shown.
    virtual void ShowMessage(const Text& text, const Text& caption, int fontSize) = 0;
    virtual bool AskYesNo(const Text& text, const Text& caption, int fontSize) = 0;
    // A question whose yes erases what the player made (a slot, the team, a
    // player): Enter must not be the key that does it, so no is the default.
    virtual bool AskBeforeDestroying(const Text& text, const Text& caption, int fontSize) {
        return AskYesNo(text, caption, fontSize);
    }
    // A message that stays until the player closes it: what a newcomer reads
    // at leisure, where the others close by themselves.
    virtual void ShowMessageUntilClosed(const Text& text, const Text& caption, int fontSize) {
        ShowMessage(text, caption, fontSize);
    }
    // Opens a modal window and returns when it has closed.
    virtual void OpenWindow(WindowId) {}
    // Whether that window exists in this build of the game.
    virtual bool HasWindow(WindowId) const { return false; }
    // A sound of the game outside a match (a match plays its own through its view).
    virtual void PlaySound(SoundCue) {}
};

// Says nothing and answers yes: for tools and headless runs.
class SilentScreen : public Screen {
public:
    void ShowMessage(const Text&, const Text&, int) override {}
    bool AskYesNo(const Text&, const Text&, int) override { return true; }
};

}  // namespace rm
