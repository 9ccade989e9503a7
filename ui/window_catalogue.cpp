/*
 * Registers the openers for two windows with the registry, each under its WindowId.
 */
#include "ui/window_registry.h"

#include "core/windows/speed_window.h"
#include "ui/versions_window.h"

namespace rm::ui {

void RegisterAllWindows(WindowRegistry& registry) {
    registry.Register(WindowId::SetWIn, OpenSetWIn);
    registry.Register(WindowId::Versions, OpenVersions);
}

}  // namespace rm::ui
