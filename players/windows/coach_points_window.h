// Spending coach points: one level of one ability at a time.
#pragma once

#include <array>

#include "core/record_codes.h"
#include "players/radar_chart.h"
#include "players/windows/player_card_controls.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class ClickLabel;

// Six ability bars, one pixel a level, over grey fields with the dotted grade
// marks E to S across them.
class AbilityBars : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowStep = 24;
    static constexpr int kLetterBand = 16;
    static constexpr int kFieldWidth = 262;
    static constexpr int kBarHeight = 14;

    explicit AbilityBars(QWidget* parent = nullptr);
    void SetLevels(const AbilityLevels& levels);
    const AbilityLevels& Levels() const { return levels_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    AbilityLevels levels_{};
};

class HuriwakeWin : public PlacedDialog {
    Q_OBJECT
public:
    HuriwakeWin(AppContext& app, QWidget* parent = nullptr);

    // Shows slot i, empty slots included.
    void SelectSlot(int i);
    int SelectedSlot() const { return selected_; }

    std::array<ClickLabel*, kMaxPlayers> NameSection{};
    QLabel* Elected = nullptr;  // green frame around the selected name
    // Force(n) by its control number (player_card_controls.h); the bars
    // Force(31..36) are drawn by Bars.
    std::array<QLabel*, card::kForceCount> Force{};
    AbilityBars* Bars = nullptr;
    std::array<QPushButton*, kLastAbility + 1> UpButtons{};  // Up(kStamina..kVolley)
    std::array<int16_t, kLastAbility + 1> UpPrice{};
    QPushButton* Command1 = nullptr;  // 閉じる

private:
    void BuyLevel(int ability);

    AppContext& app_;
    int selected_ = 0;
};

}  // namespace rm::ui
