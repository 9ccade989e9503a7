/*
 * Builds the three scouting widgets. IraiWin collects a rank and an age band from two radio groups
 * into choice_, shows the fee and enables 依頼する for that choice. It closes accepted only when
 * RequestScout succeeds. SkList shows the candidate rows and keeps marks_; after each toggle that
 * takes effect it redraws through Prev and emits marksChanged. SkautWIn holds one SkList and
 * updates its title and 上記の選手と契約 on every marksChanged. It is left only by signing or declining,
 * and both dialogs ignore closes from the close box.
 */
#include "players/windows/scout_windows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "players/windows/player_widgets.h"
#include "ui/click_label.h"
#include "ui/grade_widgets.h"
#include "ui/key_chooser.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

// SkList: five rows 360 apart from 480 (1/1440 inch).
constexpr int kFirstRow = 32;
// Rows are 24 apart and their labels 22 tall, which leaves a 2-pixel gap; the first row starts
// below the headings, which are placed at y = 4.
constexpr int kRowStep = 24;
constexpr int kRowHeight = 22;

// 状態, 選手名, 年俸/契約金, 年齢, タイプ, then the six abilities.
struct Column {
    int x, w;
};
// Each column starts 2 pixels after the previous one ends: for example, 2 + 48 = 50, and the next
// starts at 52. The last ends at 542 + 40 = 582, which is kListWidth.
constexpr std::array<Column, 11> kColumns{{{2, 48},
                                           {52, 104},
                                           {158, 88},
                                           {248, 36},
                                           {286, 40},
                                           {328, 48},
                                           {378, 40},
                                           {420, 34},
                                           {456, 34},
                                           {492, 48},
                                           {542, 40}}};
// Narrow enough for an 800-pixel screen with room to move the window.
constexpr int kListWidth = 582;

// A close from the window's own close box; the program's own closes pass.
bool FromCloseBox(const QCloseEvent* e) { return e->spontaneous(); }

}  // namespace

// ---- the request ----

IraiWin::IraiWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("スカウト　-　条件を指定してください"));
    setFont(DisplayFont(10));
    const SaveData& s = app_.game.Saves;

    auto* rankFrame = new QGroupBox(tr("ランク"), this);
    rankFrame->setGeometry(10, 8, 150, 136);
    auto* ranks = new QButtonGroup(this);
    // Each rank button gets id k in its group; a rank the save does not offer is shown disabled.
    for (int k = 0; k < kScoutRanks; ++k) {
        Ranks[k] = new QRadioButton(ScreenText(ScoutRankCaption(k)), rankFrame);
        Ranks[k]->setGeometry(14, 24 + k * 27, 120, 24);
        Ranks[k]->setEnabled(ScoutRankOffered(s, k));
        ranks->addButton(Ranks[k], k);
    }
    auto* ageFrame = new QGroupBox(tr("年齢"), this);
    ageFrame->setGeometry(170, 8, 150, 136);
    auto* ages = new QButtonGroup(this);
    for (int k = 0; k < kScoutAgeBands; ++k) {
        Ages[k] = new QRadioButton(ScreenText(ScoutAgeBandCaption(k)), ageFrame);
        Ages[k]->setGeometry(14, 24 + k * 27, 120, 24);
        ages->addButton(Ages[k], k);
    }
    // The buttons for choice_'s starting values are checked, so the radio groups agree with
    // choice_ before any click.
    Ranks[choice_.rank]->setChecked(true);
    Ages[choice_.ageBand]->setChecked(true);
    // idClicked passes the id given to addButton, which is the index k.
    connect(ranks, &QButtonGroup::idClicked, this, [this](int k) {
        choice_.rank = k;
        ShowFee();
    });
    connect(ages, &QButtonGroup::idClicked, this, [this](int k) {
        choice_.ageBand = k;
        ShowFee();
    });

    auto* feeCaption = new QLabel(tr("費用"), this);
    feeCaption->setGeometry(10, 152, 60, 26);
    Hiyous = new QLabel(this);
    Hiyous->setGeometry(70, 152, 250, 26);
    Hiyous->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Hiyous->setFont(DisplayFont(13));

    Command1 = new QPushButton(tr("依頼する"), this);
    IraiWinButton = new QPushButton(tr("依頼しない"), this);
    Command1->setGeometry(10, 188, 150, 32);
    IraiWinButton->setGeometry(170, 188, 150, 32);
    // As the default button, 依頼しない is what Enter presses; 依頼する has to be chosen.
    IraiWinButton->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &IraiWin::Request);
    connect(IraiWinButton, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    setFixedSize(330, 230);
    // Fills the fee and the state of 依頼する for the starting choice.
    ShowFee();
}

// Centres the dialog on the primary screen's free area at every show; with no primary screen, the
// position is left as it is.
void IraiWin::showEvent(QShowEvent* e) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    PlacedDialog::showEvent(e);
}

void IraiWin::closeEvent(QCloseEvent* e) {
    // spontaneous() is true for a close sent by the window system, so the close box does nothing,
    // while close() called by the program still passes.
    if (FromCloseBox(e)) return e->ignore();
    PlacedDialog::closeEvent(e);
}

// The fee text and whether 依頼する can be pressed both come from the current choice_.
void IraiWin::ShowFee() {
    Hiyous->setText(ScreenText(ScoutFeeText(choice_)));
    Command1->setEnabled(Offered(CanRequestScout(app_.game.Saves, choice_)));
}

// If RequestScout fails, the dialog stays open.
void IraiWin::Request() {
    if (RequestScout(app_.game, choice_)) accept();
}

// ---- the candidate list ----

SkList::SkList(const SaveData& s, QWidget* parent) : QWidget(parent), s_(s) {
    setFont(DisplayFaceFont(10));
    const QString heads[] = {tr("状態"),
                             tr("選手名"),
                             tr("年俸/契約金"),
                             tr("年齢"),
                             tr("タイプ"),
                             tr("スタミナ"),
                             tr("パワー"),
                             tr("技術"),
                             tr("敏捷"),
                             tr("ショット"),
                             tr("ボレー")};
    for (size_t h = 0; h < kColumns.size(); ++h) {
        const Column& c = kColumns[h];
        auto* head = new QLabel(heads[h], this);
        head->setFont(HeadingFont(DisplayFaceFont(9), 6, heads[h], c.w));
        head->setGeometry(c.x, 4, c.w, 22);
        head->setAlignment(Qt::AlignCenter);
    }
    // Pointers to the eleven column arrays, in kColumns order, let one loop make every cell.
    // Column 1 (the name) is left-aligned, column 2 (the salary) right-aligned, and columns 5
    // onward (the grades) bold at 11 points.
    std::array<std::array<QLabel*, kScoutCandidates>*, 11> cells{&PlJo,  &PlNames, &PlNenpous, &PlAge,
                                                                 &PlType, &PlSta,  &PlPow,     &PlTec,
                                                                 &PlBin, &PlSho,   &PlVol};
    for (int i = 0; i < kScoutCandidates; ++i) {
        const int y = kFirstRow + i * kRowStep;
        for (size_t c = 0; c < cells.size(); ++c) {
            auto* l = new QLabel(this);
            l->setGeometry(kColumns[c].x, y, kColumns[c].w, kRowHeight);
            l->setAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                   : c == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
            if (c >= 5) l->setFont(DisplayFaceFont(11, true));
            (*cells[c])[static_cast<size_t>(i)] = l;
        }
        // The strip covers the whole row and is made after that row's labels, so it lies over them
        // and takes a click anywhere on the row.
        auto* strip = new ClickLabel(this);
        strip->setGeometry(0, y, kListWidth, kRowHeight);
        strip->setCursor(Qt::PointingHandCursor);
        connect(strip, &ClickLabel::clicked, this, [this, i] { Toggle(i); });
        Clicking[static_cast<size_t>(i)] = strip;
    }
    // The height is 32 + kScoutCandidates × 24.
    setFixedSize(kListWidth, kFirstRow + kScoutCandidates * kRowStep);
    // The keys move over the rows; Space or Enter marks or unmarks one.
    new KeyChooser(
        this, kScoutCandidates, [this](int i) { return Clicking[static_cast<size_t>(i)]->geometry(); },
        [this](int i) { Toggle(i); }, KeyChooser::Arrows::Move, KeyChooser::Enter::Take);
    // Fills the rows at once from the save and the still-empty marks.
    Prev();
}

// Writes only the first rows.size() rows; labels of any later rows keep what they showed before.
void SkList::Prev() {
    const auto rows = ScoutRows(s_, marks_);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ScoutRow& row = rows[i];
        PlJo[i]->setText(ScreenText(row.mark));
        SetLetterColour(PlJo[i], ToQColor(row.markColour));
        ShowName(PlNames[i], ScreenText(row.name));
        PlNenpous[i]->setText(ScreenText(row.salary));
        PlAge[i]->setText(ScreenText(row.age));
        PlType[i]->setText(ScreenText(row.type));
        SetForeground(PlType[i], ToQColor(row.typeColour));
        // Ability order here must match row.grades and kAbilityCaptions.
        const std::array<QLabel*, kAbilityCount> grades{PlSta[i], PlPow[i], PlTec[i], PlBin[i], PlSho[i], PlVol[i]};
        for (size_t k = 0; k < grades.size(); ++k) ShowGrade(grades[k], row.grades[k], kAbilityCaptions[k]);
    }
}

void SkList::Toggle(int i) {
    // When ToggleScoutMark makes no change, there is no redraw and no marksChanged.
    if (!ToggleScoutMark(s_, marks_, i)) return;
    Prev();
    emit marksChanged();
}

// ---- the result ----

SkautWIn::SkautWIn(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setFont(DisplayFaceFont(10));
    // The list reads app_.game.Saves through a reference it keeps for its whole life.
    SkLists = new SkList(app_.game.Saves, this);
    SkLists->setAccessibleName(tr("候補の選手の一覧"));
    SkLists->move(10, 6);
    const int y = SkLists->y() + SkLists->height() + 14;
    Command1 = new QPushButton(tr("上記の選手と契約"), this);
    Command2 = new QPushButton(tr("チームの選手を解雇"), this);
    Command3 = new QPushButton(tr("契約しない"), this);
    Command1->setGeometry(10, y, 170, 32);
    Command2->setGeometry(190, y, 170, 32);
    // 契約しない is aligned to the list's right edge: 10 + 582 − 120 = 472.
    Command3->setGeometry(SkLists->x() + SkLists->width() - 120, y, 120, 32);
    connect(Command1, &QPushButton::clicked, this, &SkautWIn::Sign);
    connect(Command2, &QPushButton::clicked, this, &SkautWIn::DismissFromTeam);
    connect(Command3, &QPushButton::clicked, this, &SkautWIn::Decline);
    connect(SkLists, &SkList::marksChanged, this, &SkautWIn::Recount);
    // 582 + 20 = 602 wide, which gives a 10-pixel margin on each side.
    setFixedSize(SkLists->width() + 20, y + 44);
    Recount();
}

void SkautWIn::Recount() {
    const SaveData& s = app_.game.Saves;
    setWindowTitle(ScreenText(ScoutResultCaption(s, SkLists->Marks())));
    // 上記の選手と契約 can be pressed only when the marks can be signed.
    Command1->setEnabled(Offered(CanSignScouted(s, SkLists->Marks())));
}

void SkautWIn::Sign() {
    // If SignScouted fails, the dialog stays open with the marks as they were.
    if (SignScouted(app_.game, SkLists->Marks())) accept();
}

void SkautWIn::Decline() {
    if (DeclineScouted(app_.game)) accept();
}

// This never calls QDialog::reject, so the dialog ends only through the accept in Decline or Sign.
void SkautWIn::reject() { Decline(); }

void SkautWIn::closeEvent(QCloseEvent* e) {
    if (FromCloseBox(e)) return e->ignore();
    PlacedDialog::closeEvent(e);
}

void SkautWIn::DismissFromTeam() {
    // The dismissal window may change the team, and with it what can be signed.
    app_.game.OpenWindow(WindowId::kaikoWin);
    // Counted again against the team as it is now.
    Recount();
}

}  // namespace rm::ui
