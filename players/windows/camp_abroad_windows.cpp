/*
 * Builds the two yearly offer dialogs over the camp and study abroad rules. Buttons and cells only
 * change the dialog's choice through rule functions that refuse bad input. The final button hands
 * the choice to DecideCamp or SendAbroad, and the dialog accepts only when that call returns true.
 * Escape is routed to the "no" answer.
 */
#include "players/windows/camp_abroad_windows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "players/windows/player_widgets.h"
#include "ui/click_label.h"
#include "ui/grade_widgets.h"
#include "ui/key_chooser.h"
#include "ui/radar_chart_widget.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

constexpr int kCellW = 112, kCellH = 22, kCellStepY = 24;
constexpr int kCellsPerColumn = 5;

}  // namespace

// ---- training camp ----

GasyuElectWin::GasyuElectWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("合宿地を決めてください"));
    setFont(DisplayFont(11));
    auto* levels = new QButtonGroup(this);
    for (int i = 0; i < kCampLevels; ++i) {
        // Button ids are the camp levels, so idClicked passes the level straight to ChooseLevel.
        Plices[i] = new QPushButton(ScreenText(CampLevelCaption(i)), this);
        Plices[i]->setCheckable(true);
        Plices[i]->setGeometry(12 + i * 96, 12, 90, 40);
        levels->addButton(Plices[i], i);
    }
    connect(levels, &QButtonGroup::idClicked, this, &GasyuElectWin::ChooseLevel);
    pl = new QLabel(this);
    pl->setGeometry(12, 62, 200, 28);
    pl->setFont(DisplayFont(12));
    Command1 = new QPushButton(tr("決定"), this);
    Command1->setGeometry(204, 60, 90, 32);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &GasyuElectWin::Decide);
    setFixedSize(306, 104);
    // Checks 行かない and shows its fee, so the fee label is filled at opening.
    ChooseLevel(0);
}

void GasyuElectWin::ChooseLevel(int level) {
    if (level < 0 || level >= kCampLevels) return;
    campLevel_ = level;
    Plices[level]->setChecked(true);
    pl->setText(ScreenText(CampFeeText(app_.game.Saves, level)));
}

void GasyuElectWin::Decide() {
    if (DecideCamp(app_.game, campLevel_)) accept();
}

void GasyuElectWin::reject() {
    // Escape books "no camp" but still asks; if that question is declined, the window stays open.
    ChooseLevel(0);
    Decide();
}

void GasyuElectWin::closeEvent(QCloseEvent* e) {
    // Spontaneous closes come from the window system, such as the close box, and are dropped;
    // other closes reach PlacedDialog.
    if (e->spontaneous()) return e->ignore();
    PlacedDialog::closeEvent(e);
}

// ---- study abroad ----

ChRyugaku::ChRyugaku(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("留学させる選手を選んでください"));
    setFont(DisplayFaceFont(10));
    const SaveData& s = app_.game.Saves;

    HexaGraph1 = new HexaGraph(this);
    HexaGraph1->setGeometry(12, 10, 160, 160);
    Force = new QLabel(this);
    Force->setGeometry(184, 10, 290, 26);
    Force->setFont(DisplayFaceFont(11, true));

    auto* destinations = new QButtonGroup(this);
    int row = 0;
    for (int d : kAbroadDestinations) {
        QPushButton* b = new QPushButton(ScreenText(AbroadDestinationCaption(d)), this);
        b->setCheckable(true);
        // Destinations fill two columns in listed order: Russia and France on the first row,
        // America and Britain on the second.
        b->setGeometry(184 + (row % 2) * 146, 48 + (row / 2) * 40, 140, 34);
        // The button id is the destination index itself, which also indexes Saki, so Saki needs
        // six entries to reach index 5.
        destinations->addButton(b, d);
        Saki[static_cast<size_t>(d)] = b;
        ++row;
    }
    connect(destinations, &QButtonGroup::idClicked, this, &ChRyugaku::SelectDestination);

    const int gridTop = 184;
    const auto names = AbroadNameCells(s);
    for (int i = 0; i < kMaxPlayers; ++i) {
        auto* cell = new ClickLabel(this);
        // Five cells per column across four columns: cell 7 sits in column 1, row 2.
        cell->setGeometry(12 + (i / kCellsPerColumn) * (kCellW + 4), gridTop + (i % kCellsPerColumn) * kCellStepY, kCellW,
                          kCellH);
        cell->setAlignment(Qt::AlignCenter);
        ShowName(cell, ScreenText(names[static_cast<size_t>(i)]));
        SetBackground(cell, ToQColor(kAbroadCellColour));
        connect(cell, &ClickLabel::clicked, this, [this, i] { SelectPlayer(i); });
        NameSection[static_cast<size_t>(i)] = cell;
    }

    auto* keys = KeyChooser::OverCells(this, windowTitle(), {NameSection.begin(), NameSection.end()},
                                       [this](int i) { SelectPlayer(i); });
    keys->SetUsable([this](int i) { return !NameSection[static_cast<size_t>(i)]->text().isEmpty(); });
    keys->SetCurrent([this] { return choice_.player; });

    const int buttonsY = gridTop + kCellsPerColumn * kCellStepY + 10;
    Command1 = new QPushButton(tr("留学させる"), this);
    Command2 = new QPushButton(tr("留学させない"), this);
    Command1->setGeometry(12, buttonsY, 140, 32);
    Command2->setGeometry(4 * (kCellW + 4) - 132, buttonsY, 140, 32);
    connect(Command1, &QPushButton::clicked, this, &ChRyugaku::Send);
    connect(Command2, &QPushButton::clicked, this, &ChRyugaku::Decline);
    setFixedSize(4 * (kCellW + 4) + 20, buttonsY + 44);

    // Selecting player 0 paints his cell and fills the chart; it does nothing if slot 0 is empty.
    SelectPlayer(0);
    SelectDestination(1);
    // Set again here because SelectPlayer returns early on an empty slot and then leaves the send
    // button untouched.
    Command1->setEnabled(Offered(CanSendAbroad(s, choice_)));
}

void ChRyugaku::SelectPlayer(int slot) {
    const SaveData& s = app_.game.Saves;
    const int before = choice_.player;
    if (!SelectAbroadPlayer(s, choice_, slot)) return;
    HexaGraph1->MakeGraph(AbroadChartLevels(s, slot));
    ShowFitted(Force, ScreenText(AbroadForceText(s, slot)));
    // The old cell is reset before the new one is marked, so selecting the same player again still
    // leaves him marked.
    SetBackground(NameSection[static_cast<size_t>(before)], ToQColor(kAbroadCellColour));
    SetBackground(NameSection[static_cast<size_t>(slot)], ToQColor(kAbroadSelectedColour));
    Command1->setEnabled(Offered(CanSendAbroad(s, choice_)));
}

void ChRyugaku::SelectDestination(int destination) {
    if (!SelectAbroadDestination(choice_, destination)) return;
    // Checking by code keeps the button group in step when the choice is made without a click, as
    // at opening.
    Saki[static_cast<size_t>(destination)]->setChecked(true);
}

void ChRyugaku::Send() {
    if (SendAbroad(app_.game, choice_)) accept();
}

void ChRyugaku::Decline() {
    if (DeclineAbroad(app_.game)) accept();
}

void ChRyugaku::reject() { Decline(); }

void ChRyugaku::closeEvent(QCloseEvent* e) {
    if (e->spontaneous()) return e->ignore();
    PlacedDialog::closeEvent(e);
}

}  // namespace rm::ui
