#include "game/title_rules.h"

#include <charconv>

#include "core/calendar.h"
#include "core/cp932.h"
#include "core/money.h"
#include "core/save_codec.h"
#include "game/save_check.h"

namespace rm {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string SavedForm(const std::string& name) { return Cp932ToUtf8(Utf8ToCp932Lossy(name)); }

}  // namespace

void StampSettings(SystemData& sys) {
    sys.Versions = kProgramVersion;
    sys.ChangeNum = kSettingsTag;
}

std::string VersionText(float version) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, version);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

bool SlotIsUsed(const SaveData& s) { return !s.TeamName.empty(); }

bool SlotIsPlayable(const SaveData& s) { return IsPlayable(s); }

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
    return v;
}

std::string SlotSummary(const SaveData& s, bool playable) {
    if (!SlotIsUsed(s)) return std::string(kCrLf) + "新しく始める";
    if (!playable) return s.TeamName + kCrLf + "（データが壊れています）";
    const int d = s.Wilds.DateData;
    return s.TeamName + kCrLf + std::to_string(YearOf(d)) + "年目" + std::to_string(MonthOf(d)) + "月" +
           std::to_string(WeekOf(d)) + "週" + kCrLf + "資金" + FormatMoney(s.Shikin);
}

std::string SlotSummary(const SlotView& v) {
    std::string text;
    switch (v.state) {
        case SlotState::kFree:
        case SlotState::kUsed:
            return SlotSummary(v.record, true);
        case SlotState::kDamaged:
            text = SlotIsUsed(v.record) ? SlotSummary(v.record, false)
                                        : std::string(kCrLf) + "（データが壊れています）";
            break;
        case SlotState::kUnreadable:
            text = std::string(kCrLf) + "（データを読み込めません）";
            break;
    }
    if (v.backupPlayable) text += std::string(kCrLf) + "（ひとつ前のデータあり）";
    return text;
}

bool RefuseOrRestoreSlot(Game& g, const SaveFiles& files, int n, const SlotView& v,
                         const std::function<void()>& restored) {
    const std::string why = v.state == SlotState::kUnreadable ? "このデータは読み込めないため続けられません。"
                                                              : "このデータは壊れているため続けられません。";
    if (!v.backupPlayable) {
        g.ShowMessage(why + kCrLf +
                          (v.state == SlotState::kUnreadable ? "ファイルを確かめるか、\r\nデータを消してから使ってください。"
                                                             : "データを消してから使ってください。"),
                      "", 12);
        return false;
    }
    if (!g.AskYesNo(why + kCrLf + "ひとつ前にセーブしたデータに戻しますか？" + kCrLf + kCrLf +
                        SlotSummary(v.backup, true),
                    "", 12))
        return false;
    if (!files.RestoreBackup(n)) {
        g.ShowMessage("データを戻せませんでした。\r\nデータフォルダに書き込めるか確かめてください。", "", 12);
        return false;
    }
    if (restored) restored();
    g.ShowMessage("ひとつ前にセーブしたデータに戻しました。", "", 12);
    return true;
}

bool EraseSlotAsked(Game& g, const SaveFiles& files, int n) {
    if (!g.AskYesNo("本当にデータを消しますか？", "", 12)) return false;
    if (files.EraseSlot(n)) return true;
    g.ShowMessage("データを消せませんでした。\r\nデータフォルダに書き込めるか確かめてください。", "", 12);
    return false;
}

void TellOfUnreadableNames(Game& g) {
    const SaveData& s = g.Saves;
    const bool team = s.TeamName.find(kReplacementCharacter) != std::string::npos;
    const bool manager = s.YourName.find(kReplacementCharacter) != std::string::npos;
    if (!team && !manager) return;
    std::string which, saved;
    if (team && manager) {
        which = "チーム名と監督名";
        saved = "チーム名「" + SavedForm(s.TeamName) + "」、監督名「" + SavedForm(s.YourName) + "」";
    } else {
        which = team ? "チーム名" : "監督名";
        saved = "「" + SavedForm(team ? s.TeamName : s.YourName) + "」";
    }
    g.ShowMessage(which + "の一部の文字が読めませんでした。" + kCrLf + "読めない文字は「?」に替えて" + kCrLf + saved +
                      "として保存します。",
                  "", 12);
}

}  // namespace rm
