// Spending coach points: one level of one ability at a time.
#pragma once

#include <QDialog>
#include <array>

#include "core/records.h"
#include "ui/app_context.h"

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
    void SetLevels(const std::array<int16_t, 6>& levels);
    const std::array<int16_t, 6>& Levels() const { return levels_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<int16_t, 6> levels_{};
};

class HuriwakeWin : public QDialog {
    Q_OBJECT
public:
    HuriwakeWin(AppContext& app, QWidget* parent = nullptr);

    // Shows slot i, empty slots included.
    void SelectSlot(int i);
    int SelectedSlot() const { return selected_; }

    std::array<ClickLabel*, 20> NameSection{};
    QLabel* Elected = nullptr;  // green frame around the selected name
    // Force(n) by its control number: 0 age, 1..6 grades, 7 position,
    // 8 number and name, 9 points, 11..13 match ratings, 15 state, 21..26 levels.
    std::array<QLabel*, 27> Force{};
    AbilityBars* Bars = nullptr;  // Force(31..36)
    std::array<QPushButton*, 7> UpButtons{};  // Up(1..6); 0 unused
    std::array<int16_t, 7> UpPrice{};
    QPushButton* Command1 = nullptr;  // 閉じる

    void done(int r) override;

private:
    void BuyLevel(int ability);

    AppContext& app_;
    int selected_ = 0;
};

void OpenHuriwakeWin(AppContext& app, QWidget* parent);

}  // namespace rm::ui
