// The item shop: one item at a time, bought while a shop stands.
#pragma once

#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class ItemsWin : public PlacedDialog {
    Q_OBJECT
public:
    ItemsWin(AppContext& app, QWidget* parent = nullptr);

    int SelectedItem() const { return selected_; }
    void ShowItem(int item);

    QLabel* Items = nullptr;  // the picture
    QLabel* IName = nullptr;
    QLabel* Gaku = nullptr;
    QLabel* Come = nullptr;
    QLabel* HaveOr = nullptr;
    QPushButton* Command1 = nullptr;  // ←
    QPushButton* Command2 = nullptr;  // →
    QPushButton* Command3 = nullptr;  // 購入
    QPushButton* Command4 = nullptr;  // 閉じる

private:
    void Buy();

    AppContext& app_;
    int selected_ = 0;
};

}  // namespace rm::ui
