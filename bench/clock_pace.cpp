// Measures the game clock as the player sees it: a real frame under a display
// (Xvfb), the date window's timer at day and night speed, the cost of one
// hour step with every status window open, and the nights with and without
// the week's save. Prints the figures and exits 1 when the pace is off by
// more than 5 %, when the nights that save tick more than 2 % slower on
// average than those that do not, or when the save adds a millisecond to the
// step that changes the week.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "screen_game.h"

#include "core/save_files.h"
#include "core/slot_writer.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "season/clock.h"
#include "shell/window_catalogue.h"
#include "ui/child_window.h"
#include "ui/date_window.h"
#include "ui/main_window.h"
#include "ui/window_registry.h"

using namespace rm;

namespace {

constexpr int kNightTicks = 8 * 20;

struct Night {
    double ms = 0;             // hour 22 to hour 6
    double longestGapMs = 0;   // the longest wait between two ticks seen
};

// One night from 翌週 pressed at hour 21: the hour to 22 at day speed, then
// the night to the morning stop, which holds the change of week.
Night RunNight(ui::MainGameWIn& frame, Game& g) {
    g.Saves.Wilds.TimesDate = 21;
    Night n;
    QElapsedTimer since, sinceTick;
    bool inNight = false;
    int lastHour = 21, lastTick = -1;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const int h = g.Saves.Wilds.TimesDate;
        const int tick = frame.Home()->Clock().tick;
        if (inNight && (h != lastHour || tick != lastTick)) {
            n.longestGapMs = std::max(n.longestGapMs, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        }
        if (h != lastHour && h == 22) {
            inNight = true;
            since.start();
            sinceTick.start();
        } else if (h != lastHour && h == 6 && inNight) {
            n.ms = since.nsecsElapsed() / 1e6;
            loop.quit();
        }
        lastHour = h;
        lastTick = tick;
    });
    poll.start(1);
    frame.RunToolbarCommand(0);
    loop.exec();
    return n;
}

}  // namespace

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
    bool ok = std::abs(dayMs - 6400) <= 320 + 20 && std::abs(nightMs - 800) <= 40;

    // The week's save as the program makes it: handed to the slot writer on
    // the clock's thread, written on the writer's.
    int written = 0;
    SlotWriter writer([&measured, &written](int slot, const SaveData& s) {
        const bool ok = measured.files.WriteSlot(slot, s);
        written += ok;
        return ok;
    });
    // The step to the new week's morning, on the clock's thread, without and with
    // the save: a save written there would add the whole write to it.
    auto weekStepMs = [&](bool saving) {
        game->slotWriter = saving ? &writer : nullptr;
        ClockState clock{kNightSpeedMs, 1};
        std::vector<double> ms;
        for (int i = 0; i < 15; ++i) {
            game->Saves.Wilds.TimesDate = 5;  // the step to the morning, which saves
            QElapsedTimer t;
            t.start();
            HourlyStep(*game, clock);
            ms.push_back(t.nsecsElapsed() / 1e6);
            writer.Settle();  // each week's save written before the next week is timed
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    const double stepWithout = weekStepMs(false);
    const double stepWith = weekStepMs(true);
    std::vector<double> writes;
    for (int i = 0; i < 15; ++i) {
        ++game->Saves.Wilds.DateData;  // a new week each time, so its backup is written too
        QElapsedTimer t;
        t.start();
        measured.files.WriteSlot(0, game->Saves);
        writes.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(writes.begin(), writes.end());
    std::printf("the step to the new week's morning (median): %.1f us without the save, %.1f us with it; "
                "the write itself, on the writer's thread: median %.1f ms, longest %.1f ms\n",
                stepWithout * 1000, stepWith * 1000, writes[writes.size() / 2], writes.back());
    ok = ok && stepWith - stepWithout < 1;

    // Nights in turns without and with the week's save.
    constexpr int kTurns = 4;
    written = 0;
    double sumWithout = 0, sumWith = 0, gapWithout = 0, gapWith = 0;
    for (int i = 0; i < 2 * kTurns; ++i) {
        const bool saving = i % 2 == 1;
        game->slotWriter = saving ? &writer : nullptr;
        const Night n = RunNight(*frame, *game);
        (saving ? sumWith : sumWithout) += n.ms;
        double& gap = saving ? gapWith : gapWithout;
        gap = std::max(gap, n.longestGapMs);
    }
    writer.Settle();
    game->slotWriter = nullptr;
    const double tickWithout = sumWithout / kTurns / kNightTicks;
    const double tickWith = sumWith / kTurns / kNightTicks;
    const double change = (tickWith / tickWithout - 1) * 100;
    std::printf("night, mean tick over %d nights each: %.3f ms without the week's save, %.3f ms with it (%+.2f %%); "
                "longest wait between ticks %.1f ms and %.1f ms; saves written %d of %d\n",
                kTurns, tickWithout, tickWith, change, gapWithout, gapWith, written, kTurns);
    ok = ok && change <= 2 && written == kTurns;

    if (frame) frame->close();
    return ok ? 0 : 1;
}
