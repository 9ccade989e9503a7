/*
 * A dialog over all nine plots. OverviewPicture holds its own QImage with the reduced plots and
 * repair marks; over it sit, for each plot, a condition-bar back, the bar and a transparent
 * ClickArea. A click, or Space, on a plot flips its mark in the shared Land(app_).marks, and
 * RedrawOverview repaints the picture and enables 整備, 工事 and 購入 from those marks. Rebuild
 * refreshes bars, court counts and tenant names from the save data and then redraws; each action
 * calls it after its window. The marks are emptied when the dialog opens, when it is destroyed,
 * and when done leaves it hidden.
 */
#include "grounds/windows/land_overview_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>

#include "core/refusal.h"
#include "grounds/building.h"
#include "grounds/land_overview.h"
#include "grounds/repair.h"
#include "grounds/windows/grounds_artwork.h"
#include "ui/fonts.h"
#include "ui/key_chooser.h"
#include "ui/screen_text.h"
#include "grounds/windows/land_selection.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

using namespace land;

namespace {

const QColor kBackground(255, 192, 128);
const QColor kPlotGround(236, 228, 204);
constexpr int kAreaW = 360, kAreaH = 300;
constexpr int kAreaLeft = 14, kAreaTop = 14;
constexpr int kRightLeft = kAreaLeft + kAreaW + 14;
constexpr int kRightWidth = 262;

QRect ToQRect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

// The surface is 360 by 300 plain pixels at the widget's device pixel ratio, so it covers the area
// at the screen's density; it starts in the plot ground colour.
OverviewPicture::OverviewPicture(QWidget* parent) : QWidget(parent), surface(DenseImage(QSize(kAreaW, kAreaH), SheetRatio(this), QImage::Format_RGB32)) {
    setFixedSize(kAreaW, kAreaH);
    // paintEvent draws the surface over every exposed pixel, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface.fill(kPlotGround);
}

void OverviewPicture::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the exposed part is repainted.
    p.setClipRect(e->rect());
    p.drawImage(QPoint(0, 0), surface);
}

WholeTochiWin::WholeTochiWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("土地情報"));
    setFont(DisplayFaceFont(10));
    SetBackground(this, kBackground);
    // The right column starts at 14 + 360 + 14 = 388, so the dialog is 388 + 262 + 12 = 662 wide
    // and 14 + 300 + 18 = 332 high.
    setFixedSize(kRightLeft + kRightWidth + 12, kAreaTop + kAreaH + 18);

    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(2);
    border->setGeometry(kAreaLeft - 2, kAreaTop - 2, kAreaW + 4, kAreaH + 4);
    Picture = new OverviewPicture(this);
    Picture->setAccessibleName(tr("土地の区画"));
    Picture->move(kAreaLeft, kAreaTop);
    for (int i = 0; i < kPlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        // These labels and the click area are children of the picture, above its image. The order
        // of creation stacks the bar above its back and the click area above both, so the click
        // area receives the clicks.
        BarBack[k] = new QLabel(Picture);
        SetBackground(BarBack[k], ToQColor(kOverviewBarBack));
        ConditionBar[k] = new QLabel(Picture);
        Elected[k] = new ClickArea(Picture);
        Elected[k]->setGeometry(ToQRect(OverviewClickArea(i)));
        Elected[k]->setCursor(Qt::PointingHandCursor);
        connect(Elected[k], &ClickArea::clicked, this, [this, i] { FlipPlot(i); });
    }
    // The keys move over the plots; Space marks or unmarks one, Enter is the
    // window's default button as ever.
    new KeyChooser(
        Picture, kPlots, [this](int i) { return Elected[static_cast<size_t>(i)]->geometry(); },
        [this](int i) { FlipPlot(i); }, KeyChooser::Arrows::Move, KeyChooser::Enter::Pass);
    // These create the labels that Rebuild fills, so they must come before the Rebuild at the end
    // of the constructor.
    BuildCounts();
    BuildTenants();

    auto button = [this](const QString& text, int x, int y) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, y, 82, 30);
        b->setAutoDefault(false);
        return b;
    };
    // Two rows of buttons, at y 236 and 276.
    const int rows = kAreaTop + 222;
    Command1 = button(tr("整備"), kRightLeft, rows);
    Command2 = button(tr("工事"), kRightLeft + 90, rows);
    Command3 = button(tr("購入"), kRightLeft + 180, rows);
    Command5 = button(tr("テナント"), kRightLeft, rows + 40);
    Command6 = button(tr("閉じる"), kRightLeft + 180, rows + 40);
    Command6->setDefault(true);
    // These stay off until RedrawOverview weighs the marks.
    for (QPushButton* b : {Command1, Command2, Command3}) b->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &WholeTochiWin::Repair);
    connect(Command2, &QPushButton::clicked, this, &WholeTochiWin::Build);
    connect(Command3, &QPushButton::clicked, this, &WholeTochiWin::Buy);
    connect(Command5, &QPushButton::clicked, this, &WholeTochiWin::Tenants);
    connect(Command6, &QPushButton::clicked, this, &QDialog::reject);

    // Marks live only while the overview is open.
    Land(app_).marks = {};
    Rebuild();
}

// Destroying the dialog also empties the marks, so they do not outlive it.
WholeTochiWin::~WholeTochiWin() { Land(app_).marks = {}; }

void WholeTochiWin::BuildCounts() {
    auto* box = new QGroupBox(tr("コート状況"), this);
    box->setGeometry(kRightLeft, kAreaTop - 4, kRightWidth, 112);
    const QString heads[] = {tr("晴れ/昼間"), tr("晴れ/夜"), tr("雨天時")};
    // Three columns, at x 90, 147 and 204 inside the box, one under each heading.
    for (int c = 0; c < 3; ++c) {
        QLabel* h = LandLabel(box, heads[c], {90 + 57 * c, 22, 56, 20}, 8);
        h->setAlignment(Qt::AlignCenter);
    }
    LandLabel(box, tr("使えるコート"), {6, 48, 84, 22}, 9);
    LandLabel(box, tr("使えないコート"), {6, 76, 84, 22}, 9);
    auto count = [box](int c, int y) {
        QLabel* l = LandLabel(box, {}, {90 + 57 * c, y, 56, 22}, 12, true);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    AllCoat = count(0, 48);
    LightCoat = count(1, 48);
    InCoat = count(2, 48);
    // Num is indexed by the enum's values 6, 7 and 8; slots 0 to 5 stay null and unused.
    Num[kUnusableSunnyDay] = count(0, 76);
    Num[kUnusableSunnyNight] = count(1, 76);
    Num[kUnusableRain] = count(2, 76);
}

void WholeTochiWin::BuildTenants() {
    auto* box = new QGroupBox(tr("テナント"), this);
    box->setGeometry(kRightLeft, kAreaTop + 116, kRightWidth, 92);
    for (int p = 0; p < kTenantPlaces; ++p) {
        LandLabel(box, tr("テナント%1").arg(p + 1), {10, 20 + 22 * p, 90, 20}, 9);
        TenantKind[static_cast<size_t>(p)] = LandLabel(box, tr("なし"), {100, 20 + 22 * p, 154, 20}, 10, true);
    }
}

void WholeTochiWin::Rebuild() {
    const SaveData& s = app_.game.Saves;
    for (int i = 0; i < kPlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const OverviewBar b = OverviewConditionBar(s, i);
        BarBack[k]->setVisible(b.shown);
        // A bar of zero width is hidden while its back still shows. A plot whose bar is not shown
        // keeps its old geometry and colour, hidden.
        ConditionBar[k]->setVisible(b.shown && b.bar.w > 0);
        if (!b.shown) continue;
        BarBack[k]->setGeometry(ToQRect(b.back));
        ConditionBar[k]->setGeometry(ToQRect(b.bar));
        SetBackground(ConditionBar[k], ToQColor(b.colour));
    }
    const OverviewCounts n = CountOverviewCourts(s);
    AllCoat->setText(QString::number(n.AllCoat));
    LightCoat->setText(QString::number(n.LightCoat));
    InCoat->setText(QString::number(n.InCoat));
    Num[kUnusableSunnyDay]->setText(QString::number(n.Num6()));
    Num[kUnusableSunnyNight]->setText(QString::number(n.Num7()));
    Num[kUnusableRain]->setText(QString::number(n.Num8()));
    const auto tenants = TenantFrameTexts(s);
    for (size_t p = 0; p < tenants.size(); ++p) TenantKind[p]->setText(ScreenText(tenants[p]));
    RedrawOverview();
}

void WholeTochiWin::RedrawOverview() {
    const SaveData& s = app_.game.Saves;
    const PlotMarks& marks = Land(app_).marks;
    // The ground goes first, then the plots, then the marks on top, so a cleared mark leaves
    // nothing behind.
    Picture->surface.fill(kPlotGround);
    DrawOverviewMap(Picture->surface, s);
    for (int i = 0; i < kPlots; ++i)
        if (marks[static_cast<size_t>(i)]) DrawPlotMark(Picture->surface, i);
    // Each button is enabled only when Offered accepts the rule check on the current marks.
    Command1->setEnabled(Offered(CanRepair(s, marks)));
    Command2->setEnabled(Offered(CanRebuildMarked(s, marks)));
    Command3->setEnabled(Offered(CanBuyMarked(s, marks)));
    Picture->update();
}

void WholeTochiWin::FlipPlot(int i) {
    FlipMark(Land(app_).marks, i);
    // Every change of the marks redraws the picture and weighs the buttons again.
    RedrawOverview();
}

void WholeTochiWin::Repair() {
    app_.game.OpenWindow(WindowId::SeibiWin);
    Rebuild();
}

void WholeTochiWin::Build() {
    // Building goes to the last marked plot, passed to the build window through CoNum.
    Land(app_).CoNum = static_cast<int16_t>(LastMarked(Land(app_).marks));
    app_.game.OpenWindow(WindowId::BoughtTochiWin);
    Rebuild();
}

void WholeTochiWin::Buy() {
    // As with Build, only the last marked plot is bought; CoNum and the bought-land window follow
    // only on success.
    const int plot = LastMarked(Land(app_).marks);
    if (BuyLand(app_.game, plot)) {
        Land(app_).CoNum = static_cast<int16_t>(plot);
        app_.game.OpenWindow(WindowId::BoughtTochiWinNoClose);
    }
    Rebuild();
}

void WholeTochiWin::Tenants() {
    app_.game.OpenWindow(WindowId::TennantBuilt);
    Rebuild();
}

void WholeTochiWin::done(int r) {
    PlacedDialog::done(r);
    // The marks are emptied only if the dialog is no longer visible after the base done.
    if (!isVisible()) Land(app_).marks = {};
}

}  // namespace rm::ui
