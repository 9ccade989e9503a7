// rallymoor-save: look into a slot or settings file, write one from JSON, or
// check a slot for values the game never stores.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_lock.h"
#include "core/file_io.h"
#include "core/save_codec.h"
#include "core/save_files.h"
#include "game/command_line.h"
#include "game/save_check.h"
#include "tools/running_game.h"
#include "tools/save_json.h"

namespace {

// Exit statuses: kFindings comes only from check when it lists at least one finding, and kError
// comes from every failure reported through Error, including exceptions caught in main.
constexpr int kFindings = 1;
constexpr int kError = 2;

constexpr const char* kUsage =
    "Usage: rallymoor-save dump slot|settings FILE\n"
    "  or:  rallymoor-save pack [--force] slot|settings JSON FILE\n"
    "  or:  rallymoor-save check slot FILE\n"
    "  or:  rallymoor-save --help | --version\n"
    "Reads and writes the saved games and the settings of the Rallymoor tennis\n"
    "team management game as JSON, and checks a saved game.\n"
    "\n"
    "Commands:\n"
    "  dump slot|settings FILE         print the record in FILE as JSON\n"
    "  pack slot|settings JSON FILE    write the record JSON describes into FILE\n"
    "                                  (JSON may be - for standard input); refuses a\n"
    "                                  slot the game would refuse, and never writes\n"
    "                                  into the Data folder of a running game\n"
    "  check slot FILE                 list what breaks the game's rules in FILE\n"
    "\n"
    "Options:\n"
    "      --force      pack a slot even when the game would refuse it\n"
    "  -h, --help       print this help and exit\n"
    "      --version    print the version and exit\n";
constexpr const char* kUsageJapanese =
    "使い方: rallymoor-save dump slot|settings FILE\n"
    "または: rallymoor-save pack [--force] slot|settings JSON FILE\n"
    "または: rallymoor-save check slot FILE\n"
    "または: rallymoor-save --help | --version\n"
    "Rallymoor のセーブデータと設定を JSON で読み書きし、セーブデータを検査します。\n"
    "\n"
    "コマンド:\n"
    "  dump slot|settings FILE         FILE の記録を JSON で表示します\n"
    "  pack slot|settings JSON FILE    JSON の記録を FILE に書きます (JSON が - なら\n"
    "                                  標準入力)。ゲームが拒むスロットは書かず、\n"
    "                                  動いているゲームの Data フォルダには書きません\n"
    "  check slot FILE                 FILE のゲームの規則に合わない所を示します\n"
    "\n"
    "オプション:\n"
    "      --force      ゲームが拒むスロットでも書きます\n"
    "  -h, --help       この説明を表示して終了します\n"
    "      --version    バージョンを表示して終了します\n";
// kProgram is passed to both AnswerHelpOrVersion and CommandLineError, so help, version and
// argument errors all take the program name and usage texts from here.
constexpr rm::ProgramText kProgram{"rallymoor-save", kUsage, kUsageJapanese};

// The one line for arguments that name no command the tool has.
std::string ArgumentProblem(const std::vector<std::string_view>& args) {
    if (args.empty()) return "no command given";
    const std::string_view command = args[0];
    if (command == "dump") return "dump takes slot|settings and a FILE";
    if (command == "pack") return "pack takes [--force] slot|settings, a JSON file and a FILE";
    if (command == "check") return "check takes slot and a FILE";
    return "unknown command: " + std::string(command);
}

// One line on stderr, then the exit code for errors.
int Error(const std::string& message) {
    std::cerr << "rallymoor-save: " << message << "\n";
    return kError;
}

// A JSON file of the largest record, every diary cell listed, is about 1 MB.
constexpr size_t kLargestJson = size_t{64} << 20;

// On success only `bytes` is set, and on failure only `why`. Each read status gets its own
// message; a missing file is given the ENOENT text, and an unreadable one the error number that
// the read reported.
bool ReadWholeFile(const std::string& path, size_t limit, std::string& bytes, std::string& why) {
    rm::FileRead r = rm::ReadFileLimited(path, limit);
    switch (r.status) {
        case rm::FileReadStatus::kRead:
            bytes = std::move(r.bytes);
            return true;
        case rm::FileReadStatus::kMissing:
            why = "cannot read " + path + ": " + std::strerror(ENOENT);
            return false;
        case rm::FileReadStatus::kNotRegular:
            why = "cannot read " + path + ": not a regular file";
            return false;
        case rm::FileReadStatus::kTooLarge:
            why = "cannot read " + path + ": more than " + std::to_string(limit) + " bytes";
            return false;
        case rm::FileReadStatus::kUnreadable:
            why = "cannot read " + path + ": " + std::strerror(r.error);
            return false;
    }
    // Reached only for a status value outside the named cases, which is treated as a failure with
    // `why` left untouched.
    return false;
}

// Reads in 64 KiB chunks. The last read sets failbit when fewer bytes remain, so the gcount test
// keeps that final partial chunk.
bool ReadStandardInput(std::string& text, std::string& why) {
    char buf[65536];
    while (std::cin.read(buf, sizeof buf) || std::cin.gcount() > 0) {
        text.append(buf, static_cast<size_t>(std::cin.gcount()));
        // The size is tested after each append, so exactly kLargestJson bytes are accepted and
        // anything longer is refused within one chunk past the limit.
        if (text.size() > kLargestJson) {
            why = "standard input: more than " + std::to_string(kLargestJson) + " bytes";
            return false;
        }
    }
    // Reaching end of input also sets failbit; only badbit marks a real read error.
    if (std::cin.bad()) {
        why = "cannot read standard input";
        return false;
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& why) {
    if (const std::error_code ec = rm::WriteFileAtomically(path, bytes)) {
        why = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

// Any exception from decoding the record or turning it into JSON becomes one line prefixed by the
// file name, exit kError.
int Dump(bool slot, const std::string& file) {
    std::string bytes, why;
    if (!ReadWholeFile(file, rm::kLargestDataFile, bytes, why)) return Error(why);
    try {
        const rm::Json j = slot ? rm::SaveToJson(rm::DecodeSave(bytes)) : rm::SettingsToJson(rm::DecodeSettings(bytes));
        std::cout << rm::FormatJson(j);
    } catch (const std::exception& e) {
        return Error(file + ": " + e.what());
    }
    // The flush and the stream test turn a failed write to standard output, such as a full disk,
    // into kError instead of 0.
    std::cout.flush();
    return std::cout ? 0 : Error("cannot write to standard output");
}

// The blocking findings of the save check, in one line; empty when the game
// would play the record.
std::string RefusalReasons(const rm::SaveData& s) {
    // Only blocking findings are joined, with "; " between them: two of them, A and B, give "A;
    // B". Non-blocking findings leave the result empty.
    std::string reasons;
    for (const auto& f : rm::FindSaveProblems(s))
        if (f.blocksPlay) reasons += (reasons.empty() ? "" : "; ") + f.text;
    return reasons;
}

// Reading, parsing, converting, the refusal test and encoding all finish before the folder is
// claimed. Bad input therefore returns before FILE is touched.
int Pack(bool slot, const std::string& jsonFile, const std::string& file, bool force) {
    std::string text, why;
    if (jsonFile == "-" ? !ReadStandardInput(text, why) : !ReadWholeFile(jsonFile, kLargestJson, text, why))
        return Error(why);
    std::string bytes;
    try {
        const rm::Json j = rm::Json::parse(text);
        if (slot) {
            const rm::SaveData s = rm::SaveFromJson(j);
            // The reasons are worked out even with --force; the flag only skips the refusal.
            if (const std::string reasons = RefusalReasons(s); !force && !reasons.empty())
                return Error(jsonFile + ": the game refuses this slot (--force writes it all the same): " +
                             reasons);
            bytes = rm::EncodeSave(s);
        } else {
            bytes = rm::EncodeSettings(rm::SettingsFromJson(j));
        }
    } catch (const rm::JsonFieldError& e) {
        return Error(jsonFile + ": " + e.what());
    } catch (const rm::Json::exception& e) {
        // Syntax, and numbers no double can hold (1e400).
        return Error("bad JSON in " + jsonFile + ": " + e.what());
    } catch (const std::exception& e) {
        return Error(jsonFile + ": " + e.what());
    }
    // `held` keeps the folder locks until Pack returns, so the write happens while the folder is
    // claimed. Because of the short-circuit, the file is written only if the claim succeeded.
    std::vector<rm::DataFolderLock> held;
    if (!rm::tools::ClaimFolders({file}, held, why) || !WriteWholeFile(file, bytes, why)) return Error(why);
    return 0;
}

int Check(const std::string& file) {
    std::string bytes, why;
    if (!ReadWholeFile(file, rm::kLargestDataFile, bytes, why)) return Error(why);
    // A decoding exception is not caught here; main's handler turns it into one line with exit
    // kError.
    const rm::SaveData s = rm::DecodeSave(bytes);
    const auto findings = rm::FindSaveProblems(s);
    bool blocks = false;
    for (const auto& f : findings) {
        std::cout << f.text << "\n";
        blocks = blocks || f.blocksPlay;
    }
    // For example, a single finding prints "1 finding" and then tells whether any finding blocks
    // play.
    if (!findings.empty())
        std::cout << findings.size() << (findings.size() == 1 ? " finding" : " findings")
                  << (blocks ? "; the game refuses this slot\n" : "; none stops the game\n");
    // Any finding, even one that does not block play, gives kFindings.
    return findings.empty() ? 0 : kFindings;
}

// pack's --force, taken out of the arguments wherever it stands after the command.
bool TakeForce(std::vector<std::string>& args) {
    const auto before = args.size();
    if (args.size() > 1 && args[1] == "pack") std::erase(args, "--force");
    return args.size() != before;
}

}  // namespace

int main(int argc, char** argv) try {
    // `given` leaves out the program name and is used for help, version and ArgumentProblem.
    // `args` keeps the program name for matching the forms below.
    const std::vector<std::string_view> given(argv + 1, argv + argc);
    std::vector<std::string> args(argv, argv + argc);
    if (const std::optional<int> done = rm::AnswerHelpOrVersion(given, kProgram, std::cout)) return *done;
    const bool force = TakeForce(args);
    // The counts below include the program name: "rallymoor-save pack --force slot in.json
    // out.bin" has six entries, five once --force is taken out.
    argc = static_cast<int>(args.size());
    // A missing command or kind is an empty string, which matches no form and falls through to the
    // argument error.
    const std::string command = argc > 1 ? args[1] : "";
    const std::string kind = argc > 2 ? args[2] : "";
    const bool slot = kind == "slot";
    if (command == "dump" && argc == 4 && (slot || kind == "settings")) return Dump(slot, args[3]);
    if (command == "pack" && argc == 5 && (slot || kind == "settings")) return Pack(slot, args[3], args[4], force);
    if (command == "check" && argc == 4 && slot) return Check(args[3]);
    return rm::CommandLineError(kProgram, ArgumentProblem(given), std::cerr);
} catch (const std::exception& e) {
    // Whatever slipped past the commands' own messages still ends in one line.
    return Error(e.what());
}
