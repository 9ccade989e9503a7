// 試合申込み: booking next week's practice match at a level, and entering the
// four competitions once, or withdrawing a permanent entry.
#pragma once

#include <array>

#include "matches/match_entry.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace rm::ui {

class GameSetWin : public PlacedDialog {
    Q_OBJECT

public:
    GameSetWin(AppContext& app, QWidget* parent = nullptr);

    QGroupBox* PraFre = nullptr;                     // "練習試合　　n(回)/10(回中)"
    std::array<QPushButton*, kPracticeLevels> PGCom{};  // Lv.1 .. Lv.Max
    QLabel* CanGame = nullptr;
    QPushButton* Command1 = nullptr;  // "試合申込み"
    std::array<QPushButton*, 5> GameKind{};  // 1..4
    std::array<QLabel*, 5> Zyokenn{};        // 1..4
    QPushButton* Command2 = nullptr;  // "閉じる"

    int SelectedLevel() const { return selectedLevel_; }
    void ChooseLevel(int level);

private:
    void ShowState();

    AppContext& app_;
    QButtonGroup* levels_ = nullptr;
    int selectedLevel_ = 0;
};

}  // namespace rm::ui
