// The practice settings: a menu per player and the coach.
#pragma once

#include <QDialog>
#include <array>

#include "players/practice_menus.h"
#include "ui/app_context.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rm::ui {

class PracMenuWin : public QDialog {
    Q_OBJECT
public:
    // closable false: "閉じる" is disabled, so the user leaves by confirming
    // (the end of a new game).
    PracMenuWin(AppContext& app, bool closable, QWidget* parent = nullptr);

    std::array<QLabel*, 9 * 20> PlayerDataLab{};
    std::array<QLabel*, 20> PlayerDataAge{};
    std::array<QComboBox*, 20> MenuSelect{};
    std::array<QPushButton*, kPracticeMenuCount> Command1{};  // 全員基本 .. 全員発展
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // 選択
    QPushButton* Command4 = nullptr;  // 閉じる
    QLabel* Personal = nullptr;
    QLabel* F = nullptr;

    const PracticeChoices& Choices() const { return choices_; }
    // Shows the hired coach (also on every activation).
    void ShowCoach();

    void done(int r) override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BuildTop();
    void BuildRows();
    void Fill();
    void ShowChoices();
    void Confirm();
    void ChooseCoach();

    AppContext& app_;
    PracticeChoices choices_;
};

void OpenPracMenuWin(AppContext& app, QWidget* parent, bool closable);

}  // namespace rm::ui
