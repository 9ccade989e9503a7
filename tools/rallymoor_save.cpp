// rallymoor-save: look into a slot or settings file, write one from JSON, or
// check a slot for values the game never stores.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/save_codec.h"
#include "game/save_check.h"
#include "tools/save_json.h"

namespace {

constexpr int kFindings = 1;
constexpr int kError = 2;

constexpr const char* kUsage =
    "usage: rallymoor-save dump slot|settings FILE\n"
    "       rallymoor-save pack slot|settings JSON FILE\n"
    "       rallymoor-save check slot FILE\n"
    "JSON may be - for standard input.\n";

// One line on stderr, then the exit code for errors.
int Error(const std::string& message) {
    std::cerr << "rallymoor-save: " << message << "\n";
    return kError;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        why = "cannot read " + path + ": it is a directory";
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) why = "cannot read " + path;
    return !failed;
}

// Never leaves a half-written FILE: the bytes go to a temporary file beside it
// that replaces FILE by rename.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& why) {
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; give it the mode a new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t w = ::write(fd, p, left);
        if (w < 0) ok = false;
        else {
            p += w;
            left -= static_cast<size_t>(w);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    const int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = "cannot write " + path + ": " + std::strerror(ok ? errno : saved);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

int Dump(bool slot, const std::string& file) {
    std::string bytes, why;
    if (!ReadWholeFile(file, bytes, why)) return Error(why);
    try {
        const rm::Json j = slot ? rm::SaveToJson(rm::DecodeSave(bytes)) : rm::SettingsToJson(rm::DecodeSettings(bytes));
        std::cout << rm::FormatJson(j);
    } catch (const std::exception& e) {
        return Error(file + ": " + e.what());
    }
    std::cout.flush();
    return std::cout ? 0 : Error("cannot write to standard output");
}

int Pack(bool slot, const std::string& jsonFile, const std::string& file) {
    std::string text, why;
    if (jsonFile == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else if (!ReadWholeFile(jsonFile, text, why)) {
        return Error(why);
    }
    std::string bytes;
    try {
        const rm::Json j = rm::Json::parse(text);
        bytes = slot ? rm::EncodeSave(rm::SaveFromJson(j)) : rm::EncodeSettings(rm::SettingsFromJson(j));
    } catch (const rm::Json::parse_error& e) {
        return Error("bad JSON in " + jsonFile + ": " + e.what());
    } catch (const rm::JsonFieldError& e) {
        return Error(jsonFile + ": " + e.what());
    }
    if (!WriteWholeFile(file, bytes, why)) return Error(why);
    return 0;
}

int Check(const std::string& file) {
    std::string bytes, why;
    if (!ReadWholeFile(file, bytes, why)) return Error(why);
    const rm::SaveData s = rm::DecodeSave(bytes);
    const auto findings = rm::FindSaveProblems(s);
    bool blocks = false;
    for (const auto& f : findings) {
        std::cout << f.text << "\n";
        blocks = blocks || f.blocksPlay;
    }
    if (!findings.empty())
        std::cout << findings.size() << (findings.size() == 1 ? " finding" : " findings")
                  << (blocks ? "; the game refuses this slot\n" : "; none stops the game\n");
    return findings.empty() ? 0 : kFindings;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string kind = argc > 2 ? argv[2] : "";
    const bool slot = kind == "slot";
    if (command == "dump" && argc == 4 && (slot || kind == "settings")) return Dump(slot, argv[3]);
    if (command == "pack" && argc == 5 && (slot || kind == "settings")) return Pack(slot, argv[3], argv[4]);
    if (command == "check" && argc == 4 && slot) return Check(argv[3]);
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    std::cerr << kUsage;
    return kError;
}
