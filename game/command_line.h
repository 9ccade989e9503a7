// What every program of the game answers the same way on its command line:
// --help (or -h) prints the usage and --version the version on standard
// output and ends the run with 0, before anything else is done (no window
// opens); an argument a program does not take is one line on standard error
// and exit 2.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rm {

constexpr int kCommandLineError = 2;

// What --help prints, in English and in Japanese, each ending in a newline;
// both list the same options (a test holds them together), and the manual
// pages are made from the English one.
struct ProgramText {
    std::string_view name;   // as typed: "rallymoor-sim"
    std::string_view usage;  // English
    std::string_view usageJapanese;
};

// The usage in the language of the user's locale: Japanese when LC_ALL,
// LC_MESSAGES or LANG (the first that is set) names Japanese, English for any
// other and for none (a terminal in the C locale may not show Japanese).
std::string_view UsageForLocale(const ProgramText& program);

// "rallymoor-sim 1.14"
std::string VersionLine(std::string_view program);

// The exit code when the arguments ask for the usage or the version, after
// printing it on out; nothing when they ask for neither.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string_view>& args, const ProgramText& program,
                                       std::ostream& out);

// "<name>: <why> (see <name> --help)" on err; returns kCommandLineError.
int CommandLineError(const ProgramText& program, std::string_view why, std::ostream& err);

}  // namespace rm
