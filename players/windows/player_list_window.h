// The two player lists: PlayerSetWin, which the player opens at any time and
// which also changes positions, and kaikoWin, the dismissal list of the
// contract renewal and the scout result. Both are the same scrolling list of
// eight rows with a selection.
#pragma once

#include <array>

#include "players/player_list.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace rm::ui {

class ClickLabel;

class PlayerRows : public QWidget {
    Q_OBJECT
public:
    explicit PlayerRows(const SaveData& s, QWidget* parent = nullptr);

    // Sets the scroll bar for the team as it is now and starts from the top.
    void MadeForm();
    // Fills the eight rows from the scroll bar's value.
    void Scroll();
    // A click on row r; a row without a player is ignored.
    void SelectRow(int r);
    const PlayerListState& State() const { return state_; }
    PlayerListState& State() { return state_; }

    std::array<QLabel*, kPlayerListRows> PName{}, PAge{}, PSala{}, PTyp{}, PSuta{}, PPow{}, PTec{}, PRap{}, PSB{};
    std::array<ClickLabel*, kPlayerListRows> PEl{};
    QLabel* PNamePre = nullptr;  // the highlight bar
    QScrollBar* Scr = nullptr;

private:
    void Scrolled(int value);
    void PlaceHighlight();

    const SaveData& s_;
    PlayerListState state_;
};

// What both lists share: the rows, the caption and dismissal.
class PlayerListWindow : public PlacedDialog {
    Q_OBJECT
public:
    PlayerListWindow(AppContext& app, QWidget* parent);

    PlayerRows* Rows = nullptr;
    QPushButton* Command1 = nullptr;  // 選手解雇
    QPushButton* Command4 = nullptr;  // 閉じる

protected:
    // Rebuilds the list, the caption and the buttons from the record, as a
    // freshly opened window.
    virtual void Rebuild();
    // Where the window's own buttons sit.
    int ButtonsTop() const;
    AppContext& app_;

private:
    void Dismiss();
};

class PlayerSetWin : public PlayerListWindow {
    Q_OBJECT
public:
    PlayerSetWin(AppContext& app, QWidget* parent = nullptr);

    QPushButton* Command3 = nullptr;  // ポジション変更
    QPushButton* Command2 = nullptr;  // 選手出力, never offered

protected:
    void Rebuild() override;

private:
    void ChangePositionOfSelected();
};

class kaikoWin : public PlayerListWindow {
    Q_OBJECT
public:
    kaikoWin(AppContext& app, QWidget* parent = nullptr);
};

}  // namespace rm::ui
