// The table of every window the game has.
#pragma once

#include <vector>

#include "ui/window_registry.h"

namespace rm::ui {

std::vector<WindowDescription> WindowCatalogue();

}  // namespace rm::ui
