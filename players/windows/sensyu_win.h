// 選手詳細 (25): one player with bars for strength and the six abilities.
#pragma once

#include <array>

#include <QPushButton>

#include "players/player_info.h"
#include "players/windows/player_widgets.h"
#include "ui/child_window.h"

namespace rm::ui {

class SensyuWin : public ChildWindow {
    Q_OBJECT

public:
    SensyuWin(AppContext& app, MainGameWIn& frame);

    void Refill() override { Syousai(); }
    // Shows slot PlayerIndNum again.
    void Syousai();

    int16_t PlayerIndNum() const { return PlayerIndNum_; }
    // Shows that slot.
    void SetPlayerIndNum(int16_t slot);

    // 0 age, 7 position, 8 number and name, 15 state, 1..6 grades, 10 the
    // strength bar, 11..13 match grades, 21..26 values, 31..36 ability bars.
    QLabel* Force(int i) const;
    QFrame* Line1() const { return Line1_; }
    QFrame* Line2(int i) const { return Line2_[static_cast<size_t>(i)]; }
    QPushButton* Command1() const { return Command1_; }  // →
    QPushButton* Command2() const { return Command2_; }  // ←
    QPushButton* Command3() const { return Command3_; }  // 閉じる
    QPushButton* Command4() const { return Command4_; }  // rest toggle

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* NewLabel(int index, int x, int y, int w, int h, double pointSize, bool bold = false);
    void NewBar(int index, int x, int y);
    void BuildHeader();
    void BuildStrength();
    void BuildAbilities();
    void BuildButtons();
    void Step(int delta);

    int16_t PlayerIndNum_ = 0;
    std::array<QLabel*, 37> Force_{};
    QFrame* Line1_ = nullptr;
    std::array<QFrame*, 6> Line2_{};
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command4_ = nullptr;
};

}  // namespace rm::ui
