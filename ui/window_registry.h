// Which modal windows exist and how to open them. Rules and menus name a
// window by WindowId; RegisterAllWindows (shell/window_catalogue.cpp) lists every
// window the game has, one line each, so a subject adds its windows there.
#pragma once

#include <functional>

#include "core/screen.h"
#include "ui/app_context.h"

class QWidget;

namespace rm::ui {

// Opens the window modally over parent and returns when it has closed.
using ModalOpener = std::function<void(AppContext&, QWidget* parent)>;

class WindowRegistry {
public:
    void Register(WindowId id, ModalOpener opener);
    bool Has(WindowId id) const;
    // Does nothing for a window that is not registered.
    void Open(WindowId id, AppContext& app, QWidget* parent) const;

private:
    std::function<void(AppContext&, QWidget*)> openers_[static_cast<int>(WindowId::MatchDay) + 1];
};

WindowRegistry& Windows();
void RegisterAllWindows(WindowRegistry& registry);

}  // namespace rm::ui
