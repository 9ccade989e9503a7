#pragma once

#include <string>

#include "core/game.h"

namespace rm {

// Fills a reset Saves with the starting team; the names are the caller's.
void NewGame(Game& g);

// Empty when the name can be stored; otherwise the message to show.
std::string NameStorageProblem(const std::string& name);

}  // namespace rm
