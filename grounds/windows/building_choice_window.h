// 建設物を選んでください (0): what goes up on a plot. After a purchase the
// window is left only by building something.
#pragma once

#include <array>

#include "grounds/building.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace rm::ui {

class BoughtTochiWin : public PlacedDialog {
    Q_OBJECT

public:
    enum Closing { Closable, MustBuild };
    BoughtTochiWin(AppContext& app, QWidget* parent, Closing closing);

    // A click on kindCoat(k).
    void ChooseKind(int k);
    const BuildWindowState& State() const { return state_; }

    QLabel* Picture = nullptr;
    QLabel* Suchi = nullptr;   // building cost
    QLabel* Kouzis = nullptr;  // building time
    std::array<QPushButton*, kTrainingRoom + 1> kindCoat{};  // kindCoat(1), (5), (7)
    QCheckBox* Checks = nullptr;      // 照明有
    QPushButton* Command1 = nullptr;  // 建設
    QPushButton* Command2 = nullptr;  // 閉じる

protected:
    bool MayClose() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowState();

    AppContext& app_;
    BuildWindowState state_;
    bool built_ = false;
};

}  // namespace rm::ui
