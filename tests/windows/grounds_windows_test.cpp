// The grounds' windows: the map and the land information window in the frame,
// the land management window, the overview, the build, repair and tenant
// windows. What they show, what they enable, what a click picks and what is
// refused.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "core/money.h"
#include "core/language.h"
#include "frame_fixture.h"
#include "japanese_shown.h"
#include "text_fit.h"
#include "grounds/court_catalogue.h"
#include "grounds/grounds_map.h"
#include "grounds/windows/building_choice_window.h"
#include "grounds/windows/grounds_artwork.h"
#include "grounds/windows/court_repair_window.h"
#include "grounds/windows/tenant_windows.h"
#include "grounds/windows/land_info_window.h"
#include "grounds/windows/land_selection.h"
#include "grounds/windows/land_management_window.h"
#include "grounds/windows/map_window.h"
#include "grounds/building.h"
#include "grounds/plot_info.h"
#include "grounds/tenants.h"
#include "grounds/windows/land_overview_window.h"
#include "ui/language.h"

using namespace rm;
using rm::test::HasJapanese;
using rm::test::JapaneseShown;
using namespace rm::ui;
using rm::test::FrameFixture;
using rm::ui::land::ClickArea;
namespace suchi = rm::ui::land::suchi;

namespace {

// The grounds of a new game: land for sale, an outdoor court on plot 2 and
// the office on plot 5.
void NewGrounds(SaveData& s) {
    // Every plot is first set to land for sale so that the two assignments after it only overwrite
    // plots 2 and 5; swapping the order would leave every plot for sale.
    for (auto& c : s.CoatData) c = {kLandForSale, kNewCondition};
    s.CoatData[2] = {kOutdoorCourt, kNewCondition};
    s.CoatData[5] = {kOffice, kNewCondition};
}

// This is the text colour the window put in the label's palette, not a colour read from painted
// pixels, so it can be compared without a screen grab.
QColor Fore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Presses and releases at a point of the widget.
void Click(QWidget* w, QPoint at) {
    // A press with its release at one point is what the map takes as a click; two such pairs
    // within kDoubleClickMs make a double click.
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// Runs `answer` on the next modal window that opens.
void OnNextModal(std::function<void(QWidget*)> answer) {
    // A zero-delay single shot runs only once the event loop turns, which happens inside the modal
    // window's own loop. So a caller that blocks on opening the modal can still have it answered,
    // as long as this is set up before the call that opens it.
    QTimer::singleShot(0, [answer] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        answer(w);
    });
}

// The constructor sets up new grounds before Open is called, so a test can still change plots
// first. Map and Info return null when the child is not open, since qobject_cast gives null on a
// missing or other widget.
struct Grounds : FrameFixture {
    Grounds() { NewGrounds(game.Saves); }
    VisualWindow* Map() { return qobject_cast<VisualWindow*>(frame->Child(kVisualWindow)); }
    TochiInfoWin* Info() { return qobject_cast<TochiInfoWin*>(frame->Child(kTochiInfoWin)); }
};

}  // namespace

// Qt Test runs each private slot in turn, with initTestCase once before all of them and cleanup
// after each one.
class GroundsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Windows are closed many times in these tests; without this, closing the last visible one
        // would end the application mid-test.
        QApplication::setQuitOnLastWindowClosed(false);
        ui::SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
    }
    // Some tests switch to English; putting Japanese back after each one keeps the expected
    // Japanese strings of the other tests valid whatever order they run in.
    void cleanup() { UseLanguage(Language::kJapanese); }

    void mapPressPicksPlotTenantsOrNothing();
    void doubleClickOpensLandManagementForThePickedPlot();
    void mapSizeLimitsAndScrollBars();
    void mapShowsTheTilesOfTheHour();
    void informationWindowMarksAndCounts();
    void landManagementButtonsFollowThePlot();
    void purchaseOpensTheBuildWindowThatMustBuild();
    void landManagementRepairsItsPlotOnly();
    void overviewCountsTenantsAndMarks();
    void repairWindowCostsAndRepairs();
    void buildWindowChoicesAndLights();
    void buildWindowAfterPurchaseIsLeftOnlyByBuilding();
    void tenantWindowBrowsesAndRefuses();
    void fullTenantPlacesAskWhichToReplace();
    void damagedGroundsStillShow();
    void englishSentencesKeepTheirPlaces();
    void groundsWindowsAndSignsInEnglish();
};

// Plot 3 is made an indoor court so that picking it can be seen from the name in the information
// window.
void GroundsWindowsTest::mapPressPicksPlotTenantsOrNothing() {
    Grounds f;
    f.game.Saves.CoatData[3] = {kIndoorCourt, kNewCondition};
    f.Open();
    VisualWindow* map = f.Map();
    QVERIFY(map && f.Info());
    // At its natural size the map window shows the whole map, so scroll values are 0 and window
    // points are map points.
    QCOMPARE(map->size(), QSize(kMapWidth, kMapHeight));

    struct Case {
        QPoint at;
        int selected;
    };
    // Map points at scroll 0; the road and the edge of the tenant column
    // keep the plot picked before.
    const Case cases[] = {
        {{100, 130}, 3}, {{500, 50}, 3}, {{479, 359}, 8}, {{481, 10}, 8}, {{540, 250}, 8}, {{1, 1}, 0},
    };
    // The cases run in order and depend on each other. (100,130) picks plot 3, and the road press
    // (500,50) keeps 3. (479,359) picks 8, so the road at (481,10) and the tenant column edge at
    // (540,250) keep 8. (1,1) then picks plot 0.
    for (const Case& c : cases) {
        Click(map, c.at);
        QCOMPARE(Land(f.app).SelectedPlot, c.selected);
    }
    // This picks plot 3 again, since the last case left plot 0 picked, so the information window's
    // name can be checked.
    Click(map, {100, 130});
    QCOMPARE(f.Info()->Suchi[suchi::kName]->text(), QStringLiteral("室内コート"));
    // No tenant window is open yet, so the pointer is null until the tenant column is pressed.
    QVERIFY(!map->TenantsAside());

    // The tenant column opens the tenant window beside the frame, which
    // stays usable; the selection stays.
    f.screen.existing = {WindowId::TennantBuilt};
    // (600,200) lies inside the tenant column, unlike the edge point (540,250) above that only
    // kept the selection.
    Click(map, {600, 200});
    QCOMPARE(Land(f.app).SelectedPlot, 3);
    QTRY_VERIFY(map->TenantsAside() && map->TenantsAside()->isVisible());
    QVERIFY(!map->TenantsAside()->isModal());
    QCOMPARE(map->TenantsAside()->windowTitle(), QStringLiteral("テナント誘致"));
    // Rejecting closes the tenant window; QTRY waits for the map to drop its pointer, which
    // happens through events rather than at once.
    map->TenantsAside()->reject();
    QTRY_VERIFY(!map->TenantsAside());

    // Scrolled, a press picks by map point: window point plus scroll values.
    f.frame->ChildFrameOf(kVisualWindow)->resize(300, 200);
    QTRY_VERIFY(map->Yoko->isVisible());
    map->Yoko->setValue(170);
    map->Tate->setValue(130);
    // Window point (10,10) plus scroll values (170,130) gives map point (180,140). With 160 by 120
    // tiles in three columns, that is column 1, row 1, which is plot 4.
    Click(map, {10, 10});  // map point (180, 140)
    QCOMPARE(Land(f.app).SelectedPlot, 4);
}

// TochiWin is listed as existing so that opening it is recorded in screen.opened, which the checks
// below read.
void GroundsWindowsTest::doubleClickOpensLandManagementForThePickedPlot() {
    Grounds f;
    f.screen.existing = {WindowId::TochiWin};
    f.Open();
    VisualWindow* map = f.Map();
    // A single click only picks plot 3. processEvents lets any pending opening happen, so the
    // empty check is meaningful.
    Click(map, {100, 130});
    QCoreApplication::processEvents();
    QVERIFY(f.screen.opened.empty());
    // This second press comes within the double-click time at another point. It picks plot 8 and
    // opens TochiWin once, so the window opens for the plot under the second press.
    Click(map, {400, 250});
    QTRY_COMPARE(f.screen.opened.size(), size_t{1});
    QCOMPARE(f.screen.opened[0], WindowId::TochiWin);
    QCOMPARE(Land(f.app).SelectedPlot, 8);

    // Clicks on the road are no clicks at all.
    f.screen.opened.clear();
    // Both presses land on the road, which picks nothing, so even a quick pair opens no window.
    // The wait lets the double-click time run out.
    Click(map, {500, 100});
    Click(map, {500, 100});
    QTest::qWait(kDoubleClickMs + 50);
    QVERIFY(f.screen.opened.empty());

    // Two clicks further apart than the double-click time are two picks.
    Click(map, {10, 10});
    QTest::qWait(kDoubleClickMs + 50);
    Click(map, {10, 10});
    QTest::qWait(50);
    QVERIFY(f.screen.opened.empty());
}

void GroundsWindowsTest::mapSizeLimitsAndScrollBars() {
    Grounds f;
    f.Open();
    VisualWindow* map = f.Map();
    QMdiSubWindow* sub = f.frame->ChildFrameOf(kVisualWindow);
    const SystemData& sys = f.game.SystemSaves;

    // A frame far larger than the map is held at the map's own size, and no scroll bar is needed.
    sub->resize(2000, 2000);
    QTRY_COMPARE(map->size(), QSize(kMapWidth, kMapHeight));
    QVERIFY(!map->Yoko->isVisible() && !map->Tate->isVisible() && !map->Hashi->isVisible());
    QCOMPARE(map->Yoko->value(), 0);

    // Taking 200 by 100 off the outer frame takes the same amount off the map, so any frame border
    // stays as it was.
    sub->resize(sub->width() - 200, sub->height() - 100);
    QTRY_COMPARE(map->width(), kMapWidth - 200);
    QCOMPARE(map->height(), kMapHeight - 100);
    QVERIFY(map->Yoko->isVisible() && map->Tate->isVisible() && map->Hashi->isVisible());
    // The ranges are 701 and 377 less the visible size. At the smallest outer size allowed, the
    // largest scroll value still stays within these ranges.
    QCOMPARE(map->Yoko->maximum(), 701 - map->width());
    QCOMPARE(map->Tate->maximum(), 377 - map->height());
    QCOMPARE(map->Yoko->singleStep(), 20);
    // Tate is a 17-pixel strip on the right that stops 17 pixels short of the bottom. That leaves
    // the 17 by 17 corner to Hashi, beside Yoko's bottom strip.
    QCOMPARE(map->Tate->geometry(), QRect(map->width() - 17, 0, 17, map->height() - 17));
    QCOMPARE(map->Hashi->geometry(), QRect(map->width() - 17, map->height() - 17, 17, 17));
    // The outer size comes back with the next game.
    QCOMPARE(sys.FormPosition[0][kMapSize], sub->width() * kTwipsPerPixel);
    QCOMPARE(sys.FormPosition[1][kMapSize], sub->height() * kTwipsPerPixel);

    // An outer size of 5 by 5 is refused, and the frame is held at kMapMinOuter or more in each
    // direction.
    sub->resize(5, 5);
    QTRY_VERIFY(sub->width() >= kMapMinOuter && sub->height() >= kMapMinOuter);

    // Reopened, the window takes the stored size again.
    sub->resize(400, 300);
    QTRY_COMPARE(sub->size(), QSize(400, 300));
    sub->close();
    QTRY_VERIFY(!f.frame->Child(kVisualWindow));
    // RefreshAll opens the closed map again, as the non-null Map() below shows, and gives it the
    // 400 by 300 size stored when it was resized.
    f.frame->RefreshAll();
    QVERIFY(f.Map());
    QCOMPARE(f.frame->ChildFrameOf(kVisualWindow)->size(), QSize(400, 300));
}

void GroundsWindowsTest::mapShowsTheTilesOfTheHour() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // Plot 0 lit and plot 1 indoor, beside the new grounds' outdoor court on plot 2, fill the top
    // row: lit at x 0, indoor at x 160 and outdoor at x 320.
    s.CoatData[0] = {kLitOutdoorCourt, kNewCondition};
    s.CoatData[1] = {kIndoorCourt, kNewCondition};
    // The middle tenant place is left empty and is not checked. The first and third places are
    // drawn at y 0 and y 240 of the column at x 524.
    s.Wilds.Tenant = {kHospital, kNoTenant, kShop};
    f.Open();
    const QImage& sheet = CourtSheet();
    // The check passes only when every pixel of the map region equals the sheet region; the map
    // draws sheet tiles unscaled at these sizes.
    auto shows = [&](QRect onMap, const PixelRect& from) {
        return f.Map()->Surface().copy(onMap) == sheet.copy(from.x, from.y, from.w, from.h);
    };
    struct Case {
        int hour;
        uint8_t weather;
        int outdoor, lit, indoor;
        bool tenantsByDay;
    };
    // Each case names the scene tile expected for each court kind and whether tenants use day art.
    // For example, rain at hour 18 still uses day tenants, fine weather at hour 20 does not, and
    // at hour 23 the indoor court changes tile too.
    const Case cases[] = {
        {12, kFine, 1, 11, 21, true},  {20, kFine, 4, 18, 21, false}, {23, kFine, 5, 15, 31, false},
        {12, kRain, 6, 16, 21, true},  {18, kRain, 3, 13, 21, true},  {5, kCloudy, 4, 14, 31, false},
    };
    for (const Case& c : cases) {
        s.Wilds.TimesDate = static_cast<int16_t>(c.hour);
        s.Wilds.WeatherData = c.weather;
        // Changing the hour and weather in the save alone redraws nothing; RefreshAll makes the
        // map paint again from them.
        f.frame->RefreshAll();
        const QString at = QStringLiteral("hour %1 weather %2").arg(c.hour).arg(c.weather);
        QVERIFY2(shows({320, 0, 160, 120}, SceneRect(c.outdoor)), qPrintable(at));
        QVERIFY2(shows({0, 0, 160, 120}, SceneRect(c.lit)), qPrintable(at));
        QVERIFY2(shows({160, 0, 160, 120}, SceneRect(c.indoor)), qPrintable(at));
        QVERIFY2(shows({524, 0, 160, 120}, TenantRect(kHospital, c.tenantsByDay)), qPrintable(at));
        QVERIFY2(shows({524, 240, 160, 120}, TenantRect(kShop, c.tenantsByDay)), qPrintable(at));
        QVERIFY2(shows({480, 0, 44, 144}, kRoadPiece), qPrintable(at));
    }
}

void GroundsWindowsTest::informationWindowMarksAndCounts() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // The lit court at 150 still counts as usable, while the indoor court at 99 counts as
    // unusable. That gives NotUse 1, two usable by day, and only the lit court usable at night.
    s.CoatData[0] = {kLitOutdoorCourt, 150};
    s.CoatData[1] = {kIndoorCourt, 99};
    s.Wilds.TimesDate = 12;
    f.Open();
    TochiInfoWin* info = f.Info();
    // At hour 12 the Day label gets the highlight colour and Night is greyed; at hour 20 the two
    // labels take other colours.
    QCOMPARE(Fore(info->Day), QColor(199, 100, 0));
    QCOMPARE(Fore(info->Night), QColor(192, 192, 192));
    QCOMPARE(info->NotUse->text(), QStringLiteral("1"));
    QCOMPARE(info->DCanUse->text(), QStringLiteral("2"));  // lit 150, outdoor 1000
    QCOMPARE(info->YCanUse->text(), QStringLiteral("1"));

    s.Wilds.TimesDate = 20;
    f.frame->RefreshAll();
    QCOMPARE(Fore(info->Day), QColor(255, 192, 128));
    QCOMPARE(Fore(info->Night), QColor(0, 0, 255));

    // The worn lit court: a short red bar; the office: a full one.
    Land(f.app).SelectedPlot = 0;
    info->Refill();
    QCOMPARE(info->Suchi[suchi::kName]->text(), QStringLiteral("屋外コート(照明付)"));
    QCOMPARE(info->Suchi[suchi::kUsability]->text(), QStringLiteral("使用可"));
    QCOMPARE(info->Suchi[suchi::kUpkeep]->text(), QStringLiteral("維持費 8万円/月"));
    // Condition 150 on the 1000 scale fills 15% of the back bar, rounded; with a 100-pixel back,
    // that is 15 pixels.
    QCOMPARE(info->Suchi[suchi::kBar]->width(), qRound(info->Suchi[suchi::kBarBack]->width() * 0.15));
    QCOMPARE(info->Suchi[suchi::kBar]->palette().color(QPalette::Window), QColor(170, 0, 0));
    Land(f.app).SelectedPlot = 5;
    info->Refill();
    // The office is drawn with a bar as wide as the back and in its own colour, which differs from
    // the court's red.
    QCOMPARE(info->Suchi[suchi::kBar]->width(), info->Suchi[suchi::kBarBack]->width());
    QCOMPARE(info->Suchi[suchi::kBar]->palette().color(QPalette::Window), QColor(160, 80, 0));
}

void GroundsWindowsTest::landManagementButtonsFollowThePlot() {
    Grounds f;
    SaveData& s = f.game.Saves;
    s.CoatData[0] = {kTrainingRoom, kNewCondition};
    s.CoatData[1] = {kBuildingSite, 21};
    s.CoatData[3] = {kIndoorCourt, 50};
    s.CoatData[4] = {kLitOutdoorCourt, 500};
    // The window reads SelectedPlot when it is built, so plot 4 is marked at once and numbered
    // from 1 as "No. 5".
    Land(f.app).SelectedPlot = 4;
    TochiWin w(f.app);
    QVERIFY(w.Selection[4]->isVisibleTo(&w));
    QCOMPARE(w.Suchi[suchi::kNumber]->text(), QStringLiteral("No. 5"));

    struct Case {
        int plot;
        bool repair, build, buy;
    };
    // Command3 is repair, Command4 is build and Command2 is buy. The worn indoor court at 50 is
    // still offered repair and build; the site and the office are offered nothing.
    const Case cases[] = {
        {0, false, true, false},  // training room
        {1, false, false, false},  // building site
        {2, true, true, false},   // outdoor court
        {3, true, true, false},   // indoor court, worn out
        {5, false, false, false},  // office
        {6, false, false, true},  // land for sale
    };
    for (const Case& c : cases) {
        // Clicking a plot button also sets the shared SelectedPlot, and moves the single visible
        // selection marker to that plot.
        w.TochiS[static_cast<size_t>(c.plot)]->click();
        const QString at = QStringLiteral("plot %1").arg(c.plot);
        QVERIFY2(w.Command3->isEnabled() == c.repair, qPrintable(at));
        QVERIFY2(w.Command4->isEnabled() == c.build, qPrintable(at));
        QVERIFY2(w.Command2->isEnabled() == c.buy, qPrintable(at));
        QCOMPARE(Land(f.app).SelectedPlot, c.plot);
        for (int i = 0; i < kPlots; ++i) QCOMPARE(w.Selection[static_cast<size_t>(i)]->isVisibleTo(&w), i == c.plot);
    }
    // Plot 3 is shown again because the loop ended on plot 6.
    w.TochiS[3]->click();
    QCOMPARE(w.Suchi[suchi::kName]->text(), QStringLiteral("室内コート"));
    // Too long for one line of the label: a sentence to a line.
    QCOMPARE(w.Suchi[suchi::kComment]->text(), QStringLiteral("屋内のコートです。\n夜も雨の日も使えます。"));
    QCOMPARE(w.Suchi[suchi::kUsability]->text(), QStringLiteral("使用不可"));
}

void GroundsWindowsTest::purchaseOpensTheBuildWindowThatMustBuild() {
    Grounds f;
    SaveData& s = f.game.Saves;
    s.Shikin = 3000;
    // Plot 7 is land for sale in the new grounds, so buying is enabled.
    Land(f.app).SelectedPlot = 7;
    TochiWin w(f.app);

    // The first question is answered no: no window opens and the funds stay at 3000.
    f.screen.answers = {false};
    w.Command2->click();
    QVERIFY(f.screen.opened.empty());
    QCOMPARE(s.Shikin, 3000);

    // Bought on credit: the funds may fall below zero, and the question says so.
    f.screen.onOpen = [&](WindowId) { s.CoatData[7] = {kBuildingSite, 21}; };
    w.Command2->click();
    QCOMPARE(f.screen.questions.back().text,
             std::string("土地を購入します。\r\n費用は5000万円です。\r\nよろしいですか？\r\n"
                         "5000万円を払うと資金は-2000万円になります。\r\n年度末に資金がマイナスだと破産です。"));
    // 3000 less the 5000 price leaves -2000. The purchase goes through even though the funds fall
    // below zero.
    QCOMPARE(s.Shikin, -2000);
    QCOMPARE(f.screen.opened, std::vector<WindowId>{WindowId::BoughtTochiWinNoClose});
    // CoNum tells the build window which plot it builds on. It is set to the bought plot before
    // the window opens.
    QCOMPARE(Land(f.app).CoNum, 7);
    // The window shows what now stands there.
    QVERIFY(!w.Command2->isEnabled());
    QCOMPARE(w.Suchi[suchi::kName]->text(), QStringLiteral("工事中"));
}

void GroundsWindowsTest::landManagementRepairsItsPlotOnly() {
    Grounds f;
    Land(f.app).SelectedPlot = 2;
    TochiWin w(f.app);
    PlotMarks seen{};
    // The marks are read while the repair window is open, because they are cleared again once it
    // closes.
    f.screen.onOpen = [&](WindowId id) {
        QCOMPARE(id, WindowId::SeibiWin);
        seen = Land(f.app).marks;
    };
    w.Command3->click();
    // Repair from the land window marks only its own plot for the repair window, and leaves no
    // marks behind afterwards.
    QCOMPARE(seen, OnlyPlot(2));
    QCOMPARE(Land(f.app).marks, PlotMarks{});

    // Build opens the closable build window for the selected plot, as CoNum 2 shows.
    f.screen.onOpen = [&](WindowId id) { QCOMPARE(id, WindowId::BoughtTochiWin); };
    w.Command4->click();
    QCOMPARE(Land(f.app).CoNum, 2);
}

void GroundsWindowsTest::overviewCountsTenantsAndMarks() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // The courts are plot 0 indoor at 150, plot 2 outdoor new and plot 4 lit at 250.
    s.CoatData[0] = {kIndoorCourt, 150};
    s.CoatData[4] = {kLitOutdoorCourt, 250};
    s.Wilds.WeatherData = kRain;
    s.Wilds.Tenant = {kShop, kNoTenant, kHospital};
    WholeTochiWin w(f.app);

    QCOMPARE(s.Wilds.WeatherData, kRain);
    // Three courts in all, two usable at night (lit and indoor), and one indoor. Unusable counts:
    // 0 on a sunny day, 1 on a sunny night (the unlit outdoor court), and 2 in rain (both outdoor
    // courts).
    QCOMPARE(w.AllCoat->text(), QStringLiteral("3"));
    QCOMPARE(w.LightCoat->text(), QStringLiteral("2"));
    QCOMPARE(w.InCoat->text(), QStringLiteral("1"));
    QCOMPARE(w.Num[WholeTochiWin::kUnusableSunnyDay]->text(), QStringLiteral("0"));
    QCOMPARE(w.Num[WholeTochiWin::kUnusableSunnyNight]->text(), QStringLiteral("1"));
    QCOMPARE(w.Num[WholeTochiWin::kUnusableRain]->text(), QStringLiteral("2"));
    QCOMPARE(w.TenantKind[0]->text(), QStringLiteral("ショップ"));
    QCOMPARE(w.TenantKind[1]->text(), QStringLiteral("なし"));
    QCOMPARE(w.TenantKind[2]->text(), QStringLiteral("病院"));

    // Bars under the courts only, one pixel per ten points.
    QVERIFY(w.BarBack[0]->isVisibleTo(&w) && !w.BarBack[1]->isVisibleTo(&w) && !w.BarBack[5]->isVisibleTo(&w));
    // Condition 150 gives a width of 15 and 250 gives 25, at one pixel per ten points. The colour
    // goes from dark red through lighter red to teal for a new court.
    QCOMPARE(w.ConditionBar[0]->geometry(), QRect(10, 90, 15, 10));
    QCOMPARE(w.ConditionBar[0]->palette().color(QPalette::Window), QColor(200, 0, 0));
    QCOMPARE(w.ConditionBar[4]->geometry(), QRect(130, 190, 25, 10));
    QCOMPARE(w.ConditionBar[4]->palette().color(QPalette::Window), QColor(200, 72, 72));
    QCOMPARE(w.ConditionBar[2]->palette().color(QPalette::Window), QColor(0, 128, 128));

    struct Step {
        int flip;
        bool repair, build, buy;
    };
    // Clicks on the plots in turn, and what the marks then allow.
    const QImage unmarked = w.Picture->surface.copy(120, 200, 120, 90);
    // Each step flips one mark (-1 flips none). Repair needs every mark on a court, and build and
    // buy need exactly one mark. So courts 0 and 4 allow repair but not build, the office mixed in
    // allows nothing, and plot 7 alone allows buy.
    const Step steps[] = {
        {-1, false, false, false}, {0, true, true, false},   {5, false, false, false},
        {5, true, true, false},    {4, true, false, false},  {0, true, true, false},
        {4, false, false, false},  {7, false, false, true},
    };
    for (const Step& st : steps) {
        // Marks are toggled by clicks on the Elected areas, so clicking the same plot again takes
        // its mark away.
        if (st.flip >= 0) QTest::mouseClick(w.Elected[static_cast<size_t>(st.flip)], Qt::LeftButton);
        const QString at = QStringLiteral("after %1").arg(st.flip);
        QVERIFY2(w.Command1->isEnabled() == st.repair, qPrintable(at));
        QVERIFY2(w.Command2->isEnabled() == st.build, qPrintable(at));
        QVERIFY2(w.Command3->isEnabled() == st.buy, qPrintable(at));
    }
    // The mark is drawn over the marked plot's picture, and goes with the mark.
    QVERIFY(w.Picture->surface.copy(120, 200, 120, 90) != unmarked);
    QTest::mouseClick(w.Elected[7], Qt::LeftButton);
    QCOMPARE(w.Picture->surface.copy(120, 200, 120, 90), unmarked);

    // The repair window sees the marks; the overview is rebuilt after it.
    QTest::mouseClick(w.Elected[0], Qt::LeftButton);
    // Standing in for the repair window, this raises plot 0 to 600 and clears the marks. The
    // overview must then rebuild, giving a bar 60 wide, the new-court colour, and repair disabled
    // for lack of marks.
    f.screen.onOpen = [&](WindowId id) {
        QCOMPARE(id, WindowId::SeibiWin);
        QCOMPARE(Land(f.app).marks, OnlyPlot(0));
        s.CoatData[0].CoatCondi = 600;
        Land(f.app).marks = {};
    };
    w.Command1->click();
    QCOMPARE(w.ConditionBar[0]->width(), 60);
    QCOMPARE(w.ConditionBar[0]->palette().color(QPalette::Window), QColor(0, 128, 128));
    QVERIFY(!w.Command1->isEnabled());

    // Plot 3 is land for sale here. Command6 clears every mark, not just the last one set.
    QTest::mouseClick(w.Elected[3], Qt::LeftButton);
    w.Command6->click();
    QCOMPARE(Land(f.app).marks, PlotMarks{});
}

void GroundsWindowsTest::repairWindowCostsAndRepairs() {
    Grounds f;
    SaveData& s = f.game.Saves;
    s.Shikin = 100;
    s.CoatData[0] = {kOutdoorCourt, 950};
    s.CoatData[1] = {kIndoorCourt, 100};
    s.CoatData[2] = {kOutdoorCourt, 99};
    // This marks plots 0 to 2, the three courts at 950, 100 and 99.
    Land(f.app).marks = {true, true, true};
    {
        SeibiWin w(f.app);
        QCOMPARE(w.windowTitle(), QStringLiteral("整備を行います"));
        QCOMPARE(w.Cnt->text(), QStringLiteral("3つ"));
        QVERIFY(w.Level[2]->isChecked());
        // The cost is 10 per court per level: three courts at level 2 cost 60, and at level 3 they
        // cost 90.
        QCOMPARE(w.Moneys->text(), QString::fromStdString(FormatMoney(60)));
        w.Level[3]->click();
        QCOMPARE(w.Moneys->text(), QString::fromStdString(FormatMoney(90)));
        QVERIFY(w.Level[3]->isChecked() && !w.Level[2]->isChecked());
        // Closing repairs nothing.
        w.Command2->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(s.Shikin, 100);
        QCOMPARE(s.CoatData[2].CoatCondi, 99);
    }
    {
        SeibiWin w(f.app);
        w.Level[1]->click();
        // The first confirmation is refused and changes nothing; the second is accepted.
        f.screen.answers = {false, true};
        w.Command1->click();
        QCOMPARE(s.Shikin, 100);
        w.Command1->click();
        QCOMPARE(f.screen.questions.back().text, "費用が" + FormatMoney(30) + "かかりますが\r\n良いですか？");
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(s.Shikin, 70);
        // Level 1 costs 30 (100 to 70) and adds 150 to each court, capped at 1000: 950 becomes
        // 1000, 100 becomes 250 and 99 becomes 249.
        QCOMPARE(s.CoatData[0].CoatCondi, 1000);
        QCOMPARE(s.CoatData[1].CoatCondi, 250);
        QCOMPARE(s.CoatData[2].CoatCondi, 249);
        QCOMPARE(Land(f.app).marks, PlotMarks{});
    }
    // Marks on anything but courts: nothing to repair.
    Land(f.app).marks = OnlyPlot(5);
    SeibiWin office(f.app);
    QVERIFY(!office.Command1->isEnabled());
}

void GroundsWindowsTest::buildWindowChoicesAndLights() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // Plot 2 holds the outdoor court, which the window offers first at 1500 and 2 weeks.
    Land(f.app).CoNum = 2;
    {
        BoughtTochiWin w(f.app, nullptr, BoughtTochiWin::Closable);
        QCOMPARE(w.windowTitle(), QStringLiteral("建設物を選んでください"));
        QCOMPARE(w.Suchi->text(), QStringLiteral("建設費 1500万円"));
        QCOMPARE(w.Kouzis->text(), QStringLiteral("工事 2週間"));
        // Neither the lighting nor the training equipment owned.
        QVERIFY(!w.Checks->isEnabled());
        QVERIFY(!w.kindCoat[kTrainingRoom]->isEnabled());
        QVERIFY(w.Command2->isEnabled());
        w.kindCoat[kIndoorCourt]->click();
        QCOMPARE(w.Suchi->text(), QStringLiteral("建設費 6000万円"));
        // The chosen kind's button takes the orange button colour and the others turn green.
        QCOMPARE(w.kindCoat[kIndoorCourt]->palette().color(QPalette::Button), QColor(255, 192, 128));
        QCOMPARE(w.kindCoat[kOutdoorCourt]->palette().color(QPalette::Button), QColor(128, 255, 128));
        w.Command2->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
    s.Items[kLighting] = 1;
    s.Items[kTrainingEquipment] = 1;
    BoughtTochiWin w(f.app, nullptr, BoughtTochiWin::Closable);
    QVERIFY(w.Checks->isEnabled() && w.kindCoat[kTrainingRoom]->isEnabled());
    // With lights checked, the kind becomes the lit outdoor court: cost 2400 and 3 weeks.
    w.Checks->click();
    QVERIFY(w.Checks->isChecked());
    QCOMPARE(w.State().kind, kLitOutdoorCourt);
    QCOMPARE(w.Suchi->text(), QStringLiteral("建設費 2400万円"));
    QCOMPARE(w.Kouzis->text(), QStringLiteral("工事 3週間"));
    // Another kind takes the lights off and greys the box.
    w.kindCoat[kTrainingRoom]->click();
    QVERIFY(!w.Checks->isChecked() && !w.Checks->isEnabled());
    QCOMPARE(w.Kouzis->text(), QStringLiteral("工事 8週間"));
    // Back to the outdoor court with lights, so the build below is the lit court at 2400.
    w.kindCoat[kOutdoorCourt]->click();
    w.Checks->click();

    s.Shikin = 3000;
    // The first confirmation is refused: the window stays open and the plot is unchanged.
    f.screen.answers = {false};
    w.Command1->click();
    QVERIFY(w.result() != QDialog::Accepted);
    QCOMPARE(s.CoatData[2].CoatKind, kOutdoorCourt);
    w.Command1->click();
    QCOMPARE(f.screen.questions.back().text, std::string("屋外コート(照明付)を\r\n建設します。\r\nよろしいですか？"));
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(s.CoatData[2].CoatKind, kBuildingSite);
    QCOMPARE(s.CoatData[2].CoatCondi, 32);
    // 3000 less 2400 leaves 600. The plot becomes a building site whose condition value is 32, and
    // the message gives the 3 weeks.
    QCOMPARE(s.Shikin, 600);
    QCOMPARE(f.screen.messages.back().text, std::string("工事が始まりました。\r\n完成は3週間後です"));
}

void GroundsWindowsTest::buildWindowAfterPurchaseIsLeftOnlyByBuilding() {
    Grounds f;
    SaveData& s = f.game.Saves;
    Land(f.app).CoNum = 0;
    // Plot 0 is land for sale; MustBuild disables Command2.
    BoughtTochiWin w(f.app, nullptr, BoughtTochiWin::MustBuild);
    w.show();
    QVERIFY(!w.Command2->isEnabled());
    // Escape, close() and reject() each leave the MustBuild window shown.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    w.close();
    QVERIFY(w.isVisible());
    w.reject();
    QVERIFY(w.isVisible());

    // Only building closes it; here the default choice puts plot 0 under construction.
    w.Command1->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(s.CoatData[0].CoatKind, kBuildingSite);
    QCOMPARE(s.CoatData[0].CoatCondi, 21);
}

void GroundsWindowsTest::tenantWindowBrowsesAndRefuses() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // At level 1 and with a shop already in place 0, the window starts on the hospital at 10000.
    s.Level = 1;
    s.Shikin = 12000;
    s.Wilds.Tenant = {kShop, kNoTenant, kNoTenant};
    TennantBuilt w(f.app);
    QCOMPARE(w.IName->text(), QStringLiteral("病院"));
    QCOMPARE(w.Gaku->text(), QStringLiteral("費用　1億0000万円"));
    QCOMPARE(w.Come->text(), QStringLiteral("効果：怪我の直りが早くなる"));
    // Level 1 browses the hospital and the shop only.
    const int forward[] = {kShop, kHospital, kShop};
    // Going forward cycles through the shop and the hospital only, so three clicks end back on the
    // shop.
    for (int k : forward) {
        w.Command2->click();
        QCOMPARE(w.Kind(), k);
    }
    w.Command1->click();
    QCOMPARE(w.Kind(), int(kHospital));
    w.Command1->click();
    QCOMPARE(w.Kind(), int(kShop));
    QVERIFY(w.Command3->isEnabled());

    // A shop already stands: said, and the window stays.
    w.show();
    w.Command3->click();
    QCOMPARE(f.screen.messages.back().text, std::string("もうすでに\r\nテナントがあります"));
    QCOMPARE(f.screen.messages.back().caption, std::string("テナント誘致"));
    QVERIFY(w.isVisible());

    // The hospital goes to the first free place; the year's attraction is used.
    w.Command1->click();
    f.screen.answers = {false};
    w.Command3->click();
    QVERIFY(w.isVisible());
    QCOMPARE(f.screen.questions.back().caption, std::string("購入の確認"));
    w.Command3->click();
    QVERIFY(!w.isVisible());
    // The hospital goes to place 1, the first empty one. 12000 less 10000 leaves 2000, and
    // TennantYuchi records the 10000 spent.
    QCOMPARE(s.Wilds.Tenant[1], kHospital);
    QCOMPARE(s.Shikin, 2000);
    QCOMPARE(s.Wilds.TennantYuchi, 10000);
}

void GroundsWindowsTest::fullTenantPlacesAskWhichToReplace() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // At level 5 every place is taken. Two forward clicks from the hospital reach the convenience
    // store.
    s.Level = 5;
    s.Shikin = 30000;
    s.Wilds.Tenant = {kHospital, kShop, kApartments};
    TennantBuilt w(f.app);
    w.show();
    w.Command2->click();
    w.Command2->click();
    QCOMPARE(w.Kind(), int(kConvenienceStore));

    // "やめる" (and Escape, which presses it): nothing changes.
    QList<QStringList> captions;
    // This must be set before Command3 is clicked, since the click blocks while the chooser runs
    // modally.
    OnNextModal([&](QWidget* chooser) {
        auto* c = qobject_cast<SelectTenantPosWIn*>(chooser);
        QVERIFY(c);
        QStringList texts;
        for (QPushButton* b : c->Command1) texts << b->text();
        captions << texts;
        // The chooser sits at the tenant window's left edge, 133 pixels below its top.
        QCOMPARE(c->pos(), QPoint(w.geometry().left(), w.geometry().top() + 133));
        QTest::keyClick(c, Qt::Key_Escape);
    });
    w.Command3->click();
    QCOMPARE(captions.value(0), (QStringList{"病院", "ショップ", "マンション", "やめる"}));
    // The full-places message comes before the chooser. Cancelling with Escape leaves tenants and
    // funds as they were, and the window open.
    QCOMPARE(f.screen.messages.back().text, std::string("テナントが一杯です\r\n取り壊すテナントを\r\n選んでください"));
    QCOMPARE(f.screen.messages.back().caption, std::string("テナント誘致"));
    QCOMPARE(s.Wilds.Tenant, (std::array<uint8_t, 3>{kHospital, kShop, kApartments}));
    QCOMPARE(s.Shikin, 30000);
    QVERIFY(w.isVisible());

    // The shop, confirmed in the chooser and again for the attraction.
    f.screen.answers = {false, true, true};
    OnNextModal([&](QWidget* chooser) {
        auto* c = qobject_cast<SelectTenantPosWIn*>(chooser);
        c->Command1[1]->click();  // asked, answered no: the chooser stays
        QVERIFY(c->isVisible());
        c->Command1[1]->click();
    });
    w.Command3->click();
    QCOMPARE(s.Wilds.Tenant, (std::array<uint8_t, 3>{kHospital, kConvenienceStore, kApartments}));
    // The shop's place now holds the convenience store, and 30000 less 20000 leaves 10000.
    QCOMPARE(s.Shikin, 10000);
    QVERIFY(!w.isVisible());
}

// A record with kinds and conditions no game writes: every land window still
// opens and draws, and offers nothing it cannot do.
void GroundsWindowsTest::damagedGroundsStillShow() {
    Grounds f;
    SaveData& s = f.game.Saves;
    // Plot i gets the i-th kind and condition -700 + 300·i, running from -700 on plot 0 up to 1700
    // on plot 8. The tenant kinds and level 0 are also outside what a game writes.
    const int16_t kinds[] = {300, -5, 0, 3, 9, 10, 11, 12, 32767};
    for (int i = 0; i < kPlots; ++i) s.CoatData[static_cast<size_t>(i)] = {kinds[i], static_cast<int16_t>(-700 + 300 * i)};
    s.Wilds.Tenant = {99, 7, 255};
    s.Level = 0;
    f.screen.existing = {WindowId::TochiWin};
    f.Open();
    // Each hour is drawn, and a grab that is not null means the frame painted without failing.
    for (int hour : {0, 12, 20}) {
        s.Wilds.TimesDate = static_cast<int16_t>(hour);
        f.frame->RefreshAll();
        QVERIFY(!f.frame->grab().isNull());
    }
    // (100,300) is column 0, row 2 of the 160 by 120 grid, which is plot 6. Its condition of 1100
    // still gives a bar no wider than its back.
    Click(f.Map(), {100, 300});
    QCOMPARE(Land(f.app).SelectedPlot, 6);
    QVERIFY(f.Info()->Suchi[suchi::kBar]->width() <= f.Info()->Suchi[suchi::kBarBack]->width());

    TochiWin land(f.app);
    // The loop ends on the last plot, whose kind is unknown, so buy is disabled.
    for (int i = 0; i < kPlots; ++i) land.TochiS[static_cast<size_t>(i)]->click();
    QVERIFY(!land.Command2->isEnabled());
    WholeTochiWin overview(f.app);
    for (ClickArea* area : overview.Elected) QTest::mouseClick(area, Qt::LeftButton);
    QVERIFY(!overview.grab().isNull());
    TennantBuilt tenants(f.app);
    // At level 0 the tenant window starts on the hospital and neither button moves it.
    tenants.Command2->click();
    QCOMPARE(tenants.Kind(), int(kHospital));
    tenants.Command1->click();
    QCOMPARE(tenants.Kind(), int(kHospital));
}

// The sentences rebuilt with places read in English with each argument where
// the English puts it, the nested names and amounts in English too.
void GroundsWindowsTest::englishSentencesKeepTheirPlaces() {
    QVERIFY(UseLanguage(Language::kEnglish));
    SaveData s;
    s.CoatData[0] = {kOutdoorCourt, kNewCondition};
    struct Case {
        Text text;
        QString english;
    };
    // Each case checks where the English puts an amount or name: 6000万円 reads ¥60M, 1億 reads
    // ¥100M, and the outdoor court's upkeep reads ¥0.05M.
    const Case cases[] = {
        {BuildCostText(kIndoorCourt), "Building cost ¥60M"},
        {BuildTimeText(kTrainingRoom), "Takes 8 weeks"},
        {DescribePlot(s, 0).upkeep, "Upkeep ¥0.05M/month"},
        {DescribeTenant(kHospital).Gaku, "Cost  ¥100M"},
        {DescribeTenant(kGoddess).Gaku, "Cost  ¥5T"},
        {DescribeTenant(kTennisSchool).Come, "Effect: Better newcomers\r\nExtra income"},
    };
    for (const Case& c : cases) QCOMPARE(Shown(c.text), c.english);

    // A finished site and a building confirmed name the kind in English.
    FrameFixture f;
    SaveData& g = f.game.Saves;
    // This site is finished by the next AdvanceConstruction, which puts up a message (text 0) with
    // its caption (text 1).
    g.CoatData[3] = {kBuildingSite, SiteCondition(0, kIndoorCourt)};
    AdvanceConstruction(f.game);
    QCOMPARE(Shown(f.screen.texts.at(0)), QStringLiteral("Indoor court:\r\nconstruction is finished."));
    QCOMPARE(Shown(f.screen.texts.at(1)), QStringLiteral("Construction finished"));
    // Opening the build window, choosing a kind and confirming with a refused answer records the
    // question as text 2 without building.
    BuildWindowState w = OpenBuildWindow(g, 3, true);
    ChooseBuildKind(g, w, kOutdoorCourt);
    f.screen.answers = {false};
    ConfirmConstruction(f.game, w);
    QCOMPARE(Shown(f.screen.texts.at(2)), QStringLiteral("Build: Outdoor court\r\nGo ahead?"));
}

// Every grounds window in English holds no Japanese, and the map's signs are
// painted again in the language shown, and back.
void GroundsWindowsTest::groundsWindowsAndSignsInEnglish() {
    // The Japanese sheet is copied before switching language, since CourtSheet is painted again in
    // the language shown.
    const QImage japaneseSheet = CourtSheet();
    QVERIFY(UseLanguage(Language::kEnglish));
    Grounds f;
    SaveData& s = f.game.Saves;
    // Nine plots cover every plot kind. Plot 6 is a site building an indoor court, so its sign
    // text is also checked.
    const int16_t kinds[] = {kOutdoorCourt, kLitOutdoorCourt, kIndoorCourt,  kOffice,          kTrainingRoom,
                             kLandForSale,  kBuildingSite,    kOutdoorCourt, kLitOutdoorCourt};
    for (int i = 0; i < kPlots; ++i) s.CoatData[static_cast<size_t>(i)] = {kinds[i], kNewCondition};
    s.CoatData[6].CoatCondi = SiteCondition(2, kIndoorCourt);
    s.Wilds.Tenant = {kHospital, kNoTenant, kTennisSchool};
    s.Level = 5;
    s.Wilds.TimesDate = 20;
    f.Open();
    // OpenChild makes sure both frame children are open before their shown texts are searched for
    // Japanese.
    for (int n : {kVisualWindow, kTochiInfoWin}) {
        QVERIFY(f.frame->OpenChild(n));
        QCOMPARE(JapaneseShown(f.frame->ChildFrameOf(n)), QStringList());
    }
    // Every kind of plot and tenant, each with its own English, fits.
    TochiWin land(f.app);
    land.show();
    // Each plot is selected in turn because the window shows only the selected plot's texts.
    for (int i = 0; i < kPlots; ++i) {
        land.TochiS[static_cast<size_t>(i)]->click();
        QCOMPARE(JapaneseShown(&land), QStringList());
        QCOMPARE(rm::test::TextsThatDoNotFit(&land), QStringList());
    }
    WholeTochiWin overview(f.app);
    QCOMPARE(JapaneseShown(&overview), QStringList());
    SeibiWin repair(f.app);
    QCOMPARE(JapaneseShown(&repair), QStringList());
    SelectTenantPosWIn chooser(f.game, nullptr);
    QCOMPARE(JapaneseShown(&chooser), QStringList());
    BoughtTochiWin build(f.app, nullptr, BoughtTochiWin::Closable);
    // Some kindCoat entries are null, and those are skipped. Clicking each kind shows its cost and
    // time text in English.
    for (QPushButton* b : build.kindCoat)
        if (b) b->click();
    QCOMPARE(JapaneseShown(&build), QStringList());
    TennantBuilt tenants(f.app);
    tenants.show();
    // There is one pass per kind number from kHospital to kGoddess, each checking the shown kind
    // and then moving forward.
    for (int k = kHospital; k <= kGoddess; ++k) {
        QCOMPARE(JapaneseShown(&tenants), QStringList());
        QCOMPARE(rm::test::TextsThatDoNotFit(&tenants), QStringList());
        tenants.Command2->click();
    }

    // The plots' tiles carry their signs in English; the Japanese comes back
    // as it was.
    const PixelRect forSale = SceneRect(24);
    const QRect tile(forSale.x, forSale.y, forSale.w, forSale.h);
    // The sign on this tile differs from the Japanese one, and after switching back the tile
    // matches the Japanese copy pixel for pixel.
    QVERIFY(CourtSheet().copy(tile) != japaneseSheet.copy(tile));
    UseLanguage(Language::kJapanese);
    QCOMPARE(CourtSheet().copy(tile), japaneseSheet.copy(tile));
}

// QTEST_MAIN builds the application object these widgets need, then runs the slots.
QTEST_MAIN(GroundsWindowsTest)
#include "grounds_windows_test.moc"
