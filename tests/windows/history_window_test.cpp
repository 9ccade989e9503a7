// 年度成績: the charts and the table hold the rows of the game's history, a
// history that cannot be read says so, and the window opens from the menu,
// from the office, and with the history of the slot a game is opened in.
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <memory>

#include "frame_fixture.h"
#include "office/windows/office_window.h"
#include "season/season_history.h"
#include "season/windows/season_history_window.h"
#include "shell/shell.h"
#include "ui/main_window.h"

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QLineSeries* LineNamed(QChartView* view, const char* name) {
    for (QAbstractSeries* s : view->chart()->series())
        if (s->name() == U(name)) return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

QBarSet* BarsNamed(QChartView* view, const char* name) {
    for (QAbstractSeries* s : view->chart()->series())
        if (auto* bars = qobject_cast<QStackedBarSeries*>(s))
            for (QBarSet* set : bars->barSets())
                if (set->label() == U(name)) return set;
    return nullptr;
}

QValueAxis* Axis(QChartView* view, Qt::Alignment where) {
    for (QAbstractAxis* a : view->chart()->axes())
        if (a->alignment() == where) return qobject_cast<QValueAxis*>(a);
    return nullptr;
}

QString Cell(QTableWidget* t, int row, int column) { return t->item(row, column)->text(); }

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A slot from before histories were kept: its rows start at season 3.
    void thePreparedRowsFillTheTableAndBothCharts() {
        test::FrameFixture f;
        f.game.History.rows = {
            {3, 1, 2341, 6, 7, 7, 230, {11, 0, 0, 0}},
            {4, 2, -450, 11, 15, 5, 4250, {14, 22, 0, 0}},
            {5, 2, 9000, 12, 20, 3, 5000, {17, 25, 31, 0}},
        };
        SeasonHistoryWindow w(f.app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QVERIFY(!w.Notice->isVisible());
        QCOMPARE(w.Table->rowCount(), 3);
        QCOMPARE(w.Table->columnCount(), 11);
        QCOMPARE(w.Table->horizontalHeaderItem(10)->text(), U("ワールドテニス"));
        QCOMPARE(Cell(w.Table, 0, 0), U("3"));
        QCOMPARE(Cell(w.Table, 1, 1), U("Lv.2"));
        QCOMPARE(Cell(w.Table, 1, 2), U("-450万円"));
        QCOMPARE(Cell(w.Table, 2, 2), U("9000万円"));
        QCOMPARE(Cell(w.Table, 2, 4), U("20"));
        QCOMPARE(Cell(w.Table, 2, 5), U("3"));
        QCOMPARE(Cell(w.Table, 1, 6), U("4250万円"));
        QCOMPARE(Cell(w.Table, 1, 7), U("優勝"));
        QCOMPARE(Cell(w.Table, 2, 8), U("優勝"));
        QCOMPARE(Cell(w.Table, 2, 9), U("二回戦敗退"));
        QCOMPARE(Cell(w.Table, 0, 10), U("―"));
        QCOMPARE(w.Table->currentRow(), 2);  // the latest season, ready for the arrow keys

        QLineSeries* money = LineNamed(w.MoneyChart, "資金");
        QLineSeries* level = LineNamed(w.MoneyChart, "レベル");
        QVERIFY(money && level);
        QCOMPARE(money->points(), (QList<QPointF>{{3, 2341}, {4, -450}, {5, 9000}}));
        // The level is a step over each season.
        QCOMPARE(level->points(),
                 (QList<QPointF>{{2.5, 1}, {3.5, 1}, {3.5, 2}, {4.5, 2}, {4.5, 2}, {5.5, 2}}));
        QVERIFY(money->pointsVisible());
        // Amounts of one order: a straight scale, its ticks amounts as the
        // table writes them.
        QCOMPARE(Axis(w.MoneyChart, Qt::AlignLeft)->titleText(), U("資金"));
        QVERIFY(Axis(w.MoneyChart, Qt::AlignLeft)->min() <= -2000);
        auto* ticks = qobject_cast<QCategoryAxis*>(Axis(w.MoneyChart, Qt::AlignLeft));
        QVERIFY(ticks);
        QCOMPARE(ticks->categoriesLabels(), (QStringList{U("-2000万円"), U("0円"), U("2000万円"), U("4000万円"),
                                                         U("6000万円"), U("8000万円"), U("1億円")}));
        QCOMPARE(ticks->endValue(U("1億円")), 10000.0);
        QCOMPARE(Axis(w.MoneyChart, Qt::AlignBottom)->min(), 2.5);
        QCOMPARE(Axis(w.MoneyChart, Qt::AlignBottom)->max(), 5.5);

        // A bar per season, wins below losses; the seasons before the first are empty.
        QBarSet* wins = BarsNamed(w.MatchChart, "勝");
        QBarSet* losses = BarsNamed(w.MatchChart, "敗");
        QVERIFY(wins && losses);
        QCOMPARE(wins->count(), 6);
        QCOMPARE(wins->at(3), 7.0);
        QCOMPARE(wins->at(5), 20.0);
        QCOMPARE(losses->at(4), 5.0);
        QCOMPARE(losses->at(2), 0.0);
        QCOMPARE(Axis(w.MatchChart, Qt::AlignBottom)->min(), 2.5);

        // A click on a season in a chart picks its row.
        emit money->clicked(QPointF(3.2, 2341));
        QCOMPARE(w.Table->currentRow(), 0);
    }

    // Ninety-nine seasons of a club that reached the cap: every tenth
    // season marked, every row in the table.
    void ninetyNineSeasonsStayReadable() {
        test::FrameFixture f;
        for (int season = 1; season <= 99; ++season)
            f.game.History.rows.push_back({season, 1 + season % 5, int64_t{season} * 10000000, 15, 30, 5, 1000, {}});
        SeasonHistoryWindow w(f.app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Table->rowCount(), 99);
        QCOMPARE(Cell(w.Table, 98, 2), U("9兆9000億円"));
        QLineSeries* money = LineNamed(w.MoneyChart, "資金");
        QCOMPARE(money->count(), 99);
        QVERIFY(!money->pointsVisible());
        QCOMPARE(money->at(98).y(), 990000000.0);  // the first season is a hundredth of it: straight
        QCOMPARE(Axis(w.MoneyChart, Qt::AlignBottom)->tickInterval(), 10.0);
        QCOMPARE(BarsNamed(w.MatchChart, "勝")->count(), 100);
        QVERIFY(!w.grab().isNull());
    }

    // Sixty-five seasons at 3000万円 and then a trillion: on a straight
    // scale the early seasons would lie on zero; powers of ten keep them
    // in sight.
    void moneyOverManyOrdersIsOnPowersOfTen() {
        test::FrameFixture f;
        for (int season = 1; season <= 98; ++season)
            f.game.History.rows.push_back({season, 1, season <= 65 ? 3000 : 100000000, 15, 30, 5, 1000, {}});
        SeasonHistoryWindow w(f.app);
        auto* axis = qobject_cast<QCategoryAxis*>(Axis(w.MoneyChart, Qt::AlignLeft));
        QVERIFY(axis);
        QCOMPARE(w.MoneyChart->chart()->title(), U("資金（対数目盛）とレベル"));
        QCOMPARE(axis->categoriesLabels().front(), U("0円"));
        QCOMPARE(axis->categoriesLabels().back(), U("1兆円"));
        QLineSeries* money = LineNamed(w.MoneyChart, "資金");
        QVERIFY(money->at(0).y() > (axis->max() - axis->min()) * 0.4);
        QCOMPARE(money->at(0).y(), std::log10(3001.0));
    }

    void aHistoryThatCannotBeReadSaysSo() {
        test::FrameFixture f;
        f.game.History.unreadable = true;
        SeasonHistoryWindow w(f.app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.Notice->isVisible());
        QCOMPARE(w.Notice->text(), U("年度成績のファイルを読み込めませんでした。\n次の年度の終わりから新しく記録します。"));
        QVERIFY(!w.Table->isVisible());

        f.game.History.unreadable = false;
        w.Display();
        QCOMPARE(w.Notice->text(),
                 U("終わった年度はまだありません。\n年度の終わりごとに、ここに成績が記録されます。"));
        QCOMPARE(LineNamed(w.MoneyChart, "資金")->count(), 0);
    }

    void opensFromTheMenuAndTheOffice() {
        test::FrameFixture f;
        f.screen.existing = {WindowId::SeasonHistory};
        f.Open()->Menus().WNendo->trigger();
        QCOMPARE(f.screen.opened, std::vector<WindowId>{WindowId::SeasonHistory});

        ZimuWin office(f.app);
        QVERIFY(office.Nendo->isEnabled());
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<SeasonHistoryWindow*>(QApplication::activeModalWidget());
            shown = w != nullptr;
            if (w) w->reject();
        });
        office.Nendo->click();
        QVERIFY(shown);
    }

    // The history read when a game is opened in its slot: the seasons before
    // the record's own, and the season's prize from the records.
    void aGameOpenedInItsSlotBringsItsHistory() {
        QTemporaryDir dir;
        Shell shell(fs::path(dir.path().toStdString()) / "Data", 60000, 4);
        shell.files().EnsureFiles();
        Game& g = shell.game();
        g.SystemSaves.GameNumber = 1;
        g.Saves.TeamName = "東京";
        g.Saves.YourName = "山田";
        g.Saves.Shikin = 3000;
        g.Saves.Wilds.DateData = 13 + 2 * 48;  // season 3
        g.Saves.Games[kAllCompetitions].Shokin = 900;
        g.Saves.Lasts.LastYD[kAllCompetitions].Shokin = 600;
        std::ofstream(shell.files().HistoryPath(1), std::ios::binary)
            << HistoryCsv({{1, 1, 2000, 6, 5, 5, 100, {}}, {2, 1, 1500, 6, 6, 4, 300, {}}, {3, 1, 99, 6, 1, 1, 0, {}}});
        shell.ShowFrame();
        QCOMPARE(g.History.rows.size(), size_t{2});
        QCOMPARE(g.History.file, shell.files().HistoryPath(1));
        QCOMPARE(g.SeasonPrize, int64_t{300});
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
