#include "game/command_line.h"

#include <algorithm>
#include <ostream>

#include "game/title_rules.h"

namespace rm {

std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + VersionText(kProgramVersion);
}

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string_view>& args, const ProgramText& program,
                                       std::ostream& out) {
    auto given = [&](std::string_view a) { return std::find(args.begin(), args.end(), a) != args.end(); };
    if (given("--help") || given("-h"))
        out << program.usage;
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
