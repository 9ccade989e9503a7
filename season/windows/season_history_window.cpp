#include "season/windows/season_history_window.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QStyle>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/palette.h"
#include "season/history_chart.h"
#include "season/season_history.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 760;
constexpr int kChartWidth = (kWidth - 3 * 8) / 2, kChartHeight = 260;
constexpr int kTableTop = 8 + kChartHeight + 8;
constexpr int kTableHeight = 300;

const QColor kMoneyColour(0, 110, 200);
const QColor kLevelColour(220, 110, 0);
const QColor kWinColour = ToQColor(palette::kSeasonsWon);
const QColor kLossColour = ToQColor(palette::kSeasonsLost);

// Seasons along the bottom: one tick each for a few seasons, every fifth or
// tenth for many, and room on both sides of the first and the last.
QValueAxis* SeasonAxis(int first, int last, const QString& title) {
    auto* x = new QValueAxis;
    x->setTitleText(title);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setRange(first - 0.5, last + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    const int n = last - first + 1;
    x->setTickInterval(n <= 12 ? 1 : n <= 40 ? 5 : 10);
    x->setMinorTickCount(0);
    return x;
}

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(DisplayFaceFont(10, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(DisplayFaceFont(9));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    return chart;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* Line(const QString& name, const QColor& colour) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(QPen(colour, 2));
    return line;
}

// A heading wider than `width` broken at the space that leaves its two
// lines most even; one that fits, or has no space, as it is.
QString OnTwoLines(const QString& text, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(text) <= width) return text;
    QString best = text;
    int narrowest = fm.horizontalAdvance(text);
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const int wider = std::max(fm.horizontalAdvance(text.left(at)), fm.horizontalAdvance(text.mid(at + 1)));
        if (wider < narrowest) {
            narrowest = wider;
            best = text.left(at) + QLatin1Char('\n') + text.mid(at + 1);
        }
    }
    return best;
}

// Up to this many seasons each is marked on the money line; beyond, the
// marks would only crowd it.
constexpr int kMarkedSeasons = 20;

}  // namespace

SeasonHistoryWindow::SeasonHistoryWindow(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("年度成績"));
    setFont(DisplayFont(10));

    for (QChartView** view : {&MoneyChart, &MatchChart}) {
        *view = new QChartView(this);
        (*view)->setRenderHint(QPainter::Antialiasing);
        // The table below is what the keyboard walks; the charts take the mouse.
        (*view)->setFocusPolicy(Qt::NoFocus);
    }
    MoneyChart->setGeometry(8, 8, kChartWidth, kChartHeight);
    MatchChart->setGeometry(8 + kChartWidth + 8, 8, kChartWidth, kChartHeight);

    Notice = new QLabel(this);
    Notice->setGeometry(8, kTableTop, kWidth - 16, 48);
    Notice->setAlignment(Qt::AlignCenter);

    Table = new QTableWidget(this);
    Table->setGeometry(8, kTableTop, kWidth - 16, kTableHeight);
    Table->setFont(DisplayFaceFont(9));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setAlternatingRowColors(true);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setHighlightSections(false);
    // The figures as wide as they need, the four competitions share the rest.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setMinimumSectionSize(36);
    // A row is as high as its text, so more seasons show at once.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);

    // A competition's name wider than its column goes on two lines.
    connect(Table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column < kHistoryColumns - kOfficialCompetitions || column >= headings_.size()) return;
        QTableWidgetItem* heading = Table->horizontalHeaderItem(column);
        const int margin = Table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Table->horizontalHeader());
        const QString broken =
            OnTwoLines(headings_[column], Table->horizontalHeader()->fontMetrics(), width - 2 * margin);
        if (heading && heading->text() != broken) heading->setText(broken);
    });

    Command1 = new QPushButton(tr("閉じる"), this);
    Command1->setGeometry(kWidth - 108, kTableTop + kTableHeight + 8, 100, 30);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    setFixedSize(kWidth, kTableTop + kTableHeight + 46);

    Display();
}

void SeasonHistoryWindow::Display() {
    const SeasonHistory& h = app_.game.History;
    const std::vector<SeasonRow>& rows = h.rows;

    // The table: the latest season at the bottom, in view and chosen.
    const HistoryTexts headings = HistoryHeadings();
    Table->clear();
    Table->setColumnCount(kHistoryColumns);
    Table->setRowCount(static_cast<int>(rows.size()));
    headings_.clear();
    for (const Text& t : headings) headings_ << ScreenText(t);
    Table->setHorizontalHeaderLabels(headings_);
    for (int c = kHistoryColumns - kOfficialCompetitions; c < kHistoryColumns; ++c)
        Table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const HistoryTexts cells = HistoryCells(rows[static_cast<size_t>(r)]);
        for (int c = 0; c < kHistoryColumns; ++c) {
            auto* item = new QTableWidgetItem(ScreenText(cells[static_cast<size_t>(c)]));
            // Numbers and amounts line up on the right, the stages on the left.
            item->setTextAlignment((c < kHistoryColumns - kOfficialCompetitions ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
            Table->setItem(r, c, item);
        }
    }
    if (!rows.empty()) {
        Table->setCurrentCell(static_cast<int>(rows.size()) - 1, 0);
        Table->scrollToBottom();
    }
    if (h.unreadable) {
        Notice->setText(ScreenText(kHistoryUnreadable));
    } else if (rows.empty()) {
        Notice->setText(ScreenText(kHistoryEmpty));
    } else {
        Notice->clear();
    }
    Notice->setVisible(!Notice->text().isEmpty());
    Table->setVisible(!rows.empty());
    if (rows.empty()) Notice->setGeometry(8, kTableTop, kWidth - 16, kTableHeight);

    const int first = rows.empty() ? 1 : rows.front().season;
    const int last = rows.empty() ? 1 : rows.back().season;

    // Money and level: money on the scale its seasons need, its ticks
    // written as the table writes amounts.
    const MoneyScale scale = ChooseMoneyScale(rows);
    // A logarithmic scale says so in the chart's title: the axis's own title
    // would leave its widest amounts no room.
    QChart* money = NewChart(scale.logarithmic ? tr("資金（対数目盛）とレベル") : tr("資金とレベル"));
    QLineSeries* moneyLine = Line(tr("資金"), kMoneyColour);
    QLineSeries* levelLine = Line(tr("レベル"), kLevelColour);
    for (const SeasonRow& r : rows) {
        moneyLine->append(r.season, MoneyAxisValue(scale, r.money));
        // The level holds for the whole season: a step across it, which a
        // single season shows as well as ninety-nine.
        levelLine->append(r.season - 0.5, r.level);
        levelLine->append(r.season + 0.5, r.level);
    }
    // A single season is a point, not a line.
    moneyLine->setPointsVisible(rows.size() <= kMarkedSeasons);
    moneyLine->setMarkerSize(8);
    QValueAxis* x = SeasonAxis(first, last, tr("年度"));
    auto* y = new QCategoryAxis;
    if (!scale.logarithmic) y->setTitleText(tr("資金"));
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double margin = (scale.high - scale.low) * 0.03;
    y->setRange(scale.low - margin, scale.high + margin);
    for (const MoneyTick& tick : scale.ticks) y->append(ScreenText(tick.label), tick.at);
    // An amount cut short would be a different amount: the plot gives way.
    y->setTruncateLabels(false);
    auto* levels = new QValueAxis;
    levels->setTitleText(tr("レベル"));
    levels->setLabelFormat(QStringLiteral("%d"));
    levels->setRange(0, 5);
    levels->setTickCount(6);
    money->addAxis(x, Qt::AlignBottom);
    money->addAxis(y, Qt::AlignLeft);
    money->addAxis(levels, Qt::AlignRight);
    Attach(money, moneyLine, x, y);
    Attach(money, levelLine, x, levels);
    for (QLineSeries* line : {moneyLine, levelLine})
        connect(line, &QLineSeries::clicked, this, [this](const QPointF& p) { ShowSeason(qRound(p.x())); });

    // Wins and losses: a bar per season, the wins below the losses, so its
    // height is the matches played. Bars stand at their index, so the seasons
    // before the first are empty places left of the axis.
    QChart* matches = NewChart(tr("勝敗"));
    auto* wins = new QBarSet(tr("勝"));
    auto* losses = new QBarSet(tr("敗"));
    wins->setColor(kWinColour);
    // Lost seasons are hatched as well as lighter, so they part from the
    // won ones without their hue.
    losses->setBrush(QBrush(kLossColour, Qt::BDiagPattern));
    losses->setColor(kLossColour);
    // Ninety-nine bars are a few pixels wide: an outline would hide them.
    wins->setPen(Qt::NoPen);
    losses->setPen(Qt::NoPen);
    int most = 0;
    for (int season = 0; season <= last; ++season) {
        const auto it = std::find_if(rows.begin(), rows.end(), [season](const SeasonRow& r) { return r.season == season; });
        wins->append(it == rows.end() ? 0 : it->wins);
        losses->append(it == rows.end() ? 0 : it->losses);
        if (it != rows.end()) most = std::max(most, it->wins + it->losses);
    }
    auto* bars = new QStackedBarSeries;
    bars->append(wins);
    bars->append(losses);
    bars->setBarWidth(0.8);
    connect(bars, &QStackedBarSeries::clicked, this, [this](int index, QBarSet*) { ShowSeason(index); });
    QValueAxis* bx = SeasonAxis(first, last, tr("年度"));
    auto* by = new QValueAxis;
    by->setTitleText(tr("試合"));
    by->setLabelFormat(QStringLiteral("%d"));
    by->setRange(0, std::max(most, 5));
    by->applyNiceNumbers();
    matches->addAxis(bx, Qt::AlignBottom);
    matches->addAxis(by, Qt::AlignLeft);
    Attach(matches, bars, bx, by);

    for (QChart* chart : {money, matches})
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsFont(DisplayFaceFont(8));
            axis->setTitleFont(DisplayFaceFont(9));
        }

    // The views own their charts: setting a new one deletes the old.
    QChart* oldMoney = MoneyChart->chart();
    QChart* oldMatches = MatchChart->chart();
    MoneyChart->setChart(money);
    MatchChart->setChart(matches);
    // A screen reader hears each chart by its title; the table below holds
    // the same numbers row by row.
    for (QChartView* view : {MoneyChart, MatchChart}) {
        view->setAccessibleName(view->chart()->title());
        view->viewport()->setAccessibleName(view->chart()->title());
        view->setAccessibleDescription(tr("同じ数字は下の表にあります"));
    }
    delete oldMoney;
    delete oldMatches;
}

void SeasonHistoryWindow::ShowSeason(int season) {
    const std::vector<SeasonRow>& rows = app_.game.History.rows;
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].season == season) {
            Table->setCurrentCell(static_cast<int>(r), 0);
            Table->scrollToItem(Table->item(static_cast<int>(r), 0));
        }
}

}  // namespace rm::ui
