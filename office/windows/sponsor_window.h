// The sponsor window: sponsors 1..6 one at a time, and signing in April.
#pragma once

#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class SelectSponWin : public PlacedDialog {
    Q_OBJECT
public:
    SelectSponWin(AppContext& app, QWidget* parent = nullptr);

    // The sponsor shown; the office sets it before the window is shown.
    int SponNum() const { return sponNum_; }
    void SetSponNum(int n);

    QLabel* SNames = nullptr;
    QLabel* Numbers = nullptr;
    QLabel* Zumi = nullptr;
    QLabel* Zyoukenn = nullptr;
    QLabel* Keiyakukinn = nullptr;
    QLabel* Zyoushu = nullptr;
    QLabel* Iyaku = nullptr;
    QPushButton* Command2 = nullptr;  // 前へ
    QPushButton* Command3 = nullptr;  // 契約
    QPushButton* Command1 = nullptr;  // 次へ
    QPushButton* Command4 = nullptr;  // 閉じる

private:
    void Display();
    void Contract();

    AppContext& app_;
    int sponNum_ = 1;
};

}  // namespace rm::ui
