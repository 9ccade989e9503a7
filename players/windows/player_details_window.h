// 選手詳細 (25): one player with bars for strength and the six abilities.
#pragma once

#include <array>

#include <QPushButton>

#include "players/player_info.h"
#include "players/windows/player_card_controls.h"
#include "players/windows/player_widgets.h"
#include "ui/child_window.h"

namespace rm::ui {

class SensyuWin : public ChildWindow {
    Q_OBJECT

public:
    SensyuWin(AppContext& app, ChildHost& frame);

    void Refill() override { Syousai(); }
    // Shows slot PlayerIndNum again.
    void Syousai();

    int16_t PlayerIndNum() const { return PlayerIndNum_; }
    // Shows that slot.
    void SetPlayerIndNum(int16_t slot);

    // By control number (player_card_controls.h): the card's labels, the
    // strength bar card::kStrengthBar and the ability bars card::Bar(j).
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
    std::array<QLabel*, card::kForceCount> Force_{};
    QFrame* Line1_ = nullptr;
    std::array<QFrame*, 6> Line2_{};
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command4_ = nullptr;
};

}  // namespace rm::ui
