// The four slot files and the settings file in the game's data folder.
#pragma once

#include <filesystem>
#include <string>

#include "core/records.h"

namespace rm {

class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path dataDir);

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path SlotPath(int slot) const;
    std::filesystem::path SettingsPath() const;

    // Creates the folder and any of the five files that are missing (empty),
    // as the game does on its first run.
    void EnsureFiles() const;

    SaveData ReadSlot(int slot) const;
    SystemData ReadSettings() const;

    // Crash-safe: the new record goes to a temporary file that replaces the
    // old one by rename. Old bytes past the new record are kept, so a file
    // that was longer stays as long. Returns false when nothing was replaced.
    bool WriteSlot(int slot, const SaveData& s) const;
    bool WriteSettings(const SystemData& s) const;
    bool EraseSlot(int slot) const;

private:
    std::filesystem::path dir_;
};

// Whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

// Writes record bytes over the start of the file's old content, through a
// temporary file and a rename.
bool ReplaceFilePrefix(const std::filesystem::path& path, const std::string& record);

// Replaces the whole file with these bytes, through a temporary file beside it
// and a rename, so a crash leaves the old file or the new one, never half of
// one. False when nothing was replaced.
bool WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace rm
