#include "ui/window_registry.h"

namespace rm::ui {

void WindowRegistry::Register(WindowId id, ModalOpener opener) {
    openers_[static_cast<int>(id)] = std::move(opener);
}

bool WindowRegistry::Has(WindowId id) const { return static_cast<bool>(openers_[static_cast<int>(id)]); }

void WindowRegistry::Open(WindowId id, AppContext& app, QWidget* parent) const {
    if (const auto& open = openers_[static_cast<int>(id)]) open(app, parent);
}

WindowRegistry& Windows() {
    static WindowRegistry registry;
    return registry;
}

}  // namespace rm::ui
