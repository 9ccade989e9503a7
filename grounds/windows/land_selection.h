// The land windows' shared selection, kept with the running program's
// context: the first land window, the map or the repair window that asks for
// it makes it, at the first plot.
#pragma once

#include <memory>

#include "grounds/plot_selection.h"
#include "ui/app_context.h"

namespace rm::ui {

inline PlotSelection& Land(AppContext& app) {
    if (!app.land) app.land = std::make_shared<PlotSelection>();
    return *app.land;
}

}  // namespace rm::ui
