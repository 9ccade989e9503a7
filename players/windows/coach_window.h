// The coach window: the pool in a grid, hiring and dismissing.
#pragma once

#include <array>

#include "players/coaches.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class ClickLabel;

// Ten cells in two columns of five: name, grade and salary of every coach but
// the hired one.
class CoachList : public QWidget {
    Q_OBJECT
public:
    explicit CoachList(QWidget* parent = nullptr);

    void MakeList(const SaveData& s);
    // Does nothing for a blank cell.
    void SelectCell(int c);
    int16_t ElectedCoach() const { return elected_; }
    int SelectedCell() const { return selected_; }

    std::array<QLabel*, kCoachCells> CName{};
    std::array<QLabel*, kCoachCells> CRank{};
    std::array<QLabel*, kCoachCells> CSala{};
    std::array<QLabel*, kCoachCells> CoachNamePre{};
    std::array<ClickLabel*, kCoachCells> El{};

private:
    std::array<int16_t, kCoachCells> coachOfCell_{};
    int selected_ = 0;
    int16_t elected_ = 0;
};

class ElectCoach : public PlacedDialog {
    Q_OBJECT
public:
    ElectCoach(AppContext& app, QWidget* parent = nullptr);

    CoachList* CoachLists = nullptr;
    QPushButton* Command1 = nullptr;  // 上記のコーチと契約
    QPushButton* Command2 = nullptr;  // 現在のコーチを解約
    QPushButton* Command3 = nullptr;  // キャンセル

private:
    void Hire();
    void Dismiss();

    AppContext& app_;
};

}  // namespace rm::ui
