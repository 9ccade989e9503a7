/*
 * Handles the arguments every program of the game treats alike. AnswerHelpOrVersion checks for
 * help before version, so giving both prints only the usage, and it picks the usage's language
 * through UsageForLocale. When neither is asked for it returns nothing, and the caller goes on or
 * reports a bad argument through CommandLineError.
 */
#include "game/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "game/title_rules.h"

namespace rm {

std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + VersionText(kProgramVersion);
}

std::string_view UsageForLocale(const ProgramText& program) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // Only the first set variable decides: LANG=ja_JP.UTF-8 gives "ja" and the Japanese usage,
        // but LC_ALL=C ahead of it gives English.
        return std::string_view(value).substr(0, 2) == "ja" ? program.usageJapanese : program.usage;
    }
    return program.usage;
}

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string_view>& args, const ProgramText& program,
                                       std::ostream& out) {
    auto given = [&](std::string_view a) { return std::find(args.begin(), args.end(), a) != args.end(); };
    if (given("--help") || given("-h"))
        out << UsageForLocale(program);
    else if (given("--version"))
        out << VersionLine(program.name) << "\n";
    else
        return std::nullopt;
    out.flush();
    // A closed or full standard output is an error, not a silent success.
    return out ? 0 : 1;
}

int CommandLineError(const ProgramText& program, std::string_view why, std::ostream& err) {
    err << program.name << ": " << why << " (see " << program.name << " --help)\n";
    return kCommandLineError;
}

}  // namespace rm
