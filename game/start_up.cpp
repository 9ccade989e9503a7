#include "game/start_up.h"

#include "core/game.h"
#include "core/save_files.h"

namespace rm {

std::string PassedOverText(const DataFolder& folder) {
    return "次のフォルダには書き込めません。\r\n" + folder.passedOver.string() + kCrLf + kCrLf +
           "データは次のフォルダに保存します。\r\n" + folder.dir.string();
}

std::string NothingWritableText(const DataFolder& folder) {
    std::string text = "データを保存できるフォルダがありません。\r\n次のフォルダに書き込めません。\r\n";
    if (!folder.passedOver.empty()) text += folder.passedOver.string() + kCrLf;
    return text + folder.dir.string() + kCrLf + kCrLf +
           "ゲームを保存できないため、ここで終了します。\r\n"
           "フォルダに書き込めるようにしてから\r\nもう一度起動してください。";
}

std::string LockNotTakenText(DataFolderLock::Problem problem, const std::filesystem::path& lockPath) {
    using Problem = DataFolderLock::Problem;
    const char* why = "ロックファイルを開けません。";
    switch (problem) {
        case Problem::kLink:
            why = "ロックファイルがリンクになっています。";
            break;
        case Problem::kNotAFile:
            why = "ロックファイルが普通のファイルではありません。";
            break;
        case Problem::kNoPermission:
            why = "ロックファイルを開く権限がありません。";
            break;
        case Problem::kCannotLock:
            why = "ロックファイルをロックできません。";
            break;
        case Problem::kNone:
        case Problem::kCannotOpen:
            break;
    }
    return std::string(why) + kCrLf +
           "ほかに起動しているRallymoorがないか\r\n確かめられないため、ゲームを始められません。\r\n\r\n"
           "次のファイルを消してから、\r\nもう一度起動してください。\r\n" +
           lockPath.string();
}

std::optional<DataFolderLock> ClaimDataFolder(const DataFolder& folder, Screen& screen) {
    if (!folder.writable) {
        screen.ShowMessage(NothingWritableText(folder), "", 12);
        return std::nullopt;
    }
    if (!folder.passedOver.empty()) screen.ShowMessage(PassedOverText(folder), "", 12);
    DataFolderLock lock(folder.dir);
    switch (lock.state()) {
        case DataFolderLock::State::kHeld:
            // A temporary belongs to a write in progress only while its program
            // runs; holding the folder, no other program of ours can be writing.
            SaveFiles(folder.dir).RemoveStrayTemporaries();
            return lock;
        case DataFolderLock::State::kHeldElsewhere:
            screen.ShowMessage(kAlreadyRunningText, "", 12);
            return std::nullopt;
        case DataFolderLock::State::kFolderNotWritable: {
            // It could be written a moment ago; say it once, as no folder at all.
            DataFolder lost = folder;
            lost.writable = false;
            screen.ShowMessage(NothingWritableText(lost), "", 12);
            return std::nullopt;
        }
        case DataFolderLock::State::kNoLockFile:
        case DataFolderLock::State::kBroken:
            break;
    }
    screen.ShowMessage(LockNotTakenText(lock.problem(), DataFolderLock::LockPath(folder.dir)), "", 12);
    return std::nullopt;
}

}  // namespace rm
