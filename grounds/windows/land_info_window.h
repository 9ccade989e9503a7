// 土地情報 (27): the plot last picked on the map or in the land management
// window, and how many courts can be played on.
#pragma once

#include <array>

#include "grounds/windows/land_widgets.h"
#include "grounds/windows/plot_labels.h"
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

    // The plot's labels, by land::suchi's names: usability, name, upkeep,
    // "状態" and the condition bar's back and bar.
    std::array<QLabel*, land::suchi::kCount> Suchi{};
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
