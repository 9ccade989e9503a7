// The line-up window: the bench of fifteen cells, the five positions, swaps
// and moves. Every change is written to the players at once; the window will
// not close while a position is vacant.
#pragma once

#include <array>

#include "matches/line_up.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class ClickLabel;
class HexaGraph;

class RegurarSetWin : public PlacedDialog {
    Q_OBJECT

public:
    RegurarSetWin(AppContext& app, QWidget* parent = nullptr);

    // The detail labels Force(i) and RF(i) by what they show.
    enum DetailIndex : int { kAge = 0, kType = 6, kCondition = 7, kServe = 11, kStroke = 12, kTenacity = 13 };

    std::array<ClickLabel*, kBenchCells> NameSection{};
    std::array<QLabel*, kBenchCells> Elected{};
    std::array<ClickLabel*, kLineUpPositions + 1> RNameSection{};  // 1..5
    std::array<QLabel*, kLineUpPositions + 1> RElected{};          // 1..5
    std::array<QPushButton*, kLineUpPositions + 1> ChangeKey{};    // 1..5 "←→"
    QPushButton* Up = nullptr;    // "↑"
    QPushButton* Down = nullptr;  // "↓"
    // The bench by whole columns, when it holds more players than cells.
    QPushButton* BenchBack = nullptr;
    QPushButton* BenchOn = nullptr;
    QPushButton* Command1 = nullptr;  // "決定"
    // Puts up the five and their order a careful manager would field for
    // today's match (or the next title's); the player can change them after.
    QPushButton* Advice = nullptr;
    void AdviseLineUp();
    HexaGraph* BenchGraph = nullptr;
    HexaGraph* RBenchGraph = nullptr;
    QLabel* Force(int i) const;
    QLabel* RF(int i) const;

    const LineUpBoard& Board() const { return board_; }

    // What a click on a cell, a button or a key does.
    void ClickBench(int cell);
    void ClickPosition(int position);
    void Swap(int position);
    void MoveUp();
    void MoveDown();
    void ScrollBench(int direction);

protected:
    bool MayClose() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Details {
        HexaGraph* graph = nullptr;
        std::array<QLabel*, 14> labels{};
    };
    Details MakeDetails(QWidget* frame, int x, int y, bool captioned);
    void ShowDetails(Details& d, const LineUpDetails* shown);
    // Re-reads the players and the board into every control.
    void ShowBoard();

    AppContext& app_;
    LineUpBoard board_;
    Details bench_, regulars_;
};

}  // namespace rm::ui
