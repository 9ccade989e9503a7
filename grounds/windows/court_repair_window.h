// 整備を行います (8): repairs the marked courts at one of three levels.
#pragma once

#include <array>

#include "grounds/repair.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class SeibiWin : public PlacedDialog {
    Q_OBJECT

public:
    SeibiWin(AppContext& app, QWidget* parent = nullptr);

    void ChooseLevel(int level);
    const RepairWindowState& State() const { return state_; }

    QLabel* Cnt = nullptr;
    QLabel* Moneys = nullptr;
    std::array<QPushButton*, 4> Level{};  // Level(1) 軽く .. Level(3) しっかり
    QPushButton* Command1 = nullptr;      // 整備
    QPushButton* Command2 = nullptr;      // 閉じる

private:
    AppContext& app_;
    RepairWindowState state_;
};

}  // namespace rm::ui
