// The match day through its windows: for each round of the day the
// pre-match screen, the line-up and the match window, one after another.
#pragma once

#include "ui/app_context.h"

class QWidget;

namespace rm::ui {

// Plays today's rounds in windows over parent; returns when the last has closed.
void RunMatchDayWindows(AppContext& app, QWidget* parent);

}  // namespace rm::ui
