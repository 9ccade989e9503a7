// 土地管理 (15): one plot at a time, picked from nine buttons laid out like the
// grounds; buying it, building on it, repairing it.
#pragma once

#include <array>

#include "core/record_codes.h"
#include "grounds/windows/land_widgets.h"
#include "grounds/windows/plot_labels.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QPushButton;

namespace rm::ui {

class TochiWin : public PlacedDialog {
    Q_OBJECT

public:
    TochiWin(AppContext& app, QWidget* parent = nullptr);

    // Shows plot i and makes it the selected plot.
    void SelectPlot(int i);

    std::array<QPushButton*, kPlots> TochiS{};
    std::array<QLabel*, kPlots> Selection{};  // the highlight behind the selected plot
    // The plot's labels, by land::suchi's names: number, usability, name,
    // comment, upkeep, "状態" and the condition bar's back and bar.
    std::array<QLabel*, land::suchi::kCount> Suchi{};
    QPushButton* Command1 = nullptr;  // 閉じる
    QPushButton* Command2 = nullptr;  // 購入
    QPushButton* Command3 = nullptr;  // 整備
    QPushButton* Command4 = nullptr;  // 工事

private:
    void ColourButtons();
    void Buy();
    void Repair();
    void Build();

    AppContext& app_;
    land::ConditionBarLabels bar_;
};

}  // namespace rm::ui
