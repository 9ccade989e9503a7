// A running game for window tests: a scripted screen, slot files in a
// temporary folder and a frame that is cleaned up after each test.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "../rules/scripted_screen.h"
#include "core/game.h"
#include "core/save_files.h"
#include "game/rules_wiring.h"
#include "shell/window_catalogue.h"
#include "ui/app_context.h"
#include "ui/main_window.h"
#include "ui/window_registry.h"

namespace rm::test {

// The rule tests' scripted screen, where only the windows listed in
// `existing` exist and opening one runs `onOpen`, which may show a real modal
// dialog.
class ScriptedQtScreen : public ScriptedScreen {
public:
    std::set<WindowId> existing;
    std::function<void(WindowId)> onOpen;

    void OpenWindow(WindowId id) override {
        ScriptedScreen::OpenWindow(id);
        if (onOpen) onOpen(id);
    }
    bool HasWindow(WindowId id) const override { return existing.count(id) > 0; }
};

// A team of two-character names (four CP932 bytes each) in season 1, April
// week 1, at 6 o'clock with the clock stopped: a new game.
struct FrameFixture {
    QTemporaryDir dir;
    SaveFiles files{std::filesystem::path(dir.path().toStdString()) / "Data"};
    ScriptedQtScreen screen;
    Game game = MakeGame(screen, 1);
    ui::WindowRegistry windows{ui::WindowCatalogue()};
    ui::AppContext app{game, files, windows};
    QPointer<ui::MainGameWIn> frame;
    int titleShown = 0;

    FrameFixture() {
        files.EnsureFiles();
        game.SystemSaves.GameNumber = 2;
        SaveData& s = game.Saves;
        s.TeamName = "東京";
        s.YourName = "山田";
        s.Shikin = 3000;
        s.Wilds.DateData = 13;
        s.Wilds.TimesDate = 6;
    }
    ~FrameFixture() { Discard(); }

    ui::MainGameWIn* Open() {
        frame = new ui::MainGameWIn(app, [this] { ++titleShown; });
        frame->show();
        frame->RefreshAll();
        // Without a window manager the frame is never activated; the clock
        // must run all the same.
        if (!QTest::qWaitForWindowExposed(frame)) qWarning("frame never shown");
        QCoreApplication::processEvents();
        return frame;
    }
    // Lets a closed frame finish deleting itself; deletes one still open.
    void Discard() {
        if (frame && frame->isVisible() && !frame->IsClosing()) delete frame.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::uintmax_t SlotSize() const { return std::filesystem::file_size(files.SlotPath(2)); }
};

}  // namespace rm::test
