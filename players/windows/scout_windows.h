// The scouts: the request in February (IraiWin) and the result in June
// (SkautWIn with its candidate list SkList).
#pragma once

#include <array>

#include "players/scouting.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QButtonGroup;
class QCloseEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rm::ui {

class ClickLabel;

class IraiWin : public PlacedDialog {
    Q_OBJECT
public:
    IraiWin(AppContext& app, QWidget* parent = nullptr);

    const ScoutRequestChoice& Choice() const { return choice_; }

    std::array<QRadioButton*, kScoutRanks> Ranks{};
    std::array<QRadioButton*, kScoutAgeBands> Ages{};
    QLabel* Hiyous = nullptr;
    QPushButton* Command1 = nullptr;      // 依頼する
    QPushButton* IraiWinButton = nullptr;  // 依頼しない (named after the window it closes)

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowFee();
    void Request();

    AppContext& app_;
    ScoutRequestChoice choice_;
};

// Five candidate rows; a click on a row marks or unmarks that candidate.
class SkList : public QWidget {
    Q_OBJECT
public:
    explicit SkList(const SaveData& s, QWidget* parent = nullptr);

    void Prev();
    // A click on row i; a row without a candidate is ignored.
    void Toggle(int i);
    int CntKeiyaku() const { return rm::CntKeiyaku(s_, marks_); }
    const ScoutMarks& Marks() const { return marks_; }

    std::array<QLabel*, kScoutCandidates> PlJo{}, PlNames{}, PlNenpous{}, PlAge{}, PlType{};
    std::array<QLabel*, kScoutCandidates> PlSta{}, PlPow{}, PlTec{}, PlBin{}, PlSho{}, PlVol{};
    std::array<ClickLabel*, kScoutCandidates> Clicking{};

signals:
    void marksChanged();

private:
    const SaveData& s_;
    ScoutMarks marks_;
};

class SkautWIn : public PlacedDialog {
    Q_OBJECT
public:
    SkautWIn(AppContext& app, QWidget* parent = nullptr);

    SkList* SkLists = nullptr;
    QPushButton* Command1 = nullptr;  // 上記の選手と契約
    QPushButton* Command2 = nullptr;  // チームの選手を解雇
    QPushButton* Command3 = nullptr;  // 契約しない

    // Escape declines, as "契約しない" does: the candidates must be signed or
    // declined, so there is no leaving without an answer.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Recount();
    void Sign();
    void Decline();
    void DismissFromTeam();

    AppContext& app_;
};

}  // namespace rm::ui
