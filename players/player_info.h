// What the player windows show and the few changes they make: the grid of
// physical strength and rest marks, the selected player's summary, the details
// of one player, sending players to rest, and the practice report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "players/radar_chart.h"
#include "players/team_queries.h"

namespace rm {

constexpr int kGridSlots = 20;  // cells of the player grid, slots 0..19

constexpr Rgb kRegularCellColour{203, 192, 255};  // the purple of the legend
constexpr Rgb kBenchCellColour{255, 192, 192};
constexpr Rgb kStrengthLowColour{255, 0, 0};
constexpr Rgb kStrengthColour{255, 128, 0};
constexpr int16_t kStrengthLowBelow = 31;

// One cell of the player grid. Widths are in 1/1440 inch.
struct PlayerCell {
    bool occupied = false;
    std::string name;
    int32_t maxStrengthWidth = 0;  // grey bar: maximum physical strength
    int32_t strengthWidth = 0;     // coloured bar: current physical strength
    Rgb strengthColour = kStrengthColour;
    bool resting = false;
    Rgb background = kBenchCellColour;
};

// The refill of the grid (MakePlayerWin). A negative current strength is
// stored back as 0, which is why the record is not const.
std::array<PlayerCell, kGridSlots> MakePlayerCells(SaveData& s);

// The selected player's chart and labels in the grid window.
struct PlayerSummary {
    AbilityLevels levels{};
    std::string position;  // Force(1)
    std::string salary;    // Force(2)
    std::string age;       // Force(3)
    std::string state;     // Force(0)
    std::array<std::string, 3> matchGrades;  // サーブ, ストローク, 粘り
};
PlayerSummary SummaryOf(const SaveData& s, int slot);

// What a click on cell i (or a key aiming at it) does in the grid window.
enum class GridSelection {
    Nothing,        // i below 0
    KeepSelection,  // beyond the last player: only an open details window is refilled
    Select,         // a player: chart, labels, green frame and SelectedPlayer move to i
};
GridSelection GridSelectionOf(const SaveData& s, int i);

// Numeric keypad 8, 2, 4, 6 move the selection through the five-row grid.
enum class GridMove { Up, Down, Left, Right };
int GridMoveTarget(int selected, GridMove move);

// Sending to rest: a resting player is marked true; any non-zero mark reads
// as resting and toggles back to 0.
void ToggleRest(SaveData& s, int slot);
void RestEveryone(SaveData& s);  // 全員休み

// The details window (SensyuWin) for one slot.
struct PlayerDetails {
    int16_t slot = 0;
    std::string heading;   // Force(8): "No.", slot + 1, "　", full name
    std::string position;  // Force(7)
    std::string state;     // Force(15)
    std::string age;       // Force(0)
    int strengthWidth = 0;  // Force(10), pixels
    int strengthMaxX = 0;   // Line1, pixels from the left
    AbilityLevels levels{};
    std::array<std::string, 6> grades;
    std::array<std::string, 3> matchGrades;
    std::string restCaption;  // Command4
    bool previousEnabled = false;  // "←"
    bool nextEnabled = false;      // "→"
};
constexpr int kStrengthBarLeft = 18;
// The slot the details window can show for a wanted slot: within the players,
// so that the arrows never step past the last one even after the team shrank.
int16_t DetailsSlot(const SaveData& s, int wanted);
PlayerDetails DetailsOf(const SaveData& s, int slot);

// The practice report window (PrahoukokuWin).
struct PracticeReport {
    std::string injured;      // Yotei(3)
    std::string improved;     // Yotei(0)
    std::string coachName;    // Personal
    std::string coachGrade;   // F
    std::string coachPoints;  // CoachPoint
};
inline constexpr const char* kNoReport = "報告はありません";
PracticeReport MakePracticeReport(const SaveData& s);

}  // namespace rm
