#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "core/refusal.h"

namespace rm {

// Fills a reset Saves with the starting team; the names are the caller's.
void NewGame(Game& g);

// The two names the new-game window asks for, in the order it checks them.
enum class NameField { Team, Manager };

// Empty when the name can be stored; otherwise the message to show, which
// names the field at fault.
Text NameStorageProblem(const std::string& name, NameField field);

// Why "はじめる！" cannot start a game with these names, and which name to
// change; nothing when it can.
struct NameRefusal {
    NameField field;
    Refusal refusal;
};
std::optional<NameRefusal> CanStartNewGame(const std::string& team, const std::string& manager);

// "はじめる！": checks the names, then resets Saves, builds the starting team
// and names it exactly as typed. On refusal the player is told and Saves is
// left as it was.
bool StartNewGame(Game& g, const std::string& team, const std::string& manager,
                  Difficulty d = Difficulty::Normal);

// What a new team hears first, then the practice settings that cannot be
// left without choosing a coach.
void IntroduceNewGame(Game& g);

}  // namespace rm
