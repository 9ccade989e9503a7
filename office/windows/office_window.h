// The manager's office: the club at a glance, and the two sponsor places.
#pragma once

#include <array>

#include "office/sponsor_catalogue.h"
#include "matches/week_plans.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;

namespace rm::ui {

// Salas(n): the labels keep their numbers, 1 left free.
enum SalasIndex : int { kSalaries = 0, kUpkeep = 2, kTenantCost = 3, kBudget = 4 };

class ZimuWin : public PlacedDialog {
    Q_OBJECT
public:
    ZimuWin(AppContext& app, QWidget* parent = nullptr);

    // Rebuilds every frame from the record.
    void Display();

    QLabel* Lvs = nullptr;
    QLabel* Lvs1 = nullptr;
    QLabel* Nanido = nullptr;  // the game's difficulty, on the strip below the frames
    std::array<QLabel*, 5> Salas{};  // kSalaries, kUpkeep, kTenantCost, kBudget; 1 is unused
    QLabel* MS = nullptr;
    QLabel* YS = nullptr;
    // Where the season is heading, under the balances.
    QLabel* forecastFunds = nullptr;
    QLabel* forecastBalance = nullptr;
    QLabel* forecastLine = nullptr;
    // Sponsor places 1 and 2 at indices 0 and 1.
    std::array<QLabel*, kSponsorPlaces> SNames{};
    std::array<QLabel*, kSponsorPlaces> Abouts{};
    std::array<QPushButton*, kSponsorPlaces> Spon{};
    std::array<QLabel*, kPlanWeeks> YoteiGyouzi{};
    QPushButton* Command1 = nullptr;  // 閉じる
    QPushButton* Nendo = nullptr;     // 年度成績: the finished seasons

    // The sponsor a place's button acts on: its tag, 0 for a free place.
    int SponTag(int place) const { return tags_[static_cast<size_t>(place)]; }

private:
    void PressSpon(int place);

    AppContext& app_;
    std::array<int, kSponsorPlaces> tags_{};
};

}  // namespace rm::ui
