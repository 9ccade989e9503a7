#include "core/save_files.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

#include "core/save_codec.h"

namespace rm {

namespace fs = std::filesystem;

namespace {

constexpr int kSlots = 4;

// The file a write is about to replace; false when it is there but cannot be
// read as one of ours, so that writing over it would lose bytes unseen.
bool ReadBeforeReplacing(const fs::path& path, std::string& old) {
    FileRead r = ReadFileLimited(path, kLargestDataFile);
    old = std::move(r.bytes);
    return r.status == FileReadStatus::kRead || r.status == FileReadStatus::kMissing;
}

// The record over the start of the old content; what lies beyond it stays.
std::string LaidOver(std::string content, const std::string& record) {
    if (content.size() < record.size()) content.resize(record.size());
    content.replace(0, record.size(), record);
    return content;
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

// The file's bytes into `to`, or `to` removed when there is no file: a
// history goes with the record it was kept for, or none does. One that cannot
// be read is no history to copy, and `to` stays as it was.
void CopyOrRemove(const fs::path& from, const fs::path& to) {
    const FileRead r = ReadFileLimited(from, kLargestDataFile);
    if (r.status == FileReadStatus::kRead)
        WriteFileAtomically(to, r.bytes);
    else if (r.status == FileReadStatus::kMissing)
        RemoveFileDurably(to);
}

SlotFile ToSlotFile(FileRead&& read) {
    SlotFile f;
    f.status = read.status;
    f.error = read.error;
    f.size = read.bytes.size();
    if (read.status == FileReadStatus::kRead) f.record = DecodeSave(read.bytes);
    return f;
}

}  // namespace

std::string ReadFileBytes(const fs::path& path) {
    FileRead r = ReadFileLimited(path, kLargestDataFile);
    return r.status == FileReadStatus::kRead ? std::move(r.bytes) : std::string();
}

bool ReplaceFilePrefix(const fs::path& path, const std::string& record) {
    std::string old;
    return ReadBeforeReplacing(path, old) && !WriteFileAtomically(path, LaidOver(std::move(old), record));
}

SaveFiles::SaveFiles(fs::path dataDir, RecordCheck worthKeeping)
    : dir_(std::move(dataDir)), worthKeeping_(std::move(worthKeeping)) {}

fs::path SaveFiles::SlotPath(int slot) const { return dir_ / ("Save" + std::to_string(slot) + ".Vexo"); }

fs::path SaveFiles::BackupPath(int slot) const {
    fs::path p = SlotPath(slot);
    p += ".bak";
    return p;
}

fs::path SaveFiles::HistoryPath(int slot) const {
    return dir_ / ("Save" + std::to_string(slot) + ".history.csv");
}

fs::path SaveFiles::HistoryBackupPath(int slot) const {
    fs::path p = HistoryPath(slot);
    p += ".bak";
    return p;
}

fs::path SaveFiles::DifficultyPath(int slot) const {
    return dir_ / ("Save" + std::to_string(slot) + ".difficulty.txt");
}

fs::path SaveFiles::DifficultyBackupPath(int slot) const {
    fs::path p = DifficultyPath(slot);
    p += ".bak";
    return p;
}

Difficulty SaveFiles::ReadDifficulty(int slot) const {
    // Nothing longer than a word and its line end is ours.
    const FileRead r = ReadFileLimited(DifficultyPath(slot), 64);
    return r.status == FileReadStatus::kRead ? ParseDifficulty(r.bytes) : Difficulty::Normal;
}

fs::path SaveFiles::SettingsPath() const { return dir_ / "SaveData.Vexo"; }

void SaveFiles::EnsureFiles() const {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    auto touch = [](const fs::path& p) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(p, ec))) return;
        if (FILE* f = std::fopen(p.c_str(), "ab")) std::fclose(f);
    };
    for (int n = 0; n < kSlots; ++n) touch(SlotPath(n));
    touch(SettingsPath());
}

SlotFile SaveFiles::ReadSlotFile(int slot) const { return ToSlotFile(ReadFileLimited(SlotPath(slot), kLargestDataFile)); }

SlotFile SaveFiles::ReadBackupFile(int slot) const {
    return ToSlotFile(ReadFileLimited(BackupPath(slot), kLargestDataFile));
}

SaveData SaveFiles::ReadSlot(int slot) const { return ReadSlotFile(slot).record; }

SystemData SaveFiles::ReadSettings() const { return DecodeSettings(ReadFileBytes(SettingsPath())); }

bool SaveFiles::WriteSlot(int slot, const SaveData& s) const {
    const fs::path path = SlotPath(slot);
    std::string old;
    if (!ReadBeforeReplacing(path, old)) return false;
    const std::string content = LaidOver(old, EncodeSave(s));

    if (!s.TeamName.empty() && content != old) {
        const SaveData replaced = DecodeSave(old);
        // A failed backup does not stop the save: an older backup, if there is
        // one, is still a whole game.
        if (!replaced.TeamName.empty() && (!worthKeeping_ || worthKeeping_(replaced)) &&
            !WriteFileAtomically(BackupPath(slot), old)) {
            CopyOrRemove(HistoryPath(slot), HistoryBackupPath(slot));
            CopyOrRemove(DifficultyPath(slot), DifficultyBackupPath(slot));
        }
    }
    if (WriteFileAtomically(path, content)) return false;
    // Saving a free record is how a team is erased; its step back and its
    // history go with it.
    if (s.TeamName.empty()) {
        RemoveFileDurably(BackupPath(slot));
        RemoveFileDurably(HistoryPath(slot));
        RemoveFileDurably(HistoryBackupPath(slot));
        RemoveFileDurably(DifficultyPath(slot));
        RemoveFileDurably(DifficultyBackupPath(slot));
    }
    return true;
}

bool SaveFiles::WriteSlot(int slot, const SaveData& s, Difficulty d) const {
    if (!WriteSlot(slot, s)) return false;
    if (s.TeamName.empty()) return true;
    // A game at normal keeps no file. A difficulty that cannot be written
    // fails the save, so the player hears of it: the game would come back
    // at normal.
    if (d == Difficulty::Normal) return !IsRegularFile(DifficultyPath(slot)) || !RemoveFileDurably(DifficultyPath(slot));
    const std::string text = DifficultyFileText(d);
    if (ReadFileLimited(DifficultyPath(slot), 64).bytes == text) return true;
    return !WriteFileAtomically(DifficultyPath(slot), text);
}

bool SaveFiles::WriteSettings(const SystemData& s) const { return ReplaceFilePrefix(SettingsPath(), EncodeSettings(s)); }

SlotErasure SaveFiles::EraseSlot(int slot) const {
    const fs::path path = SlotPath(slot);
    const std::string empty = EncodeSave(SaveData{});
    std::string old;
    // The player asked for it gone: a file that cannot be read is replaced
    // whole, even a pipe or a link to a device that stands in its place.
    const bool readable = ReadBeforeReplacing(path, old);
    const std::string content = readable ? LaidOver(std::move(old), empty) : empty;
    SlotErasure erasure;
    if (WriteFileAtomically(path, content, readable ? WriteTarget::kFollow : WriteTarget::kReplaceEntry)) return erasure;
    erasure.slotFreed = true;
    for (const fs::path& p :
         {BackupPath(slot), HistoryPath(slot), HistoryBackupPath(slot), DifficultyPath(slot), DifficultyBackupPath(slot)})
        if (RemoveFileDurably(p)) erasure.left.push_back(p);
    return erasure;
}

bool SaveFiles::RestoreBackup(int slot) const {
    const FileRead backup = ReadFileLimited(BackupPath(slot), kLargestDataFile);
    if (backup.status != FileReadStatus::kRead) return false;
    // Like erasing, restoring replaces a slot that cannot be read as a file of ours.
    std::string old;
    const WriteTarget target = ReadBeforeReplacing(SlotPath(slot), old) ? WriteTarget::kFollow : WriteTarget::kReplaceEntry;
    if (WriteFileAtomically(SlotPath(slot), backup.bytes, target)) return false;
    // A backup from before histories were kept has none: the slot's own
    // history then stays, and the game reads only the seasons before its own.
    if (const fs::path h = HistoryBackupPath(slot); IsRegularFile(h)) CopyOrRemove(h, HistoryPath(slot));
    // The backup's difficulty, or normal when it kept none.
    CopyOrRemove(DifficultyBackupPath(slot), DifficultyPath(slot));
    return true;
}

int SaveFiles::RemoveStrayTemporaries() const {
    std::vector<std::string> targets;
    for (int n = 0; n < kSlots; ++n) {
        targets.push_back(SlotPath(n).filename().string());
        targets.push_back(BackupPath(n).filename().string());
        targets.push_back(HistoryPath(n).filename().string());
        targets.push_back(HistoryBackupPath(n).filename().string());
        targets.push_back(DifficultyPath(n).filename().string());
        targets.push_back(DifficultyBackupPath(n).filename().string());
    }
    targets.push_back(SettingsPath().filename().string());

    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        bool ours = false;
        for (const std::string& t : targets) ours = ours || IsTemporaryOf(name, t);
        std::error_code kindError;
        if (ours && fs::is_regular_file(fs::symlink_status(it->path(), kindError)) &&
            ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace rm
