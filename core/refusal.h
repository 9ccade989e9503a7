// Why an action is refused. Every action X has a CanX that returns the
// refusal or nothing; the window greys its button by asking CanX, and X asks
// it again before it changes anything, so the two can never disagree.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace rm {

struct Refusal {
    // Empty for a refusal the window shows only by greying the button.
    std::string text;
    std::string caption;
    int fontSize = 12;
};
using Refused = std::optional<Refusal>;

inline Refused QuietRefusal() { return Refusal{}; }

// Whether the button of an action stays pressable: a quiet refusal greys it,
// a refusal with something to say is said when the button is pressed.
inline bool Offered(const Refused& r) { return !r || !r->text.empty(); }

// Says the refusal, if it has anything to say. True when the action was refused.
inline bool Refuse(Game& g, const Refused& r) {
    if (!r) return false;
    if (!r->text.empty()) g.ShowMessage(r->text, r->caption, r->fontSize);
    return true;
}

}  // namespace rm
