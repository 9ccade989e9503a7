// Messages and answers as scripted; windows open for real from the game's
// window table, as in the game.
#pragma once

#include <QApplication>

#include "../rules/scripted_screen.h"
#include "ui/app_context.h"
#include "ui/window_registry.h"

namespace rm::test {

class OpeningScreen : public ScriptedScreen {
public:
    ui::AppContext* app = nullptr;
    void OpenWindow(WindowId id) override {
        ScriptedScreen::OpenWindow(id);
        if (app) app->windows.Open(id, *app, QApplication::activeModalWidget());
    }
    bool HasWindow(WindowId id) const override { return app && app->windows.Has(id); }
};

}  // namespace rm::test
