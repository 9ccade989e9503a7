// What the title window decides without drawing anything: the settings stamp,
// how each slot reads, its summary, and what happens to a slot that cannot be
// played or is erased.
#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "core/records.h"
#include "core/save_files.h"
#include "core/text.h"

namespace rm {

constexpr float kProgramVersion = 1.14f;
// The title window's tag, copied into the settings at every start; never read back.
inline constexpr const char* kSettingsTag = "Rallymoor";

// Every run stamps its own version and tag over what the file held.
void StampSettings(SystemData& sys);

// A version as its shortest decimal text: 1.14f gives "1.14".
std::string VersionText(float version);

// A slot with an empty team name is free, whatever else its record holds.
bool SlotIsUsed(const SaveData& s);

// Whether a used slot's record can be loaded and played. The one place the
// title window asks; a damaged record is shown as such and can only be erased
// (or replaced by its backup).
bool SlotIsPlayable(const SaveData& s);

enum class SlotState {
    kFree,        // an empty team name: a new game can start here
    kUsed,        // a game that can be continued
    kDamaged,     // a record the game cannot play, a file that is not a
                  // regular file or is too large, or a file cut short
    kUnreadable,  // the file is there but cannot be read; never written over
};

struct SlotView {
    SlotState state = SlotState::kFree;
    SaveData record;              // as read; empty when the file could not be read
    bool backupPlayable = false;  // the backup holds a game that can be played
    SaveData backup;              // when backupPlayable
    Difficulty difficulty = Difficulty::Normal;  // of the slot's game
};

using SlotCheck = std::function<bool(const SaveData&)>;

// Reads slot n and its backup. A slot whose record is free but whose file is
// shorter than any record the game writes, beside a playable backup, was cut
// short (the game's own erasing always leaves a whole record and no backup),
// so it is damaged rather than free.
SlotView ReadSlotView(const SaveFiles& files, int n, const SlotCheck& playable = SlotIsPlayable);

// The summary under a slot button, lines joined with CR LF: team, date and
// funds for a used slot, an empty line and "新しく始める" for a free one, the
// team and a warning for a used slot that cannot be played.
Text SlotSummary(const SaveData& s, bool playable);
// The same for any state: damaged and unreadable slots say so, and a third
// line tells that a backup can be brought back.
Text SlotSummary(const SlotView& v);

// Choosing a damaged or unreadable slot: says why it cannot be played; when
// its backup is playable, offers it (team, date, funds) and on yes makes it
// the slot again. `restored` runs before the player is told, so the title can
// already show the game. True when the slot was restored.
bool RefuseOrRestoreSlot(Game& g, const SaveFiles& files, int n, const SlotView& v,
                         const std::function<void()>& restored = {});

// The erase button: asks, erases the slot, its backup and histories, and
// says so when the slot could not be freed (false), or names the files that
// stayed when it was (true, as the slot is free).
bool EraseSlotAsked(Game& g, const SaveFiles& files, int n);

// A continued game whose names held bytes that are not CP932 (read as U+FFFD):
// tells the player once which name could not be read in full and how it will
// be saved. Says nothing for a game whose names read whole.
void TellOfUnreadableNames(Game& g);

// A damaged slot's team name as the title can show it: the name itself when
// it reads as text, otherwise a note that it cannot be read, rather than the
// replacement marks and control bytes the damage left in it.
Text ReadableTeamName(const std::string& name);

}  // namespace rm
