// The two yearly offers that buy the players strength: the training camp
// (GasyuElectWin) and study abroad (ChRyugaku). Neither can be left by its
// close box; Escape gives the answer "no" (行かない, 留学させない), which is
// still asked.
#pragma once

#include <array>

#include "players/study_abroad.h"
#include "players/training_camp.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace rm::ui {

class ClickLabel;
class HexaGraph;

class GasyuElectWin : public PlacedDialog {
    Q_OBJECT
public:
    GasyuElectWin(AppContext& app, QWidget* parent = nullptr);

    int CampLevel() const { return campLevel_; }
    void ChooseLevel(int level);

    std::array<QPushButton*, kCampLevels> Plices{};
    QLabel* pl = nullptr;
    QPushButton* Command1 = nullptr;  // 決定

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Decide();

    AppContext& app_;
    int campLevel_ = 0;
};

class ChRyugaku : public PlacedDialog {
    Q_OBJECT
public:
    ChRyugaku(AppContext& app, QWidget* parent = nullptr);

    const AbroadChoice& Choice() const { return choice_; }
    void SelectPlayer(int slot);
    void SelectDestination(int destination);

    std::array<ClickLabel*, kMaxPlayers> NameSection{};
    HexaGraph* HexaGraph1 = nullptr;
    QLabel* Force = nullptr;
    // Saki(1), Saki(2), Saki(3) and Saki(5) by destination index; the others are null.
    std::array<QPushButton*, 6> Saki{};
    QPushButton* Command1 = nullptr;  // 留学させる
    QPushButton* Command2 = nullptr;  // 留学させない

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Send();
    void Decline();

    AppContext& app_;
    AbroadChoice choice_;
};

}  // namespace rm::ui
