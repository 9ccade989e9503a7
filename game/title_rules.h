// What the title window decides without drawing anything: the settings stamp,
// the slot summaries and whether a slot can be played.
#pragma once

#include <string>

#include "core/records.h"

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
// title window asks; a damaged record is shown as such and can only be erased.
bool SlotIsPlayable(const SaveData& s);

// The summary under a slot button, lines joined with CR LF: team, date and
// funds for a used slot, an empty line and "新しく始める" for a free one, the
// team and a warning for a used slot that cannot be played.
std::string SlotSummary(const SaveData& s, bool playable);

// A damaged slot's team name as the title can show it: the name itself when
// it reads as text, otherwise a note that it cannot be read, rather than the
// replacement marks and control bytes the damage left in it.
std::string ReadableTeamName(const std::string& name);
inline constexpr const char* kUnreadableTeamName = "（チーム名が読めません）";

}  // namespace rm
