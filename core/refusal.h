// Why a user action is not taken now. Every action X has a CanX that returns
// a refusal or nothing; the window asks it for the enabled state of X's
// button and X asks it before it changes anything, so the two cannot
// disagree and a refused action leaves the record as it was.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace rm {

struct Refusal {
    // Empty for a refusal that needs no words: the button is greyed and a
    // click that still reaches the action does nothing.
    std::string text;
    std::string caption;
    int fontSize = 12;

    bool operator==(const Refusal&) const = default;
};

// A refusal without words.
inline Refusal Silently() { return {}; }

// Tells the player why, when there is something to say.
inline void Tell(Game& g, const Refusal& r) {
    if (!r.text.empty()) g.ShowMessage(r.text, r.caption, r.fontSize);
}

}  // namespace rm
