/*
 * Qt dialog for choosing what to build on the plot held in Land(app).CoNum. It keeps a
 * BuildWindowState made by OpenBuildWindow, and every change from a kind button or the lights
 * check box goes through the rm build functions. ShowState then redraws all the controls from that
 * state. 建設 closes the window only once ConfirmConstruction agrees, and closing without building
 * depends on CanCloseBuildWindow, which sees the Closing argument through the state.
 */
#include "grounds/windows/building_choice_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "core/refusal.h"
#include "grounds/court_catalogue.h"
#include "grounds/windows/grounds_artwork.h"
#include "grounds/windows/land_widgets.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/screen_text.h"
#include "grounds/windows/land_selection.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

using namespace land;

BoughtTochiWin::BoughtTochiWin(AppContext& app, QWidget* parent, Closing closing)
    : PlacedDialog(parent),
      app_(app),
      state_(OpenBuildWindow(app.game.Saves, Land(app).CoNum, closing == Closable)) {
    setWindowTitle(tr("建設物を選んでください"));
    setFont(DisplayFaceFont(10));
    setFixedSize(376, 236);

    Picture = new QLabel(this);
    Picture->setGeometry(12, 12, 164, 124);
    Picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture->setLineWidth(2);
    Picture->setAlignment(Qt::AlignCenter);
    Suchi = LandLabel(this, {}, {12, 142, 164, 22}, 10, true);
    Kouzis = LandLabel(this, {}, {12, 164, 164, 22}, 10);

    int y = 12;
    // The buttons stack 38 pixels apart from y 12, with the check box just below the last one;
    // kindCoat is indexed by kind, so only the kinds in kBuildChoices get buttons.
    for (int k : kBuildChoices) {
        auto* b = new QPushButton(ScreenText(CNames(k)), this);
        b->setGeometry(196, y, 164, 32);
        // The kind buttons are not auto-default, so Return stays on 建設.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, k] { ChooseKind(k); });
        kindCoat[static_cast<size_t>(k)] = b;
        y += 38;
    }
    Checks = new QCheckBox(tr("照明有"), this);
    Checks->setGeometry(200, y + 2, 150, 24);
    connect(Checks, &QCheckBox::clicked, this, [this] {
        // ShowState sets the box from state_.lights afterwards, so the box always shows the state
        // even when the click did not change it.
        ToggleLights(app_.game.Saves, state_);
        ShowState();
    });

    Command1 = new QPushButton(tr("建設"), this);
    Command1->setGeometry(176, 194, 90, 30);
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("閉じる"), this);
    Command2->setGeometry(272, 194, 90, 30);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (!ConfirmConstruction(app_.game, state_)) return;
        // Setting built_ lets MayClose allow this accept even when the state forbids closing.
        built_ = true;
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    ShowState();
}

void BoughtTochiWin::ChooseKind(int k) {
    ChooseBuildKind(app_.game.Saves, state_, k);
    ShowState();
}

void BoughtTochiWin::ShowState() {
    const SaveData& s = app_.game.Saves;
    for (int k : kBuildChoices) {
        QPushButton* b = kindCoat[static_cast<size_t>(k)];
        SetButtonColour(b, ToQColor(BuildChoiceBackground(state_, k)));
        // Each button's colour and enabled state are worked out again from the state and the save,
        // which is why every change ends in ShowState.
        b->setEnabled(Offered(CanChooseBuildKind(s, k)));
    }
    Suchi->setText(ScreenText(BuildCostText(state_.kind)));
    Kouzis->setText(ScreenText(BuildTimeText(state_.kind)));
    Picture->setPixmap(QPixmap::fromImage(BuildingPicture(state_.kind, SheetRatio(this))));
    NameFor(Picture, tr("%1の絵").arg(Shown(CNames(state_.kind))));
    Checks->setEnabled(Offered(CanToggleLights(s, state_)));
    Checks->setChecked(state_.lights);
    // 閉じる is disabled whenever CanCloseBuildWindow answers with a refusal.
    Command2->setEnabled(Offered(CanCloseBuildWindow(state_)));
}

// Closing is allowed after a build, or when CanCloseBuildWindow gives no refusal (an empty
// Verdict).
bool BoughtTochiWin::MayClose() { return built_ || !CanCloseBuildWindow(state_); }

// The close box never closes it: 閉じる (or Escape) does, when it may.
void BoughtTochiWin::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace rm::ui
