// テナント誘致 (14): browsing the tenants the club's level allows and
// attracting one a year; when all three places are taken, the chooser of the
// tenant to pull down.
#pragma once

#include <array>

#include <QDialog>

#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

// The borderless chooser: the tenants at the three places and "やめる".
class SelectTenantPosWIn : public QDialog {
    Q_OBJECT
public:
    SelectTenantPosWIn(Game& game, QWidget* tenantWindow);
    // The place chosen, or kNoTenantPlace.
    int BuiltPos = 0;
    std::array<QPushButton*, 4> Command1{};

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    Game& game_;
};

class TennantBuilt : public PlacedDialog {
    Q_OBJECT

public:
    TennantBuilt(AppContext& app, QWidget* parent = nullptr);

    // TenantView: shows kind k.
    void ShowKind(int k);
    int Kind() const { return kind_; }

    QLabel* TenantsPic = nullptr;
    QLabel* IName = nullptr;
    QLabel* Gaku = nullptr;
    QLabel* Come = nullptr;
    QPushButton* Command1 = nullptr;  // ←
    QPushButton* Command2 = nullptr;  // →
    QPushButton* Command3 = nullptr;  // 誘致
    QPushButton* Command4 = nullptr;  // 閉じる

private:
    void Attract();

    AppContext& app_;
    int kind_ = 1;
};

}  // namespace rm::ui
