/*
 * A dialog for one plot at a time. Nine plot buttons sit in a three-by-three grid, each over a
 * hidden highlight label, beside an info column filled from DescribePlot. SelectPlot is the one
 * path that moves the highlight, refills the labels, enables 整備, 工事 and 購入 by the rule checks, and
 * stores the plot in the selection shared through Land(app_). Buy, Repair and Build act on that
 * shared plot, open another window through app_.game.OpenWindow, then call SelectPlot again so the
 * labels and buttons show the changed save data.
 */
#include "grounds/windows/land_management_window.h"

#include <QPushButton>

#include "core/palette.h"
#include "core/refusal.h"
#include "grounds/building.h"
#include "grounds/plot_info.h"
#include "grounds/plot_selection.h"
#include "grounds/repair.h"
#include "ui/fonts.h"
#include "ui/line_breaks.h"
#include "ui/screen_text.h"
#include "grounds/windows/land_selection.h"

namespace rm::ui {

using namespace land;

namespace {

// Plot i sits at column i % 3 and row i / 3; plot 5, for example, has its button at x = 14 + 64 ×
// 2 = 142, y = 14 + 50 × 1 = 64.
constexpr int kButtonW = 56, kButtonH = 42, kStepX = 64, kStepY = 50, kLeft = 14, kTop = 14;
constexpr int kInfoLeft = 220, kInfoWidth = 212;
const QColor kHighlight = ToQColor(palette::kChosenPlotFrame);

}  // namespace

TochiWin::TochiWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("土地管理"));
    setFont(DisplayFaceFont(10));
    // The info column runs from x 220 to 432, so the window is 220 + 212 + 12 = 444 pixels wide.
    setFixedSize(kInfoLeft + kInfoWidth + 12, 226);

    for (int i = 0; i < kPlots; ++i) {
        const int x = kLeft + kStepX * (i % 3), y = kTop + kStepY * (i / 3);
        Selection[static_cast<size_t>(i)] = new QLabel(this);
        // The highlight is 4 pixels larger on each side and is created before its button, so it
        // lies beneath the button and shows as a coloured frame around it.
        Selection[static_cast<size_t>(i)]->setGeometry(x - 4, y - 4, kButtonW + 8, kButtonH + 8);
        SetBackground(Selection[static_cast<size_t>(i)], kHighlight);
        Selection[static_cast<size_t>(i)]->hide();
        auto* b = new QPushButton(QString::number(i + 1), this);
        b->setGeometry(x, y, kButtonW, kButtonH);
        b->setFont(DisplayFaceFont(12, true));
        // Plot buttons do not become the default on focus, so Enter stays with 閉じる.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SelectPlot(i); });
        TochiS[static_cast<size_t>(i)] = b;
    }

    Suchi[suchi::kNumber] = LandLabel(this, {}, {kInfoLeft, 8, 70, 22}, 10);
    Suchi[suchi::kUsability] = LandLabel(this, {}, {kInfoLeft + 120, 8, kInfoWidth - 120, 22}, 10, true);
    Suchi[suchi::kUsability]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Suchi[suchi::kName] = LandLabel(this, {}, {kInfoLeft, 30, kInfoWidth, 26}, 13, true);
    Suchi[suchi::kComment] = LandLabel(this, {}, {kInfoLeft, 58, kInfoWidth, 58}, 9);
    Suchi[suchi::kComment]->setWordWrap(true);
    Suchi[suchi::kComment]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Suchi[suchi::kConditionHeading] = LandLabel(this, tr("状態"), {kInfoLeft, 118, 40, 20}, 9);
    bar_.Make(this, {kInfoLeft + 42, 123, kInfoWidth - 42, 10});
    Suchi[suchi::kBarBack] = bar_.back;
    Suchi[suchi::kBar] = bar_.bar;
    Suchi[suchi::kUpkeep] = LandLabel(this, {}, {kInfoLeft, 140, kInfoWidth, 22}, 10);

    auto button = [this](const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, 186, 84, 28);
        return b;
    };
    Command3 = button(tr("整備"), 14);
    Command4 = button(tr("工事"), 104);
    Command2 = button(tr("購入"), 194);
    Command1 = button(tr("閉じる"), 348);
    Command1->setDefault(true);
    connect(Command3, &QPushButton::clicked, this, &TochiWin::Repair);
    connect(Command4, &QPushButton::clicked, this, &TochiWin::Build);
    connect(Command2, &QPushButton::clicked, this, &TochiWin::Buy);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    ColourButtons();
    // This runs last because SelectPlot enables the command buttons, which must exist first.
    SelectPlot(Land(app_).SelectedPlot);
}

void TochiWin::ColourButtons() {
    for (int i = 0; i < kPlots; ++i)
        SetButtonColour(TochiS[static_cast<size_t>(i)],
                        ToQColor(PlotButtonColour(app_.game.Saves.CoatData[static_cast<size_t>(i)].CoatKind)));
}

void TochiWin::SelectPlot(int i) {
    // An index outside the plots changes nothing, not even the highlight.
    if (!IsPlot(i)) return;
    const SaveData& s = app_.game.Saves;
    // The old highlight is hidden before the new one shows; picking the same plot again hides it
    // and shows it again.
    Selection[static_cast<size_t>(Land(app_).SelectedPlot)]->hide();
    Selection[static_cast<size_t>(i)]->show();
    const PlotInfo info = DescribePlot(s, i);
    Suchi[suchi::kNumber]->setText(Qs(info.number));
    Suchi[suchi::kUsability]->setText(ScreenText(info.usable));
    Suchi[suchi::kName]->setText(ScreenText(info.name));
    Suchi[suchi::kComment]->setText(BreakForWidth(ScreenText(info.comment), Suchi[suchi::kComment]->font(), Suchi[suchi::kComment]->contentsRect().width()));
    Suchi[suchi::kUpkeep]->setText(ScreenText(info.upkeep));
    bar_.Show(info.bar);
    // Repair is checked against a mark set holding only this plot, the same set Repair hands to
    // the repair window.
    Command3->setEnabled(Offered(CanRepair(s, OnlyPlot(i))));
    Command4->setEnabled(Offered(CanRebuildPlot(s, i)));
    Command2->setEnabled(Offered(CanBuyLand(s, i)));
    ::rm::SelectPlot(Land(app_), i);
}

void TochiWin::Buy() {
    const int plot = Land(app_).SelectedPlot;
    // Only a successful purchase records the plot in CoNum and opens the bought-land window; the
    // buttons are recoloured and the plot redisplayed either way.
    if (BuyLand(app_.game, plot)) {
        Land(app_).CoNum = static_cast<int16_t>(plot);
        app_.game.OpenWindow(WindowId::BoughtTochiWinNoClose);
    }
    ColourButtons();
    SelectPlot(plot);
}

void TochiWin::Repair() {
    const int plot = Land(app_).SelectedPlot;
    // The marks hold only this plot while the repair window is opened, and are emptied once
    // OpenWindow returns.
    Land(app_).marks = OnlyPlot(plot);
    app_.game.OpenWindow(WindowId::SeibiWin);
    Land(app_).marks = {};
    SelectPlot(plot);
}

void TochiWin::Build() {
    const int plot = Land(app_).SelectedPlot;
    // CoNum tells the build window which plot to build on.
    Land(app_).CoNum = static_cast<int16_t>(plot);
    app_.game.OpenWindow(WindowId::BoughtTochiWin);
    ColourButtons();
    SelectPlot(plot);
}

}  // namespace rm::ui
