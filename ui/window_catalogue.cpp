#include "ui/window_registry.h"

namespace rm::ui {

void RegisterAllWindows(WindowRegistry& registry) {
    (void)registry;
}

}  // namespace rm::ui
