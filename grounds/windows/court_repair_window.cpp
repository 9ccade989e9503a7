/*
 * Qt dialog over a RepairWindowState opened from the shared plot marks. Three checkable level
 * buttons in an exclusive group pick the level, and each pick rewrites the price label. 整備 hands
 * the marks and the state to rm::Repair and closes the window only when that returns true.
 */
#include "grounds/windows/court_repair_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

#include "core/refusal.h"
#include "grounds/windows/land_widgets.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"
#include "grounds/windows/land_selection.h"

namespace rm::ui {

using namespace land;

namespace {
const QColor kLevelFace(255, 224, 160);
const QColor kLevelChosen(255, 160, 64);
}  // namespace

SeibiWin::SeibiWin(AppContext& app, QWidget* parent)
    : PlacedDialog(parent), app_(app), state_(OpenRepairWindow(Land(app).marks)) {
    setWindowTitle(tr("整備を行います"));
    setFont(DisplayFaceFont(10));
    setFixedSize(300, 176);

    LandLabel(this, tr("整備するコート"), {14, 10, 130, 24}, 11);
    Cnt = LandLabel(this, ScreenText(RepairCountText(state_)), {150, 10, 60, 24}, 12, true);

    // Left to right: the most thorough first.
    auto* group = new QButtonGroup(this);
    // Each button's group id is its level, so idClicked hands the level straight to ChooseLevel; x
    // runs 14, 106 and 198 for thorough, normal and light.
    for (int level = kRepairThorough; level >= kRepairLight; --level) {
        auto* b = new QPushButton(ScreenText(RepairLevelCaption(level)), this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setGeometry(14 + 92 * (kRepairThorough - level), 44, 86, 34);
        SetButtonColour(b, kLevelFace);
        // The chosen level stands out as a pressed, deeper button.
        b->setStyleSheet(b->styleSheet() +
                         QStringLiteral("QPushButton:checked { background-color: %1; }").arg(kLevelChosen.name()));
        group->addButton(b, level);
        Level[static_cast<size_t>(level)] = b;
    }
    connect(group, &QButtonGroup::idClicked, this, &SeibiWin::ChooseLevel);

    LandLabel(this, tr("金額"), {14, 92, 60, 24}, 11);
    Moneys = LandLabel(this, {}, {80, 92, 120, 24}, 12, true);

    Command1 = new QPushButton(tr("整備"), this);
    Command1->setGeometry(100, 134, 90, 30);
    Command1->setDefault(true);
    // Whether 整備 is enabled is decided once, from the marks as they are when the window opens.
    Command1->setEnabled(Offered(CanRepair(app_.game.Saves, Land(app_).marks)));
    Command2 = new QPushButton(tr("閉じる"), this);
    Command2->setGeometry(196, 134, 90, 30);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The ::rm prefix reaches the free function; a refusal or a no answer returns false and
        // the window stays open.
        if (::rm::Repair(app_.game, Land(app_).marks, state_)) accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // This runs last because it needs Level and Moneys; it checks the normal button and writes the
    // first price.
    ChooseLevel(kRepairNormal);
}

void SeibiWin::ChooseLevel(int level) {
    ChooseRepairLevel(state_, level);
    // The index is state_.level rather than the argument, so a level out of range checks the
    // previous button again instead of reaching the empty slot 0.
    Level[static_cast<size_t>(state_.level)]->setChecked(true);
    Moneys->setText(ScreenText(RepairCostText(state_)));
}

}  // namespace rm::ui
