// What the player windows show and the few changes they make: the grid of
// physical strength and rest marks, the selected player's summary, the details
// of one player, sending players to rest, and the practice report.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/palette.h"
#include "core/records.h"
#include "core/refusal.h"
#include "core/text.h"
#include "players/radar_chart.h"
#include "players/team_queries.h"

namespace rm {

constexpr int kGridSlots = 20;  // cells of the player grid, slots 0..19

constexpr Rgb kRegularCellColour = palette::kRegularCell;  // the purple of the legend
constexpr Rgb kBenchCellColour = palette::kBenchCell;
constexpr Rgb kStrengthLowColour{255, 0, 0};
constexpr Rgb kStrengthColour{255, 128, 0};
constexpr int16_t kStrengthLowBelow = 31;

// The background of a player's name cell in every window that lists the
// team: the purple of the legends for a regular.
Rgb NameCellColour(const TennisPlayer& p);

// One cell of the player grid. Widths are in 1/1440 inch.
struct PlayerCell {
    bool occupied = false;
    Text name;
    int32_t maxStrengthWidth = 0;  // grey bar: maximum physical strength
    int32_t strengthWidth = 0;     // coloured bar: current physical strength
    Rgb strengthColour = kStrengthColour;
    bool resting = false;
    Rgb background = kBenchCellColour;
};

// The refill of the grid (MakePlayerWin). A negative current strength is
// stored back as 0, which is why the record is not const.
std::array<PlayerCell, kGridSlots> MakePlayerCells(SaveData& s);

// The texts of one player as the player windows show them, built here and
// nowhere else: the grid window's summary, the details window and the
// coach-point allotment.
struct PlayerCardTexts {
    Text heading;    // "No.1　田中 拓也"
    Text position;   // "前衛" / "後衛"
    Text state;      // "状態　健康" / "状態　ケガ"
    Text gridState;  // "状態　普通" / "状態　ケガ": the grid window's wording
    Text age;        // "年齢 23歳"
    Text years;      // "23歳": the grid window's wording
    Text salary;     // "年俸 3000万円"
    AbilityLevels levels{};                  // stamina .. volley
    std::array<std::string, 6> grades;       // stamina .. volley
    std::array<std::string, 3> matchGrades;  // サーブ, ストローク, 粘り
};
PlayerCardTexts PlayerCard(const SaveData& s, int slot);

// What a click on cell i (or a key aiming at it) does in the grid window.
enum class GridSelection {
    Nothing,        // i below 0
    KeepSelection,  // beyond the last player: only an open details window is refilled
    Select,         // a player: chart, labels, green frame and SelectedPlayer move to i
};
GridSelection GridSelectionOf(const SaveData& s, int i);
// The slot the grid shows when it is refilled: the selected one while it
// still holds a player, otherwise (its player was dismissed or sent abroad)
// the last player of the team.
int KeptGridSelection(const SaveData& s, int selected);

// Numeric keypad 8, 2, 4, 6 move the selection through the five-row grid.
enum class GridMove { Up, Down, Left, Right };
int GridMoveTarget(int selected, GridMove move);

// Sending to rest (a double click in the grid, the details window's rest
// button): only a player can rest, so an empty slot is refused (the button
// greyed). A resting player is marked true; any non-zero mark reads as
// resting and toggles back to 0.
Verdict CanToggleRest(const SaveData& s, int slot);
bool ToggleRest(SaveData& s, int slot);
void RestEveryone(SaveData& s);  // 全員休み

// The details window (SensyuWin) for one slot: the card and what only that
// window draws.
struct PlayerDetails {
    int16_t slot = 0;
    PlayerCardTexts card;
    int strengthWidth = 0;  // Force(10), pixels
    int strengthMaxX = 0;   // Line1, pixels from the left
    Text restCaption;  // Command4
    bool previousEnabled = false;  // "←"
    bool nextEnabled = false;      // "→"
};
constexpr int kStrengthBarLeft = 18;
// The slot the details window can show for a wanted slot: within the players,
// so that the arrows never step past the last one even after the team shrank.
int16_t DetailsSlot(const SaveData& s, int wanted);
PlayerDetails DetailsOf(const SaveData& s, int slot);

// The practice report window (PrahoukokuWin). The save keeps each list as
// Japanese names, each followed by a full-width gap (season/evening); here
// every name becomes an entry of its own, written in the screen's language,
// that reads in Japanese exactly as its bytes in the save, gap included, so
// that the window breaks lines only between entries. An entry whose name the
// catalogue does not know (bytes from elsewhere) is shown as it was saved.
struct PracticeReport {
    std::vector<Text> injured;   // Yotei(3): "田中 拓也(3)　" …
    std::vector<Text> improved;  // Yotei(0): "田中 拓也　" …
    Text coachName;              // Personal
    std::string coachGrade;      // F
    Text coachPoints;            // CoachPoint
};
inline constexpr TextKey kNoReport = RM_TEXT("players", "報告はありません");
PracticeReport MakePracticeReport(const SaveData& s);

}  // namespace rm
