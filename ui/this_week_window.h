// This week's plan (26): the week's match or practice and its yearly event.
#pragma once

#include <array>

#include <QLabel>

#include "ui/child_window.h"

namespace rm::ui {

// Yotei(0): the tournament of this week's schedule cell, or "練習".
Text WeekPlanText(const SaveData& s);

class ThisWeekWin : public ChildWindow {
    Q_OBJECT

public:
    ThisWeekWin(AppContext& app, ChildHost& frame);

    // The two labels Yotei(n): this week's match or practice, its event.
    enum PlanLabel : int { kPlanBox = 0, kEventBox = 1 };

    // RefreshWeekWindow.
    void Refill() override;
    bool Retranslate() override;

    const QLabel* Yotei(int i) const { return Yotei_[static_cast<size_t>(i)]; }

private:
    std::array<QLabel*, 2> Yotei_{};
    std::array<QLabel*, 2> headings_{};
};

}  // namespace rm::ui
