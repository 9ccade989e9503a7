// The match speed: the one setting the player chooses.
#pragma once

#include <QDialog>
#include <map>

#include "core/records.h"
#include "ui/app_context.h"

class QButtonGroup;
class QPushButton;

namespace rm::ui {

class SetWIn : public QDialog {
public:
    SetWIn(AppContext& app, QWidget* parent = nullptr) : SetWIn(app.game.SystemSaves, parent) {}
    explicit SetWIn(SystemData& sys, QWidget* parent = nullptr);

    // Option buttons by the speed each stands for: 50 普通, 20 速い, 3 高速.
    QPushButton* Optionsh(int speed) const;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "キャンセル"

    int Pending() const { return pending_; }

private:
    SystemData& sys_;
    std::map<int, QPushButton*> options_;
    QButtonGroup* group_ = nullptr;
    int pending_ = 0;
};

}  // namespace rm::ui
