// Naming the team and the manager, then starting the new game.
#pragma once

#include <array>

#include "core/game.h"
#include "ui/placed_dialog.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QLineEdit;
class QPushButton;

namespace rm::ui {

class Shell;

class NewGameWin : public PlacedDialog {
    Q_OBJECT

public:
    explicit NewGameWin(Shell& shell);

    std::array<QLabel*, 2> Label1{};       // "チーム名", "監督名"
    std::array<QLineEdit*, 2> NameText{};  // team, manager
    QPushButton* Command1 = nullptr;       // "はじめる！"
    QPushButton* Command2 = nullptr;       // "閉じる"
    // The difficulty: やさしい, ふつう (chosen at first), むずかしい.
    QGroupBox* DifficultyFrame = nullptr;
    std::array<QRadioButton*, 3> DifficultyChoice{};

    Difficulty ChosenDifficulty() const;

    void Start();
    void reject() override;  // "閉じる" and Escape: back to the title

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CloseByProgram();

    Shell& shell_;
    bool byProgram_ = false;
};

}  // namespace rm::ui
