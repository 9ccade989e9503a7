/*
 * Builds the start-up messages and claims the data folder. ClaimDataFolder first refuses when no
 * folder can be written and warns when the expected folder was passed over. It then tries the lock
 * and turns each lock state into either the held lock or one message and nothing. The three Text
 * builders are also public on their own.
 */
#include "game/start_up.h"

#include "core/game.h"
#include "core/save_files.h"

namespace rm {

Text PassedOverText(const DataFolder& folder) {
    return Text(RM_TEXT("game",
                        "次のフォルダには書き込めません。\r\n%1\r\n\r\nデータは次のフォルダに保存します。\r\n%2"),
                Verbatim{folder.passedOver.string()}, Verbatim{folder.dir.string()});
}

Text NothingWritableText(const DataFolder& folder) {
    // One folder or two, each on a line of its own.
    const Verbatim folders{folder.passedOver.empty() ? folder.dir.string()
                                                     : folder.passedOver.string() + kCrLf + folder.dir.string()};
    return Text(RM_TEXT("game",
                        "データを保存できるフォルダがありません。\r\n次のフォルダに書き込めません。\r\n%1\r\n\r\n"
                        "ゲームを保存できないため、ここで終了します。\r\n"
                        "フォルダに書き込めるようにしてから\r\nもう一度起動してください。"),
                folders);
}

// Starts from the cannot-open wording, which kNone and kCannotOpen keep. Each other problem
// replaces it with its own reason, and that reason becomes %1, above the lock path.
Text LockNotTakenText(DataFolderLock::Problem problem, const std::filesystem::path& lockPath) {
    using Problem = DataFolderLock::Problem;
    TextKey why = RM_TEXT("game", "ロックファイルを開けません。");
    switch (problem) {
        case Problem::kLink:
            why = RM_TEXT("game", "ロックファイルがリンクになっています。");
            break;
        case Problem::kNotAFile:
            why = RM_TEXT("game", "ロックファイルが普通のファイルではありません。");
            break;
        case Problem::kNoPermission:
            why = RM_TEXT("game", "ロックファイルを開く権限がありません。");
            break;
        case Problem::kCannotLock:
            why = RM_TEXT("game", "ロックファイルをロックできません。");
            break;
        case Problem::kNone:
        case Problem::kCannotOpen:
            break;
    }
    return Text(RM_TEXT("game",
                        "%1\r\nほかに起動しているRallymoorがないか\r\n確かめられないため、ゲームを始められません。\r\n\r\n"
                        "次のファイルを消してから、\r\nもう一度起動してください。\r\n%2"),
                Text(why), Verbatim{lockPath.string()});
}

// The writable test comes first, so a folder that cannot be written is never locked. The
// passed-over notice does not stop the claim.
std::optional<DataFolderLock> ClaimDataFolder(const DataFolder& folder, Screen& screen) {
    if (!folder.writable) {
        screen.ShowMessage(NothingWritableText(folder), {}, 12);
        return std::nullopt;
    }
    if (!folder.passedOver.empty()) screen.ShowMessage(PassedOverText(folder), {}, 12);
    // state() tells what constructing the lock for folder.dir came to.
    DataFolderLock lock(folder.dir);
    switch (lock.state()) {
        case DataFolderLock::State::kHeld:
            // A temporary belongs to a write in progress only while its program
            // runs; holding the folder, no other program of ours can be writing.
            SaveFiles(folder.dir).RemoveStrayTemporaries();
            return lock;
        case DataFolderLock::State::kHeldElsewhere:
            screen.ShowMessage(kAlreadyRunningText, {}, 12);
            return std::nullopt;
        case DataFolderLock::State::kFolderNotWritable: {
            // It could be written a moment ago; say it once, as no folder at all.
            DataFolder lost = folder;
            lost.writable = false;
            screen.ShowMessage(NothingWritableText(lost), {}, 12);
            return std::nullopt;
        }
        // These two states leave the switch and fall through to the lock-file message, built from
        // problem() and the lock file's path.
        case DataFolderLock::State::kNoLockFile:
        case DataFolderLock::State::kBroken:
            break;
    }
    screen.ShowMessage(LockNotTakenText(lock.problem(), DataFolderLock::LockPath(folder.dir)), {}, 12);
    return std::nullopt;
}

}  // namespace rm
