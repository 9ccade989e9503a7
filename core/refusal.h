// The answer of a CanX check: nothing when the action may go ahead, else why
// not. The button asks the same check to grey itself, and X asks it before it
// changes anything, so the two never disagree.
#pragma once

#include <optional>
#include <utility>

#include "core/game.h"
#include "core/text.h"

namespace rm {

struct Refusal {
    Text text;     // what the player is told, or why the button is grey
    Text caption;
    int fontSize = 12;
    bool said = true;     // false: the button is simply greyed and nothing is shown
    bool operator==(const Refusal&) const = default;
};

using Verdict = std::optional<Refusal>;

// A refusal that only greys a button: the window never offers the action.
inline Refusal Greyed(Text reason) { return {std::move(reason), {}, 0, false}; }

// Whether the action's button stays pressable: a greyed refusal disables it,
// one that is said is said when the button is pressed.
inline bool Offered(const Verdict& v) { return !v || v->said; }

// Tells the player why (when the refusal is one that is said) and answers
// whether the action was refused.
inline bool Refused(Game& g, const Verdict& v) {
    if (!v) return false;
    if (v->said) g.ShowMessage(v->text, v->caption, v->fontSize);
    return true;
}

}  // namespace rm
