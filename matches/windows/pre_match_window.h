// The pre-match screen: the competition and the round, for two seconds or
// until the player clicks or presses a key.
#pragma once

#include <QDialog>
#include <QTimer>

#include "ui/app_context.h"

class QLabel;

namespace rm::ui {

class BeforeGame : public QDialog {
    Q_OBJECT

public:
    BeforeGame(AppContext& app, QWidget* parent = nullptr);

    static constexpr int kShownMs = 2000;

    QLabel* GameKind = nullptr;  // the competition
    QLabel* Pro = nullptr;       // the round
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace rm::ui
