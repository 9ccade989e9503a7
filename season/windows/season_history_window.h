// 年度成績: every finished season of the game in play, as two charts (money
// and level, wins and losses) over the table of all seasons.
#pragma once

#include <QStringList>

#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

namespace rm::ui {

class SeasonHistoryWindow : public PlacedDialog {
    Q_OBJECT
public:
    SeasonHistoryWindow(AppContext& app, QWidget* parent = nullptr);

    // Rebuilds the charts and the table from the game's history.
    void Display();

    QChartView* MoneyChart = nullptr;  // money (line, left axis) and level (line, right axis)
    QChartView* MatchChart = nullptr;  // wins and losses (bars)
    QLabel* Notice = nullptr;          // why there are no rows, or none
    QTableWidget* Table = nullptr;     // a row per season, the latest last
    QPushButton* Command1 = nullptr;   // 閉じる

private:
    void ShowSeason(int season);

    AppContext& app_;
    QStringList headings_;  // the table's headings before any is broken
};

}  // namespace rm::ui
