// 土地情報 (27): the plot last picked on the map or in the land management
// window, and how many courts can be played on.
#pragma once

#include <array>

#include "grounds/windows/land_widgets.h"
#include "ui/child_window.h"

class QPushButton;

namespace rm::ui {

class TochiInfoWin : public ChildWindow {
    Q_OBJECT

public:
    TochiInfoWin(AppContext& app, ChildHost& frame);

    void Refill() override;
    void RefillCourtCounts() override;
    // The picked plot's name, usability, upkeep and condition bar.
    void TochiShosai();

    // Suchi(2) usability, Suchi(3) name, Suchi(5) upkeep, Suchi(8) "状態",
    // Suchi(11) and Suchi(12) the condition bar's back and bar.
    std::array<QLabel*, 13> Suchi{};
    QLabel* NotUse = nullptr;
    QLabel* DCanUse = nullptr;
    QLabel* YCanUse = nullptr;
    QLabel* Day = nullptr;    // "昼"
    QLabel* Night = nullptr;  // "夜"
    QPushButton* Command1 = nullptr;  // 土地詳細

private:
    land::ConditionBarLabels bar_;
};

}  // namespace rm::ui
