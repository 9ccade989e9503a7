/*
 * Draws a PNG of the many-seed run: two stacked charts, money and team level at each season's end.
 * BandOf takes, for each season, the quartiles over the games still playing then, and BandChart
 * draws them as a shaded middle half and a median line. ShowLevelsAndClubs then fixes the level
 * chart to levels 0..5 and adds the number of clubs still playing on a right-hand axis.
 * DrawSeedsPng sets up a headless Qt application if none exists, renders both charts into one
 * image through graphics scenes and encodes it.
 */
#include "tools/sim_plot.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <functional>
#include <memory>

namespace rm::sim {

namespace {

// Three values per season, index 0 being season 1, all three vectors the same length.
struct Band {
    std::vector<double> q1, median, q3;
};

// Quartiles season by season over the games that played that season.
Band BandOf(const std::vector<SeedGame>& games, size_t seasons, const std::function<double(const SeasonLine&)>& value) {
    // A season no game reached gives zeros, since QuartilesOf returns zeros for an empty list.
    Band b;
    for (size_t i = 0; i < seasons; ++i) {
        std::vector<double> v;
        for (const SeedGame& g : games)
            if (i < g.seasons.size()) v.push_back(value(g.seasons[i]));
        const Quartiles q = QuartilesOf(std::move(v));
        b.q1.push_back(q.q1);
        b.median.push_back(q.median);
        b.q3.push_back(q.q3);
    }
    return b;
}

QChart* BandChart(const Band& b, const QString& title, const QColor& colour) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* low = new QLineSeries;
    auto* high = new QLineSeries;
    auto* median = new QLineSeries;
    // Both start at 0, so the value axis always includes zero.
    double top = 0, bottom = 0;
    for (size_t i = 0; i < b.median.size(); ++i) {
        const double season = static_cast<double>(i + 1);
        low->append(season, b.q1[i]);
        high->append(season, b.q3[i]);
        median->append(season, b.median[i]);
        top = std::max(top, b.q3[i]);
        bottom = std::min(bottom, b.q1[i]);
    }
    // The shaded area runs between the q3 line above and the q1 line below.
    auto* middle = new QAreaSeries(high, low);
    middle->setName("middle half");
    QColor fill = colour;
    fill.setAlpha(70);
    middle->setBrush(fill);
    middle->setPen(QPen(fill, 1));
    median->setName("median");
    median->setPen(QPen(colour, 2));
    chart->addSeries(middle);
    chart->addSeries(median);
    auto* x = new QValueAxis;
    x->setTitleText("season");
    x->setLabelFormat("%d");
    // At least 1..2, so a run of one season still has a width.
    x->setRange(1, std::max<double>(2, static_cast<double>(b.median.size())));
    x->setTickType(QValueAxis::TicksDynamic);
    // Ticks anchored at 0 fall on 5, 10, 15 (or 10, 20, 30 past 30 seasons).
    x->setTickAnchor(0);
    x->setTickInterval(b.median.size() > 30 ? 10 : 5);
    auto* y = new QValueAxis;
    y->setLabelFormat("%.0f");
    // Five percent headroom above the top; with every value zero the range is 0..1.
    y->setRange(bottom, top > bottom ? top * 1.05 : bottom + 1);
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(middle), static_cast<QAbstractSeries*>(median)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart;
}

// The levels are 1 to 5; and how many clubs are still playing, on the right,
// since a bankrupt club leaves the median.
void ShowLevelsAndClubs(QChart* chart, const std::vector<SeedGame>& games, size_t seasons) {
    // Needs the axes BandChart added, so it must run on a chart BandChart built.
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    y->setRange(0, 5);
    // Six ticks give one label per whole level, 0 through 5.
    y->setTickCount(6);
    auto* playing = new QLineSeries;
    playing->setName("clubs still playing");
    playing->setPen(QPen(Qt::gray, 1.5, Qt::DashLine));
    for (size_t i = 0; i < seasons; ++i) {
        int n = 0;
        // A game counts for season i+1 when it has at least i+1 season lines.
        for (const SeedGame& g : games) n += i < g.seasons.size();
        playing->append(static_cast<double>(i + 1), n);
    }
    chart->addSeries(playing);
    auto* clubs = new QValueAxis;
    clubs->setLabelFormat("%d");
    clubs->setRange(0, static_cast<double>(games.size()));
    clubs->setTitleText("clubs");
    chart->addAxis(clubs, Qt::AlignRight);
    playing->attachAxis(chart->axes(Qt::Horizontal).first());
    playing->attachAxis(clubs);
}

}  // namespace

std::string DrawSeedsPng(const std::vector<SeedGame>& games, std::string& png) {
    // Charts are widgets of a graphics scene; they need an application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the platform says about a display it does without (no runtime
    // folder, no window manager) is no news to whoever asked for a picture.
    struct QuietQt {
        // The previous handler is restored when `quiet` goes out of scope, on the error return
        // too.
        QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ~QuietQt() { qInstallMessageHandler(before); }
    } quiet;
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) {
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "rallymoor-sim";
        static char* argv[] = {name, nullptr};
        // Created only when none exists, and destroyed when this function returns.
        app = std::make_unique<QApplication>(argc, argv);
    }
    size_t seasons = 0;
    // The longest game sets how many seasons the charts span.
    for (const SeedGame& g : games) seasons = std::max(seasons, g.seasons.size());
    const QString seeds = QString::number(games.size()) + " seeds";

    constexpr int kWidth = 1000, kHeight = 420;
    // Two rows of kWidth by kHeight: money above, level below.
    QImage image(kWidth, 2 * kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Band money = BandOf(games, seasons, [](const SeasonLine& l) { return static_cast<double>(l.money); });
    const Band level = BandOf(games, seasons, [](const SeasonLine& l) { return static_cast<double>(l.level); });
    // The level chart is built first so ShowLevelsAndClubs can add to it before it is rendered.
    QChart* levels = BandChart(level, "team level at each season's end, " + seeds, QColor(200, 90, 0));
    ShowLevelsAndClubs(levels, games, seasons);
    int row = 0;
    for (QChart* chart : {BandChart(money, "money (万円) at each season's end, " + seeds, QColor(0, 110, 200)), levels}) {
        // One scene per chart; when the scene is destroyed at the end of the iteration it takes
        // the chart with it.
        QGraphicsScene scene;
        scene.addItem(chart);  // the scene owns the chart from here
        chart->setGeometry(0, 0, kWidth, kHeight);
        scene.setSceneRect(0, 0, kWidth, kHeight);
        // Each chart is drawn into its own row of the image.
        scene.render(&painter, QRectF(0, row * kHeight, kWidth, kHeight), scene.sceneRect());
        ++row;
    }
    // Painting must be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "the PNG could not be encoded";
    png.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    // Empty means success; `png` is left untouched on failure.
    return "";
}

}  // namespace rm::sim
