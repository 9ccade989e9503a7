#include "core/save_files.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "core/save_codec.h"

namespace rm {

namespace fs = std::filesystem;

std::string ReadFileBytes(const fs::path& path) {
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    return bytes;
}

namespace {

bool WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

bool ReplaceFilePrefix(const fs::path& path, const std::string& record) {
    std::string content = ReadFileBytes(path);
    if (content.size() < record.size()) content.resize(record.size());
    content.replace(0, record.size(), record);
    return WriteWholeFile(path, content);
}

bool WriteWholeFile(const fs::path& path, const std::string& bytes) {
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

SaveFiles::SaveFiles(fs::path dataDir) : dir_(std::move(dataDir)) {}

fs::path SaveFiles::SlotPath(int slot) const {
    return dir_ / ("Save" + std::to_string(slot) + ".Vexo");
}

fs::path SaveFiles::SettingsPath() const { return dir_ / "SaveData.Vexo"; }

void SaveFiles::EnsureFiles() const {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    auto touch = [](const fs::path& p) {
        if (fs::exists(p)) return;
        if (FILE* f = std::fopen(p.c_str(), "ab")) std::fclose(f);
    };
    for (int n = 0; n < 4; ++n) touch(SlotPath(n));
    touch(SettingsPath());
}

SaveData SaveFiles::ReadSlot(int slot) const { return DecodeSave(ReadFileBytes(SlotPath(slot))); }

SystemData SaveFiles::ReadSettings() const { return DecodeSettings(ReadFileBytes(SettingsPath())); }

bool SaveFiles::WriteSlot(int slot, const SaveData& s) const {
    return ReplaceFilePrefix(SlotPath(slot), EncodeSave(s));
}

bool SaveFiles::WriteSettings(const SystemData& s) const {
    return ReplaceFilePrefix(SettingsPath(), EncodeSettings(s));
}

bool SaveFiles::EraseSlot(int slot) const { return WriteSlot(slot, SaveData{}); }

}  // namespace rm
