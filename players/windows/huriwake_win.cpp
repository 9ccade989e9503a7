/*
 * Lets the user spend coach points on a player, one level of one ability per click. AbilityBars
 * paints six bars at one pixel a level, with dotted grade marks and letters over them. HuriwakeWin
 * lays out the card labels in Force by control number, an up button for each ability, the match
 * grades, the point total and a 20-cell name grid with a green frame on the chosen cell.
 * SelectSlot refills all of these from PlayerCard for one slot. BuyLevel calls Up and then
 * reselects the same slot, so prices, buttons and points follow the purchase. The window position
 * is restored on opening and stored in done.
 */
#include "players/windows/huriwake_win.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "players/coach_points.h"
#include "players/team_queries.h"
#include "players/windows/click_label.h"
#include "players/windows/grade_widgets.h"
#include "ui/fonts.h"
#include "ui/window_places.h"

namespace rm::ui {

namespace {

// kRegularCell backs slots whose Regular flag is nonzero; kOtherCell backs every other slot.
const QColor kRegularCell(203, 192, 255);
const QColor kOtherCell(255, 192, 192);

// Upper part: the player; lower part: the 20 name cells.
constexpr int kAbilityTop = 52;  // top of the bars widget (letters band first)
// The rows start below the letter band so the captions line up with the bars: 52 + 16 = 68.
constexpr int kRowsTop = kAbilityTop + AbilityBars::kLetterBand;
constexpr int kBarsX = 104;
constexpr int kGridTop = 250;
constexpr int kCellW = 112, kCellH = 22, kCellStepY = 24;

// A fixed 22-pixel-high caption; the text is taken as UTF-8.
QLabel* Caption(const char* text, int x, int y, int w, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(x, y, w, 22);
    return l;
}

}  // namespace

AbilityBars::AbilityBars(QWidget* parent) : QWidget(parent) {
    // The field width plus 8 pixels, by the letter band plus six rows: 270 by 160.
    setFixedSize(kFieldWidth + 8, kLetterBand + 6 * kRowStep);
}

void AbilityBars::SetLevels(const std::array<int16_t, 6>& levels) {
    levels_ = levels;
    update();
}

void AbilityBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(DisplayFaceFont(8));
    for (int j = 0; j < 6; ++j) {
        // Each bar is centred in its row; row 0 starts at y 16 + (24 - 14) / 2 = 21.
        const int y = kLetterBand + j * kRowStep + (kRowStep - kBarHeight) / 2;
        p.fillRect(0, y, kFieldWidth, kBarHeight, kBarFieldColour);
        // A negative level draws no bar; otherwise the bar is one pixel per level.
        const int w = std::max<int>(0, levels_[j]);
        p.fillRect(0, y, w, kBarHeight, kBarColour);
    }
    // The marks are drawn after the bars so they stay on top; each letter is centred on its mark
    // in a 16-pixel box.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int m = 0; m < 6; ++m) {
        p.drawLine(kGradeMarks[m], kLetterBand - 2, kGradeMarks[m], height());
        p.drawText(QRect(kGradeMarks[m] - 8, 0, 16, kLetterBand - 2), Qt::AlignCenter,
                   QString::fromUtf8(kGradeMarkLetters[m]));
    }
}

HuriwakeWin::HuriwakeWin(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setWindowTitle(QString::fromUtf8("コーチポイントの振り分け"));
    setFont(DisplayFaceFont(10));

    // Control numbers that are never created stay null.
    for (auto*& f : Force) f = nullptr;
    auto label = [this](int n, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        Force[n] = new QLabel(this);
        Force[n]->setGeometry(x, y, w, 22);
        Force[n]->setAlignment(a);
    };
    // The heading row holds Force 8, 7, 15 and 0, left to right.
    label(8, 10, 6, 200);
    Force[8]->setFont(DisplayFaceFont(11, true));
    label(7, 216, 6, 48);
    label(15, 268, 6, 100);
    label(0, 372, 6, 90);

    Caption("基本能力", 10, 32, 90, this);
    Bars = new AbilityBars(this);
    Bars->move(kBarsX, kAbilityTop);
    // j is the ability number and also the index of its grade label Force[j], its level label
    // Force[20 + j] and UpButtons[j]; index 0 of the buttons is never used.
    for (int j = 1; j <= 6; ++j) {
        const int y = kRowsTop + (j - 1) * AbilityBars::kRowStep;
        Caption(kAbilityCaptions[j - 1], 14, y, 64, this);
        label(j, 78, y, 22, Qt::AlignCenter);
        Force[j]->setFont(DisplayFaceFont(11, true));
        // The level number sits right of the bar field.
        label(20 + j, kBarsX + AbilityBars::kFieldWidth + 8, y, 32, Qt::AlignRight | Qt::AlignVCenter);
        UpButtons[j] = new QPushButton(this);
        UpButtons[j]->setGeometry(kBarsX + AbilityBars::kFieldWidth + 46, y, 84, 22);
        connect(UpButtons[j], &QPushButton::clicked, this, [this, j] { BuyLevel(j); });
    }

    // The right column begins past the up buttons: 104 + 262 + 150 = 516.
    const int rx = kBarsX + AbilityBars::kFieldWidth + 150;
    Caption("試合能力", rx, 32, 90, this);
    for (int m = 0; m < 3; ++m) {
        const int y = kRowsTop + m * AbilityBars::kRowStep;
        Caption(kRatingCaptions[m], rx + 4, y, 80, this);
        label(11 + m, rx + 86, y, 24, Qt::AlignCenter);
        Force[11 + m]->setFont(DisplayFaceFont(11, true));
    }
    // The point total takes the fifth row of the right column.
    label(9, rx, kRowsTop + 4 * AbilityBars::kRowStep, 150);
    Force[9]->setFont(DisplayFaceFont(11, true));

    Caption("選手選択", 10, kGridTop - 26, 90, this);
    auto* legend = Caption("紫はレギュラー", 110, kGridTop - 26, 140, this);
    SetForeground(legend, QColor(96, 64, 192));
    const SaveData& s = app_.game.Saves;
    Elected = new QLabel(this);
    Elected->setStyleSheet("border: 2px solid rgb(0, 255, 0); background: transparent;");
    // Cell i sits in column i / 4, row i % 4; cell 5, for example, is at x 12 + 116 = 128, y 250 +
    // 24 = 274.
    for (int i = 0; i < 20; ++i) {
        NameSection[i] = new ClickLabel(this);
        NameSection[i]->setGeometry(12 + (i / 4) * (kCellW + 4), kGridTop + (i % 4) * kCellStepY, kCellW, kCellH);
        NameSection[i]->setAlignment(Qt::AlignCenter);
        // An empty slot gets a blank name but keeps its colour and can still be clicked.
        const bool occupied = s.Players[i].NameNum[0] != 0;
        NameSection[i]->setText(occupied ? Qs(PlayerFullName(s, i)) : QString());
        SetBackground(NameSection[i], s.Players[i].Regular != 0 ? kRegularCell : kOtherCell);
        connect(NameSection[i], &ClickLabel::clicked, this, [this, i] { SelectSlot(i); });
    }
    // Elected was created before the cells, so it is raised above them; it ignores the mouse so
    // clicks reach the cell beneath.
    Elected->raise();
    Elected->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The window is 686 wide; the button row starts at 250 + 96 + 10 = 356.
    const int width = rx + 170;
    const int bottom = kGridTop + 4 * kCellStepY + 10;
    Command1 = new QPushButton(QString::fromUtf8("閉じる"), this);
    Command1->setGeometry(width - 100, bottom, 88, 28);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    setFixedSize(width, bottom + 40);

    // Restored before the first SelectSlot.
    RestoreFormPosition(this, app_.game.SystemSaves, kHuriwakeWin);
    SelectSlot(0);
}

void HuriwakeWin::SelectSlot(int i) {
    // Indexes outside 0..19 are ignored and leave the current slot shown.
    if (i < 0 || i >= 20) return;
    const SaveData& s = app_.game.Saves;
    const PlayerCardTexts card = PlayerCard(s, i);
    const bool occupied = i < CountPlayers(s);
    Force[8]->setText(Qs(card.number));
    Force[7]->setText(Qs(card.position));
    Force[15]->setText(Qs(card.state));
    Force[0]->setText(Qs(card.age));
    for (int j = 1; j <= 6; ++j) {
        ShowGrade(Force[j], card.grades[j - 1]);
        Force[20 + j]->setText(QString::number(card.levels[j - 1]));
        // UpPrice[j] keeps the price shown on button j.
        UpPrice[j] = LevelPrice(card.levels[j - 1]);
        UpButtons[j]->setText(Qs(UpCaption(UpPrice[j])));
        // Points spent on an empty slot would be lost.
        UpButtons[j]->setEnabled(occupied && CanBuyLevel(s, i, j));
    }
    Bars->SetLevels(card.levels);
    for (int m = 0; m < 3; ++m) ShowGrade(Force[11 + m], card.ratings[m]);
    Force[9]->setText(Qs(CoachPointText(s)));
    const QRect cell = NameSection[i]->geometry();
    // The frame lies 2 pixels outside the chosen cell.
    Elected->setGeometry(cell.adjusted(-2, -2, 2, 2));
    selected_ = i;
}

void HuriwakeWin::BuyLevel(int ability) {
    // Reselecting re-reads the save data, so the whole card shows whatever Up changed.
    Up(app_.game, selected_, ability);
    SelectSlot(selected_);
}

// Every way of closing, Escape included, passes through done, so the position is always stored.
void HuriwakeWin::done(int r) {
    StoreFormPosition(this, app_.game.SystemSaves, kHuriwakeWin);
    QDialog::done(r);
}

// Runs modally; the dialog lives on the stack until it is closed.
void OpenHuriwakeWin(AppContext& app, QWidget* parent) {
    HuriwakeWin w(app, parent);
    w.exec();
}

}  // namespace rm::ui
