// 選手情報 (24): every player's strength and rest mark in a grid, the selected
// player's chart and labels. Players are sent to rest here.
#pragma once

#include <array>

#include <QPushButton>

#include "players/hidden_commands.h"
#include "players/player_info.h"
#include "ui/radar_chart_widget.h"
#include "players/windows/player_widgets.h"
#include "ui/child_window.h"

namespace rm::ui {

class SensyuShosaiWin : public ChildWindow {
    Q_OBJECT

public:
    SensyuShosaiWin(AppContext& app, ChildHost& frame);

    // Control numbers of this window's labels Force(n); the grades of the
    // match ratings are Force(kRatingServe..kRatingTenacity).
    enum ForceControl : int { kState = 0, kPosition = 1, kSalary = 2, kAge = 3 };
    static constexpr int kChartSize = 160;  // the chart's 2400 units

    // The refresh step: the cells again, then the selection again.
    void Refill() override;
    void MakePlayerWin();
    // A click on the name strip of cell i (also the keypad keys); an open
    // details window follows.
    void SelectPlayer(int i);
    // A double click on the name strip of cell i.
    void ToggleRestOf(int i);

    int16_t SelectedPlayer() const { return SelectedPlayer_; }

    ClickLabel* NameSection(int i) const { return NameSection_[static_cast<size_t>(i)]; }
    QFrame* Tairyuku(int i) const { return Tairyuku_[static_cast<size_t>(i)]; }
    QFrame* ForceT(int i) const { return ForceT_[static_cast<size_t>(i)]; }
    QFrame* PraOr(int i) const { return PraOr_[static_cast<size_t>(i)]; }  // 20: the legend's mark
    QFrame* Elected(int i) const { return Elected_[static_cast<size_t>(i)]; }
    QLabel* Force(int i) const;
    HexaGraph* Graphs() const { return Graphs_; }
    QPushButton* Command1() const { return Command1_; }
    QPushButton* Command2() const { return Command2_; }
    QPushButton* Command3() const { return Command3_; }
    QPushButton* Command4() const { return Command4_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildGrid();
    void BuildLegend();
    void BuildDetails();
    void BuildButtons();
    // Every key reaches this first; true when it was used up.
    bool PreviewKey(QKeyEvent* e);
    // Chart, labels and green frame for cell i when it holds a player.
    void ShowSelection(int i);
    void OpenDetails();
    void RefreshDetailsWindow();

    int16_t SelectedPlayer_ = 0;
    HiddenCommands hidden_;

    std::array<ClickLabel*, kGridSlots> NameSection_{};
    std::array<QFrame*, kGridSlots> Tairyuku_{};
    std::array<QFrame*, kGridSlots> ForceT_{};
    std::array<QFrame*, kGridSlots + 1> PraOr_{};  // kGridSlots: the legend's mark
    std::array<QFrame*, kGridSlots> Elected_{};
    std::array<QLabel*, kAge + 1> Info_{};  // Force(kState..kAge)
    std::array<QLabel*, kRatingTenacity - kRatingServe + 1> Grades_{};
    HexaGraph* Graphs_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command4_ = nullptr;
};

}  // namespace rm::ui
