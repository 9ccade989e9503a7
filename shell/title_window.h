// The title window: the four save slots, a new game, erasing and quitting.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "core/records.h"
#include "game/title_rules.h"

class QLabel;
class QPushButton;

namespace rm::ui {

class Shell;

class BeginForm : public QWidget {
    Q_OBJECT

public:
    using SlotCheck = ::rm::SlotCheck;
    explicit BeginForm(Shell& shell, SlotCheck playable = ::rm::SlotIsPlayable);

    QLabel* Label1 = nullptr;                    // the title
    QLabel* Label3 = nullptr;                    // "Ver.1.14"
    std::array<QLabel*, 4> Label2{};             // headings; 2 is not used
    std::array<QPushButton*, 4> SaveData{};      // "データ1".."データ4"
    std::array<QLabel*, 4> Prev{};               // the slots' summaries
    QPushButton* Command1 = nullptr;             // "終了"
    std::array<QPushButton*, 4> EraseDatas{};    // "データ1を消す".."データ4を消す"

    // The summary of slot n as shown, lines joined with CR LF.
    QString PrevText(int n) const { return prevText_[n]; }

    void ChooseSlot(int n);
    void EraseSlot(int n);

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The captions in the screen's language.
    void Retranslate();
    void ShowSlots();
    // Closes the title for a game; nothing is written.
    void LeaveForGame();

    Shell& shell_;
    SlotCheck playable_;
    std::array<SlotView, 4> slots_{};
    std::array<QString, 4> prevText_;
    bool leaving_ = false;
};

}  // namespace rm::ui
