// Messages and answers as scripted; windows open for real from the game's
// window table, as in the game.
#pragma once

#include <QApplication>
#include <QDir>
#include <cstdint>
#include <string>

#include "../rules/scripted_screen.h"
#include "core/game.h"
#include "core/save_files.h"
#include "shell/window_catalogue.h"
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

// A game whose windows open for real, its slot files in a folder of the
// temporary directory: what a window test builds afresh for each case.
struct OpenedGame {
    OpenedGame(uint64_t seed, const std::string& folder)
        : game(screen, seed),
          files(QDir::tempPath().toStdString() + "/" + folder),
          windows(ui::WindowCatalogue()),
          app{game, files, windows} {
        screen.app = &app;
    }
    OpeningScreen screen;
    Game game;
    SaveFiles files;
    ui::WindowRegistry windows;
    ui::AppContext app;
};

}  // namespace rm::test
