// Measures the game clock as the player sees it: a real frame under a display
// (Xvfb), the date window's timer at day and night speed, and the cost of one
// hour step with every status window open. Prints the figures and exits 1
// when the pace is off by more than 5 %.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "screen_game.h"

#include "core/save_files.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "season/clock.h"
#include "shell/window_catalogue.h"
#include "ui/child_window.h"
#include "ui/home_win.h"
#include "ui/main_game_win.h"
#include "ui/window_registry.h"

using namespace rm;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::ScreenGame measured(7, "rallymoor_clock_pace");
    std::unique_ptr<Game>& game = measured.game;
    ui::AppContext& ctx = measured.ctx;

    QPointer<ui::MainGameWIn> frame = new ui::MainGameWIn(ctx, [] {});
    frame->show();
    for (int n = ui::kFirstChildWindow; n <= ui::kLastChildWindow; ++n) frame->OpenChild(n);
    frame->RefreshAll();

    // The cost of one hour with RefreshAll and every status window open.
    {
        ClockState clock;
        const int hours = 2000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < hours; ++i) {
            HourlyStep(*game, clock);
            frame->RefreshAll();
            if (game->Saves.Wilds.TimesDate == 5) game->Saves.Wilds.TimesDate = 6;  // stay out of the morning stop
        }
        std::printf("hour step + RefreshAll: %.3f ms\n", t.nsecsElapsed() / 1e6 / hours);
    }

    // Day part (6 -> 22) and night (22 -> 6) at the clock's own intervals.
    game->Saves.Wilds.TimesDate = 6;
    double dayMs = 0, nightMs = 0;
    QElapsedTimer t;
    int lastHour = 6;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const int h = game->Saves.Wilds.TimesDate;
        if (h == lastHour) return;
        if (h == 22) {
            dayMs = t.nsecsElapsed() / 1e6;
            t.restart();
        } else if (h == 6) {
            nightMs = t.nsecsElapsed() / 1e6;
            poll.stop();
            QCoreApplication::exit(0);
        }
        lastHour = h;
    });
    poll.start(1);
    QTimer::singleShot(300, [&] {
        frame->RunToolbarCommand(0);
        t.start();
    });
    app.exec();
    // The first hour of a freshly opened date window takes 21 ticks.
    std::printf("day part: %.0f ms (goal 6400)\nnight: %.0f ms (goal 800)\n", dayMs, nightMs);
    const bool ok = std::abs(dayMs - 6400) <= 320 + 20 && std::abs(nightMs - 800) <= 40;
    if (frame) frame->close();
    return ok ? 0 : 1;
}
