// 練習報告 (23): the last evening's injuries and level rises, the coach and
// the coach points.
#pragma once

#include <array>

#include <QPushButton>

#include "players/windows/player_widgets.h"
#include "ui/child_window.h"

namespace rm::ui {

class PrahoukokuWin : public ChildWindow {
    Q_OBJECT

public:
    PrahoukokuWin(AppContext& app, ChildHost& frame);

    // The two report boxes Yotei(n).
    enum ReportBox : int { kImprovedBox = 0, kInjuryBox = 3 };

    // RefreshReportWindow.
    void Refill() override;

    QLabel* Personal() const { return Personal_; }
    QLabel* F() const { return F_; }
    QLabel* CoachPoint() const { return CoachPoint_; }
    QLabel* Yotei(int i) const { return i == kImprovedBox ? Yotei0_ : i == kInjuryBox ? Yotei3_ : nullptr; }
    QPushButton* Command1() const { return Command1_; }

private:
    QLabel* NewReportBox(int y, int h, const QString& heading);

    QLabel* Personal_ = nullptr;
    QLabel* F_ = nullptr;
    QLabel* CoachPoint_ = nullptr;
    QLabel* Yotei0_ = nullptr;
    QLabel* Yotei3_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace rm::ui
