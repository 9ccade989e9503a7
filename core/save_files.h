// The four slot files, their backups and the settings file in the game's data
// folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/difficulty.h"
#include "core/file_io.h"
#include "core/records.h"

namespace rm {

// No file the game reads is ever longer than its largest record: a slot with
// five texts of 65,535 bytes is 30,678 + 5 × 65,535 = 358,353 bytes, the
// settings at most 66,917. Anything longer is not one of ours.
constexpr size_t kLargestDataFile = size_t{1} << 20;

// A slot file (or its backup) as read. The record is decoded only from a file
// that could be read; otherwise it is the empty record.
struct SlotFile {
    FileReadStatus status = FileReadStatus::kMissing;
    int error = 0;
    size_t size = 0;
    SaveData record;
};

// What erasing a slot did: whether the slot now holds the empty record, and
// the files of its backup and histories that could not be removed (a folder
// in their place, say). The slot is freed first; nothing else is removed when
// that fails.
struct SlotErasure {
    bool slotFreed = false;
    std::vector<std::filesystem::path> left;

    explicit operator bool() const { return slotFreed && left.empty(); }
};

class SaveFiles {
public:
    using RecordCheck = std::function<bool(const SaveData&)>;

    // `worthKeeping` says whether the record a save replaces goes to the
    // backup; without it every used record does.
    explicit SaveFiles(std::filesystem::path dataDir, RecordCheck worthKeeping = {});

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path SlotPath(int slot) const;
    std::filesystem::path BackupPath(int slot) const;  // "SaveN.Vexo.bak"
    // The slot's season history, and the history that goes with its backup.
    std::filesystem::path HistoryPath(int slot) const;        // "SaveN.history.csv"
    std::filesystem::path HistoryBackupPath(int slot) const;  // "SaveN.history.csv.bak"
    // The slot's difficulty, and the difficulty that goes with its backup: a
    // game at normal keeps none, so a slot without one is normal.
    std::filesystem::path DifficultyPath(int slot) const;        // "SaveN.difficulty.txt"
    std::filesystem::path DifficultyBackupPath(int slot) const;  // "SaveN.difficulty.txt.bak"
    // A missing, unreadable or damaged file reads as normal.
    Difficulty ReadDifficulty(int slot) const;
    std::filesystem::path SettingsPath() const;

    // Creates the folder and any of the five files that are missing (empty),
    // as the game does on its first run.
    void EnsureFiles() const;

    SlotFile ReadSlotFile(int slot) const;
    SlotFile ReadBackupFile(int slot) const;
    // The record alone: empty for a file that could not be read.
    SaveData ReadSlot(int slot) const;
    // An unreadable or odd settings file gives the fresh settings.
    SystemData ReadSettings() const;

    // Crash-safe (see WriteFileAtomically). Old bytes past the new record are
    // kept, so a file that was longer stays as long. A slot file that exists
    // but cannot be read is never written over: its bytes would be lost. The
    // file the save replaces becomes the slot's backup when it holds a used
    // record worth keeping, and the slot's history becomes the backup's
    // history; a save of a free record (the team erased) erases the backup
    // and both histories instead. A slot that is a symbolic link is saved
    // where the link leads. Returns false when the slot was not replaced.
    bool WriteSlot(int slot, const SaveData& s) const;
    // The same, and the game's difficulty beside the slot once the record is
    // written (removed at normal); false also when that file could not be
    // written or removed. The difficulty that went with the record
    // replaced goes with the backup, as the history does.
    bool WriteSlot(int slot, const SaveData& s, Difficulty d) const;
    bool WriteSettings(const SystemData& s) const;
    // The empty record over the slot, and its backup, both histories and both
    // difficulties removed. A slot that cannot be read is replaced by the bare
    // empty record. Says what is still there (true only when nothing is).
    SlotErasure EraseSlot(int slot) const;
    // The backup's bytes become the slot file again, and the backup's
    // history the slot's history when there is one, and the backup's
    // difficulty the slot's (none: normal); the backup stays.
    bool RestoreBackup(int slot) const;

    // Removes the temporaries of the five files, the backups and the
    // histories that a killed run left behind; only while this process holds
    // the folder. Returns how many were removed.
    int RemoveStrayTemporaries() const;

private:
    std::filesystem::path dir_;
    RecordCheck worthKeeping_;
};

// The whole file when it is a regular file within kLargestDataFile; empty
// otherwise.
std::string ReadFileBytes(const std::filesystem::path& path);

// Lays record bytes over the start of the file's old content and replaces the
// file crash-safely. Refuses, leaving the file alone, when the file is there
// but cannot be read as one of ours.
bool ReplaceFilePrefix(const std::filesystem::path& path, const std::string& record);

}  // namespace rm
