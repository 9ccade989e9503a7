/*
 * Decides what the title window shows and does for each save slot, without drawing anything.
 * ReadSlotView reads a slot and its backup and settles the slot's state. It keeps the backup only
 * when that backup is used and playable. SlotSummary turns the view into button text.
 * RefuseOrRestoreSlot and EraseSlotAsked act on a chosen slot through the Game's messages and the
 * SaveFiles operations. TellOfUnreadableNames looks for replacement marks in a continued game's
 * names.
 */
#include "game/title_rules.h"

#include <charconv>
#include <string_view>

#include "core/calendar.h"
#include "core/cp932.h"
#include "core/money.h"
#include "core/save_codec.h"
#include "game/save_check.h"

namespace rm {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Round-trips the name through CP932, so the text shows what the lossy encoding leaves of it.
std::string SavedForm(const std::string& name) { return Cp932ToUtf8(Utf8ToCp932Lossy(name)); }

}  // namespace

void StampSettings(SystemData& sys) {
    sys.Versions = kProgramVersion;
    sys.ChangeNum = kSettingsTag;
}

// Without a precision, std::to_chars gives the shortest text that reads back as the same float.
// Any failure gives "0".
std::string VersionText(float version) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, version);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

bool SlotIsUsed(const SaveData& s) { return !s.TeamName.empty(); }

bool SlotIsPlayable(const SaveData& s) { return IsPlayable(s); }

// The backup is read first because the free case depends on it. A record with an empty team name
// from a file shorter than kEmptySaveSize, next to a playable backup, counts as damaged. kMissing
// is handled together with kRead.
SlotView ReadSlotView(const SaveFiles& files, int n, const SlotCheck& playable) {
    SlotView v;
    SlotFile slot = files.ReadSlotFile(n);
    SlotFile backup = files.ReadBackupFile(n);
    if (backup.status == FileReadStatus::kRead && SlotIsUsed(backup.record) && playable(backup.record)) {
        v.backupPlayable = true;
        v.backup = std::move(backup.record);
    }
    switch (slot.status) {
        case FileReadStatus::kUnreadable:
            v.state = SlotState::kUnreadable;
            break;
        case FileReadStatus::kNotRegular:
        case FileReadStatus::kTooLarge:
            v.state = SlotState::kDamaged;
            break;
        case FileReadStatus::kMissing:
        case FileReadStatus::kRead:
            if (SlotIsUsed(slot.record))
                v.state = playable(slot.record) ? SlotState::kUsed : SlotState::kDamaged;
            else
                v.state = slot.size < kEmptySaveSize && v.backupPlayable ? SlotState::kDamaged : SlotState::kFree;
            break;
    }
    v.record = std::move(slot.record);
    // Only a used slot reads its difficulty; every other slot keeps Normal.
    if (v.state == SlotState::kUsed) v.difficulty = files.ReadDifficulty(n);
    return v;
}

Text SlotSummary(const SaveData& s, bool playable) {
    if (!SlotIsUsed(s)) return RM_TEXT("game", "\r\n新しく始める");
    // A damaged record's name goes through ReadableTeamName, while a playable one is shown
    // verbatim.
    if (!playable) return Text(RM_TEXT("game", "%1\r\n（データが壊れています）"), ReadableTeamName(s.TeamName));
    return Text(RM_TEXT("game", "%1\r\n%2\r\n資金%3"), Verbatim{s.TeamName}, Date{s.Wilds.DateData}, Money{s.Shikin});
}

Text ReadableTeamName(const std::string& name) {
    // Texts are decoded from CP932 with every bad byte turned into U+FFFD,
    // so the name is valid UTF-8 here; what marks damage is U+FFFD itself
    // and control characters, which no keyboard puts into a name.
    const TextKey unreadable = RM_TEXT("game", "（チーム名が読めません）");
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (name.find(kReplacement) != std::string::npos) return unreadable;
    // Bytes below 0x20 and 0x7F are the ASCII control characters. Every byte of a multibyte UTF-8
    // character is 0x80 or above, so those pass.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return unreadable;
    return Text::Verbatim(name);
}

// Free and used slots return early, so only damaged and unreadable slots can gain the backup line.
Text SlotSummary(const SlotView& v) {
    Text text;
    switch (v.state) {
        case SlotState::kFree:
        case SlotState::kUsed:
            // A game at normal shows as it always has; another names its
            // difficulty on a line of its own.
            if (v.state == SlotState::kUsed && v.difficulty != Difficulty::Normal)
                return Text(RM_TEXT("game", "%1\r\n難易度　%2"), SlotSummary(v.record, true), DifficultyName(v.difficulty));
            return SlotSummary(v.record, true);
        case SlotState::kDamaged:
            text = SlotIsUsed(v.record) ? SlotSummary(v.record, false) : RM_TEXT("game", "\r\n（データが壊れています）");
            break;
        case SlotState::kUnreadable:
            text = RM_TEXT("game", "\r\n（データを読み込めません）");
            break;
    }
    if (v.backupPlayable) return Text(RM_TEXT("game", "%1\r\n（ひとつ前のデータあり）"), text);
    return text;
}

// Without a playable backup it only explains why and returns false. With one, it offers the
// backup's summary. It returns false on no and when RestoreBackup fails.
bool RefuseOrRestoreSlot(Game& g, const SaveFiles& files, int n, const SlotView& v,
                         const std::function<void()>& restored) {
    const bool unreadable = v.state == SlotState::kUnreadable;
    if (!v.backupPlayable) {
        g.ShowMessage(unreadable ? RM_TEXT("game",
                                           "このデータは読み込めないため続けられません。\r\n"
                                           "ファイルを確かめるか、\r\nデータを消してから使ってください。")
                                 : RM_TEXT("game",
                                           "このデータは壊れているため続けられません。\r\n"
                                           "データを消してから使ってください。"),
                      {}, 12);
        return false;
    }
    const Text offer = unreadable ? Text(RM_TEXT("game",
                                                 "このデータは読み込めないため続けられません。\r\n"
                                                 "ひとつ前にセーブしたデータに戻しますか？\r\n\r\n%1"),
                                         SlotSummary(v.backup, true))
                                  : Text(RM_TEXT("game",
                                                 "このデータは壊れているため続けられません。\r\n"
                                                 "ひとつ前にセーブしたデータに戻しますか？\r\n\r\n%1"),
                                         SlotSummary(v.backup, true));
    if (!g.AskYesNo(offer, {}, 12)) return false;
    if (!files.RestoreBackup(n)) {
        g.ShowMessage(RM_TEXT("game", "データを戻せませんでした。\r\nデータフォルダに書き込めるか確かめてください。"), {},
                      12);
        return false;
    }
    if (restored) restored();
    g.ShowMessage(RM_TEXT("game", "ひとつ前にセーブしたデータに戻しました。"), {}, 12);
    return true;
}

// Saying no at the question erases nothing. Once the slot is freed the result is true, even when
// some files stayed; those are listed one path per line.
bool EraseSlotAsked(Game& g, const SaveFiles& files, int n) {
    if (!g.AskBeforeDestroying(RM_TEXT("game", "本当にデータを消しますか？"), {}, 12)) return false;
    const SlotErasure erasure = files.EraseSlot(n);
    if (!erasure.slotFreed) {
        g.ShowMessage(RM_TEXT("game", "データを消せませんでした。\r\nデータフォルダに書き込めるか確かめてください。"), {},
                      12);
        return false;
    }
    // The team is gone and the slot is free; what stayed is named, so that
    // the player can remove it and no later game reads it as its own.
    if (!erasure.left.empty()) {
        std::string names;
        for (const auto& p : erasure.left) names += (names.empty() ? "" : "\r\n") + p.string();
        g.ShowMessage(Text(RM_TEXT("game", "チームは消しましたが、\r\n次のファイルを消せませんでした。\r\n%1\r\n\r\n"
                                           "手作業で消してください。"),
                           Verbatim{names}),
                      {}, 12);
    }
    return true;
}

// Chooses one of three messages: both names, team only, or manager only. Each shows the CP932
// round trip of the name that could not be read.
void TellOfUnreadableNames(Game& g) {
    const SaveData& s = g.Saves;
    const bool team = s.TeamName.find(kReplacementCharacter) != std::string::npos;
    const bool manager = s.YourName.find(kReplacementCharacter) != std::string::npos;
    if (!team && !manager) return;
    const Verbatim savedTeam{SavedForm(s.TeamName)}, savedManager{SavedForm(s.YourName)};
    if (team && manager)
        g.ShowMessage(Text(RM_TEXT("game",
                                   "チーム名と監督名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n"
                                   "チーム名「%1」、監督名「%2」として保存します。"),
                           savedTeam, savedManager),
                      {}, 12);
    else if (team)
        g.ShowMessage(Text(RM_TEXT("game",
                                   "チーム名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n"
                                   "「%1」として保存します。"),
                           savedTeam),
                      {}, 12);
    else
        g.ShowMessage(Text(RM_TEXT("game",
                                   "監督名の一部の文字が読めませんでした。\r\n読めない文字は「?」に替えて\r\n"
                                   "「%1」として保存します。"),
                           savedManager),
                      {}, 12);
}

}  // namespace rm
