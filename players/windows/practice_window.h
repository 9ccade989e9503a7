// The practice settings: a menu per player and the coach.
#pragma once

#include <array>

#include "core/record_codes.h"
#include "players/practice_menus.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rm::ui {

// The labels of a player's row, PlayerDataLab(9 × row + column): the name,
// the grades of abilities 1..6 in the columns of their codes, the position
// and the regular mark.
enum PlayerDataColumn : int {
    kNameColumn = 0,
    kPositionColumn = 7,
    kRegularColumn = 8,
    kPlayerDataColumns = 9,
};
constexpr int PlayerDataIndex(int row, int column) { return kPlayerDataColumns * row + column; }

class PracMenuWin : public PlacedDialog {
    Q_OBJECT
public:
    enum Closing {
        Closable,
        MustConfirm,  // "閉じる" is disabled: the end of a new game, left by "OK"
    };
    PracMenuWin(AppContext& app, QWidget* parent = nullptr, Closing closing = Closable);

    std::array<QLabel*, kPlayerDataColumns * kMaxPlayers> PlayerDataLab{};
    std::array<QLabel*, 20> PlayerDataAge{};
    std::array<QComboBox*, 20> MenuSelect{};
    std::array<QPushButton*, kPracticeMenuCount> Command1{};  // 全員基本 .. 全員発展
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // 選択
    QPushButton* Command4 = nullptr;  // 閉じる
    // Fills every player's menu as a careful manager would; the player can
    // change any of them before OK.
    QPushButton* Advice = nullptr;
    QLabel* Personal = nullptr;
    QLabel* F = nullptr;

    const PracticeChoices& Choices() const { return choices_; }
    // Shows the hired coach (also on every activation).
    void ShowCoach();

protected:
    bool MayClose() override;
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

}  // namespace rm::ui
