// 試合情報 (21): one competition's prize money and record at a time, chosen
// by six tabs.
#pragma once

#include <array>

#include "core/record_codes.h"
#include "ui/child_window.h"

class QLabel;

namespace rm::ui {

class ClickLabel;

class GameSeisekiWin : public ChildWindow {
    Q_OBJECT

public:
    GameSeisekiWin(AppContext& app, ChildHost& frame);

    // The tab Junle(j) shows category j: 0 練習 .. 4 海外, 5 総合.
    std::array<ClickLabel*, kCompetitionCount> Junle{};
    // Seiseki(0) the prize money, Seiseki(1) the wins and losses.
    std::array<QLabel*, 2> Seiseki{};

    // A click on Junle(j); the refresh shows the frame's ResultsCategory.
    void ShowCategory(int j);
    void Refill() override;
};

}  // namespace rm::ui
