// The game without its windows, for bench/kill_week_saves.sh: the real rules,
// the simulator's manager at the mornings, a clock that runs an hour every
// HOUR_US microseconds, and the game's own saves (the data folder's lock, the
// week's save by the slot writer, the close's save when the game ends).
//   week_saves_run play DIR [HOUR_US]   continues slot 0 (or starts a new game
//                                        there) and plays until killed
//   week_saves_run show DIR             slot 0 as the title reads it
// play writes to standard output, unbuffered, one line for each event:
//   "start W"    the game opened at week W
//   "week W"     the clock is about to change the week to W (before its save)
//   "write W" / "wrote W ok|failed MS"   the writer's thread around a save of
//                                        week W, and how long it took
//   "ending"     the game has ended; the close saves the slot as free
//   "ended"      the close's save is done
// show prints "free", "used W" (the week) or "damaged"; exit 0 unless damaged.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "core/data_lock.h"
#include "core/save_files.h"
#include "core/slot_writer.h"
#include "game/leave_game.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "game/start_up.h"
#include "game/title_rules.h"
#include "season/clock.h"
#include "tools/sim_manager.h"

namespace {

using namespace rm;

constexpr int kSlot = 0;

// One line straight to the file descriptor: nothing waits in a buffer when the
// process is killed, and the two threads' lines never mix.
void Say(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
}

int Show(const std::filesystem::path& dir) {
    const SlotView v = ReadSlotView(SaveFiles(dir, SlotIsPlayable), kSlot);
    switch (v.state) {
        case SlotState::kFree:
            std::cout << "free\n";
            return 0;
        case SlotState::kUsed:
            std::cout << "used " << v.record.Wilds.DateData << "\n";
            return 0;
        case SlotState::kDamaged:
        case SlotState::kUnreadable:
            break;
    }
    std::cout << "damaged\n";
    return 1;
}

int Play(const std::filesystem::path& dir, int hourUs) {
    SilentScreen quiet;
    const std::optional<DataFolderLock> lock = ClaimDataFolder(DataFolder{dir, {}, true}, quiet);
    if (!lock) {
        std::cerr << "week_saves_run: cannot take " << dir << "\n";
        return 2;
    }
    const SaveFiles files(dir, SlotIsPlayable);
    files.EnsureFiles();

    sim::Manager manager;
    auto g = std::make_unique<Game>(MakeGame(manager, Random::ClockSeed()));
    manager.Attach(*g);
    g->SystemSaves.GameNumber = kSlot;
    const SlotView v = ReadSlotView(files, kSlot);
    if (v.state == SlotState::kUsed) {
        g->Saves = v.record;
    } else if (v.state == SlotState::kFree) {
        StartNewGame(*g, "キル", "監督");
        IntroduceNewGame(*g);
    } else {
        Say("damaged");
        return 3;
    }
    SlotWriter writer([&files](int slot, const SaveData& s) {
        Say("write " + std::to_string(s.Wilds.DateData));
        const auto began = std::chrono::steady_clock::now();
        const bool ok = files.WriteSlot(slot, s);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        Say("wrote " + std::to_string(s.Wilds.DateData) + (ok ? " ok " : " failed ") + std::to_string(took.count()));
        return ok;
    });
    g->slotWriter = &writer;

    SaveData& s = g->Saves;
    Say("start " + std::to_string(s.Wilds.DateData));
    ClockState clock;
    const auto hour = std::chrono::microseconds(hourUs);
    auto due = std::chrono::steady_clock::now();
    while (!s.TeamName.empty()) {
        if (s.Wilds.TimesDate == 6) manager.Morning();
        if (s.Wilds.TimesDate == 23) Say("week " + std::to_string(s.Wilds.DateData + 1));
        HourlyStep(*g, clock);
        due += hour;
        std::this_thread::sleep_until(due);
    }
    Say("ending");
    LeaveGame(*g, files, false);
    Say("ended");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 3) return Show(argv[2]);
    if (command == "play" && (argc == 3 || argc == 4)) return Play(argv[2], argc == 4 ? std::atoi(argv[3]) : 2000);
    std::cerr << "usage: week_saves_run play DIR [HOUR_US] | show DIR\n";
    return 2;
}
