// The slot saved at every change of week: written by the slot writer in the
// order handed over, only at the change of week and not for a game that has
// just ended, a failure told once until a save succeeds again, and the
// close's save after any week's save still under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "core/save_files.h"
#include "core/slot_writer.h"
#include "game/leave_game.h"
#include "game/rules_wiring.h"
#include "scripted_screen.h"
#include "season/clock.h"
#include "season/week_save.h"
#include "support/team.h"
#include "support/week.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using test::ScriptedScreen;
using test::SlotTeam;
using test::Week;

fs::path FreshDir() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    fs::path dir = fs::temp_directory_path() / ("rallymoor_week_save_" + std::to_string(unit->random_seed()) +
                                                unit->current_test_info()->name());
    fs::remove_all(dir);
    return dir;
}

SaveData AtWeek(int16_t week) {
    SaveData s = SlotTeam("東京");
    s.Wilds.DateData = week;
    return s;
}

// A write that waits at a gate: the test decides when the writer's first
// write may finish, and so what is still waiting meanwhile.
struct GatedWrites {
    std::promise<void> entered, open;
    std::shared_future<void> gate{open.get_future().share()};
    bool first = true;
    std::vector<std::pair<int, int>> written;  // slot, week; on the writer's thread only
    std::function<bool(int, const SaveData&)> then = [](int, const SaveData&) { return true; };

    SlotWriter::Write Write() {
        return [this](int slot, const SaveData& s) {
            if (std::exchange(first, false)) {
                entered.set_value();
                gate.wait();
            }
            written.emplace_back(slot, s.Wilds.DateData);
            return then(slot, s);
        };
    }
};

// The game hears after each write, from the writer's thread, and can take
// that write's result there and then (the writer holds no lock meanwhile).
TEST(SlotWriter, SaysAfterEachWriteWhenItsResultCanBeTaken) {
    std::promise<std::vector<bool>> taken;
    SlotWriter* self = nullptr;
    SlotWriter writer([](int, const SaveData&) { return false; },
                      [&] { taken.set_value(self->TakeFinished()); });
    self = &writer;
    writer.Save(0, SaveData{});
    auto result = taken.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get(), std::vector<bool>{false});
}

TEST(SlotWriter, WritesInOrderAndANewerWaitingSaveReplacesAnOlderOne) {
    GatedWrites w;
    {
        SlotWriter writer(w.Write());
        writer.Save(0, AtWeek(20));
        w.entered.get_future().wait();  // week 20 is being written
        writer.Save(0, AtWeek(21));
        writer.Save(3, AtWeek(5));
        writer.Save(0, AtWeek(22));  // 21 never started: only 22 is worth writing
        w.open.set_value();
        writer.Settle();
        EXPECT_EQ(w.written, (std::vector<std::pair<int, int>>{{0, 20}, {0, 22}, {3, 5}}));
        EXPECT_EQ(writer.TakeFinished(), (std::vector<bool>{true, true, true}));
        EXPECT_TRUE(writer.TakeFinished().empty());

        writer.Save(1, AtWeek(30));
    }
    // The writer goes only after writing what it was handed.
    EXPECT_EQ(w.written.back(), (std::pair<int, int>{1, 30}));
}

class WeekSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.EnsureFiles();
        g.Saves = SlotTeam("東京");
        g.SystemSaves.GameNumber = 1;
        g.slotWriter = &writer;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The step to the new week's morning, then the one after it, when
    // whatever the week's save came to is told.
    void EndWeek() {
        ++g.Saves.Wilds.DateData;
        g.Saves.Wilds.TimesDate = 5;
        HourlyStep(g, clock);
        writer.Settle();
        HourlyStep(g, clock);
    }
    // A folder where the slot file should be cannot be replaced by a file.
    void BlockSlot(bool blocked) {
        fs::remove_all(files.SlotPath(1));
        if (blocked) fs::create_directory(files.SlotPath(1));
    }
    size_t WeekFailuresTold() const {
        return static_cast<size_t>(std::count_if(screen.messages.begin(), screen.messages.end(),
                                                  [](const test::Said& m) { return m.text == kWeekNotSaved; }));
    }

    fs::path dir = FreshDir();
    SaveFiles files{dir / "Data"};
    SlotWriter writer{[this](int slot, const SaveData& s) { return files.WriteSlot(slot, s); }};
    ScriptedScreen screen;
    Game g = MakeGame(screen, 5);
    ClockState clock{kNightSpeedMs, 1};
};

TEST_F(WeekSaveTest, TheChangeOfWeekWritesTheSlotAndNoOtherHourDoes) {
    g.Saves.Wilds.DateData = Week(1, 5, 2);
    g.Saves.Wilds.TimesDate = 20;
    for (int hour = 21; hour <= 23; ++hour) HourlyStep(g, clock);  // the evening among them
    writer.Settle();
    EXPECT_TRUE(files.ReadSlot(1).TeamName.empty());

    // Midnight changes the week; the slot is written when the clock stops
    // on the new week's morning.
    for (int hour = 24; hour <= 29; ++hour) {
        EXPECT_TRUE(files.ReadSlot(1).TeamName.empty()) << "hour " << hour % 24;
        HourlyStep(g, clock);
        writer.Settle();
    }
    HourlyStep(g, clock);
    writer.Settle();
    const SaveData saved = files.ReadSlot(1);
    EXPECT_EQ(saved.TeamName, "東京");
    EXPECT_EQ(saved.Wilds.DateData, Week(1, 5, 3));
    EXPECT_EQ(saved.Wilds.TimesDate, 6);
    EXPECT_EQ(saved.Wilds.WeatherData, g.Saves.Wilds.WeatherData);
    EXPECT_TRUE(screen.messages.empty());

    // The next week's save keeps this one as the step back.
    EndWeek();
    EXPECT_EQ(files.ReadSlot(1).Wilds.DateData, Week(1, 5, 4));
    EXPECT_EQ(files.ReadBackupFile(1).record.Wilds.DateData, Week(1, 5, 3));
}

TEST_F(WeekSaveTest, AGameThatEndsAtTheChangeOfWeekIsLeftToTheClose) {
    ASSERT_TRUE(files.WriteSlot(1, g.Saves));
    const std::string before = ReadFileBytes(files.SlotPath(1));
    g.Saves.Wilds.DateData = Week(1, 3, 4);
    g.Saves.Shikin = -1;  // bankrupt at the year end
    g.Saves.Wilds.TimesDate = 23;
    HourlyStep(g, clock);
    writer.Settle();
    ASSERT_TRUE(g.Saves.TeamName.empty());
    EXPECT_EQ(ReadFileBytes(files.SlotPath(1)), before);
    EXPECT_TRUE(writer.TakeFinished().empty());
}

TEST_F(WeekSaveTest, AFailedSaveIsToldOnceUntilASaveSucceedsAgain) {
    struct Week {
        bool blocked;
        size_t toldSoFar;
    };
    // Worked by hand: told at the first failure only, then again at the first
    // failure after a success.
    const Week weeks[] = {{true, 1}, {true, 1}, {true, 1}, {false, 1}, {false, 1}, {true, 2}, {true, 2}};
    int n = 0;
    for (const Week& w : weeks) {
        BlockSlot(w.blocked);
        EndWeek();
        EXPECT_EQ(WeekFailuresTold(), w.toldSoFar) << "week " << n;
        ++n;
    }
    ASSERT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.messages.back().caption, "");
    EXPECT_EQ(screen.messages.back().fontSize, 12);
    // Play went on all the while.
    EXPECT_EQ(g.Saves.TeamName, "東京");
}

// The save made on closing, and the one made when the desktop goes away,
// come after a week's save still under way: the later week is what stays.
TEST_F(WeekSaveTest, TheLastSaveComesAfterAWeeksSaveStillUnderWay) {
    const struct {
        const char* way;
        std::function<bool()> leave;
        bool asks;
    } ways[] = {
        {"close", [this] { screen.answers = {true}; return LeaveGame(g, files, false); }, true},
        {"desktop", [this] { return SaveUnasked(g, files, /*inPlay=*/true); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        screen.questions.clear();
        GatedWrites w;
        w.then = [this](int slot, const SaveData& s) { return files.WriteSlot(slot, s); };
        SlotWriter slow(w.Write());
        g.slotWriter = &slow;

        g.Saves.Wilds.DateData = Week(1, 6, 1);
        SaveTheWeek(g);
        w.entered.get_future().wait();
        g.Saves.Wilds.DateData = Week(1, 6, 2);
        std::thread late([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            w.open.set_value();
        });
        EXPECT_TRUE(way.leave());
        late.join();
        slow.Settle();
        EXPECT_EQ(files.ReadSlot(1).Wilds.DateData, Week(1, 6, 2));
        if (!way.asks) EXPECT_TRUE(screen.questions.empty());
        g.slotWriter = nullptr;
    }
}

TEST_F(WeekSaveTest, TheClosesSaveStandsForTheWeeksBeforeIt) {
    // A week's failure not yet told when the close saves: the close's save
    // answers for it, and the next game has nothing to tell.
    BlockSlot(true);
    SaveTheWeek(g);
    writer.Settle();
    BlockSlot(false);
    screen.answers = {true};
    ASSERT_TRUE(LeaveGame(g, files, false));
    HourlyStep(g, clock);
    EXPECT_EQ(WeekFailuresTold(), 0u);

    // A close that saves counts as a success in between.
    BlockSlot(true);
    EndWeek();
    ASSERT_EQ(WeekFailuresTold(), 1u);
    BlockSlot(false);
    ASSERT_TRUE(LeaveGame(g, files, false));
    BlockSlot(true);
    EndWeek();
    EXPECT_EQ(WeekFailuresTold(), 2u);
}

}  // namespace
}  // namespace rm
