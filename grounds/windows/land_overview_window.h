// 土地情報 (17): all nine plots reduced, with condition bars and repair marks;
// how many courts serve in dry weather by day and at night and in rain; the
// tenants; buying, building and repairing the marked plots.
#pragma once

#include <array>

#include <QImage>

#include "core/record_codes.h"
#include "grounds/windows/land_widgets.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QPushButton;

namespace rm::ui {

// The plot area: the reduced plots and their marks, drawn on a surface of
// its own.
class OverviewPicture : public QWidget {
    Q_OBJECT
public:
    explicit OverviewPicture(QWidget* parent);
    QImage surface;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class WholeTochiWin : public PlacedDialog {
    Q_OBJECT

public:
    WholeTochiWin(AppContext& app, QWidget* parent = nullptr);
    ~WholeTochiWin() override;

    // Bars, counts, tenants and the plots with their marks, from the game.
    void Rebuild();
    // The plots and marks, and the buttons the marks allow.
    void RedrawOverview();
    // A click on Elected(i).
    void FlipPlot(int i);

    OverviewPicture* Picture = nullptr;
    std::array<QLabel*, kPlots> BarBack{};
    std::array<QLabel*, kPlots> ConditionBar{};
    std::array<land::ClickArea*, kPlots> Elected{};
    QLabel* AllCoat = nullptr;
    QLabel* LightCoat = nullptr;
    QLabel* InCoat = nullptr;
    // Courts that cannot be used, under the three headings of the counts.
    enum NumIndex : int { kUnusableSunnyDay = 6, kUnusableSunnyNight = 7, kUnusableRain = 8 };
    std::array<QLabel*, kUnusableRain + 1> Num{};
    std::array<QLabel*, kTenantPlaces> TenantKind{};
    QPushButton* Command1 = nullptr;  // 整備
    QPushButton* Command2 = nullptr;  // 工事
    QPushButton* Command3 = nullptr;  // 購入
    QPushButton* Command5 = nullptr;  // テナント
    QPushButton* Command6 = nullptr;  // 閉じる

    // Closing clears every mark.
    void done(int r) override;

private:
    void BuildCounts();
    void BuildTenants();
    void Repair();
    void Build();
    void Buy();
    void Tenants();

    AppContext& app_;
};

}  // namespace rm::ui
