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

}  // namespace rm::ui
