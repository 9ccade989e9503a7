// The game's command line, in two calls around the application's start.
// AnswerCommandLine, first thing in main: --help and --version are answered
// without a display, and an argument that is not one of Qt's own options is
// refused (one line, exit 2) before any display is looked for; and until
// FinishCommandLine, a platform that cannot
// start (no display, or one that cannot be reached) ends the run with one
// line and exit 1 instead of Qt's abort. FinishCommandLine, once QApplication
// has taken its own options (-platform, -style, ...): whatever is left is an
// argument the game does not take (one line, exit 2); otherwise Qt's
// messages held during the start are let through.
#pragma once

#include <optional>

namespace rm::ui {

std::optional<int> AnswerCommandLine(int argc, char** argv);
std::optional<int> FinishCommandLine(int argc, char** argv);

// On a Wayland session, unless the player chose a platform: Wayland itself
// when Qt's plugin for it is installed, falling back to X through XWayland,
// else X alone. Qt left to itself warns on either (a plugin it cannot find;
// a GNOME session it declines). Before QApplication; true when it chose.
bool PreferWaylandThenX(int argc, char** argv);
// Clears the game's choice (not the player's) again once Qt has started, so that programs the game
// opens choose for themselves.
void ForgetPlatformChoice();

}  // namespace rm::ui
