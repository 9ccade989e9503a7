/*
 * Shows one player's card: the heading labels, a strength bar with a black line at its maximum,
 * three match grades, and six ability bars under grade marks, with buttons to step between
 * players, toggle rest and close. Build* create every label and bar once and keep them in Force_
 * by their control number from player_card_controls.h. Syousai refills them all from DetailsOf for
 * PlayerIndNum_ and then writes back the slot that DetailsOf settled on. A successful rest toggle
 * asks the frame to refresh all windows, which refills this one through Refill.
 */
#include "players/windows/player_details_window.h"

#include <algorithm>

#include <QKeyEvent>

#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 384, kHeight = 276;

// The ability bars: caption, grade letter, bar field, value.
constexpr int kAbilityCaptionLeft = 10;
constexpr int kAbilityGradeLeft = 72;
constexpr int kAbilityBarLeft = 92;
constexpr int kAbilityFieldWidth = 258;
constexpr int kAbilityTop = 128;
constexpr int kAbilityRow = 19;
constexpr int kBarHeight = 11;

// The strength field: the bar starts 18 pixels from the window's left edge.
constexpr int kStrengthTop = 72;
// Two pixels wider than the 128-pixel bar, so the field frames the bar by one pixel on each side.
constexpr int kStrengthFieldWidth = 128 + 2;

}  // namespace

SensyuWin::SensyuWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("選手詳細"));
    setFixedSize(kWidth, kHeight);
    BuildHeader();
    BuildStrength();
    BuildAbilities();
    BuildButtons();
    Syousai();
}

// An index of -1 makes a caption that is not kept in Force_.
QLabel* SensyuWin::NewLabel(int index, int x, int y, int w, int h, double pointSize, bool bold) {
    QLabel* l = PlacedLabel(this, {}, {x, y, w, h}, pointSize, bold);
    if (index >= 0) Force_[static_cast<size_t>(index)] = l;
    return l;
}

// Bars start with zero width; Syousai gives them their size.
void SensyuWin::NewBar(int index, int x, int y) {
    auto* bar = new QLabel(this);
    bar->setGeometry(x, y, 0, kBarHeight);
    SetBackground(bar, kBarColour);
    Force_[static_cast<size_t>(index)] = bar;
}

void SensyuWin::BuildHeader() {
    NewLabel(card::kHeading, 10, 3, 300, 26, 13);
    NewLabel(card::kPosition, 10, 30, 50, 20, 10);
    NewLabel(card::kAge, 62, 30, 90, 20, 10);
    NewLabel(card::kState, 160, 30, 110, 20, 10);
}

void SensyuWin::BuildStrength() {
    // The caption sits 18 pixels above the strength field.
    QLabel* caption = NewLabel(-1, kStrengthBarLeft, kStrengthTop - 18, 60, 18, 9);
    caption->setText(tr("体力"));
    auto* field = MakeBlock(this, kBarFieldColour);
    // One pixel outside the bar on every side.
    field->setGeometry(kStrengthBarLeft - 1, kStrengthTop - 1, kStrengthFieldWidth, kBarHeight + 2);
    NewBar(card::kStrengthBar, kStrengthBarLeft, kStrengthTop);
    // Syousai moves this line to the maximum strength each time.
    Line1_ = MakeBlock(this, Qt::black);

    // Match ratings beside the strength field.
    QLabel* heading = NewLabel(-1, 170, kStrengthTop - 18, 90, 18, 9);
    heading->setText(tr("試合能力"));
    const std::array<int, 3> lefts{170, 236, 324};
    const std::array<int, 3> widths{48, 70, 34};
    // k runs 0..2 and picks each rating's left edge and caption width; the grade label sits one
    // pixel right of its caption.
    for (int m = kRatingServe; m <= kRatingTenacity; ++m) {
        const size_t k = static_cast<size_t>(m - kRatingServe);
        QLabel* c = NewLabel(-1, lefts[k], kStrengthTop - 2, widths[k], 18, 9);
        c->setText(Shown(kRatingCaptions[k]));
        NewLabel(card::MatchGrade(m), lefts[k] + widths[k] + 1, kStrengthTop - 3, 18, 20, 12, true);
    }
}

void SensyuWin::BuildAbilities() {
    QLabel* heading = NewLabel(-1, kAbilityCaptionLeft, kAbilityTop - 38, 90, 18, 9);
    heading->setText(tr("基本能力"));
    const int fieldTop = kAbilityTop - 3;
    // The field spans all ability rows, less 2 pixels.
    const int fieldHeight = kAbilityCount * kAbilityRow - 2;
    auto* field = MakeBlock(this, kBarFieldColour);
    field->setGeometry(kAbilityBarLeft, fieldTop, kAbilityFieldWidth, fieldHeight);
    // Each mark gets a letter centred above it and a dotted line through the field; the accessible
    // name gives the letter and its x offset.
    for (size_t m = 0; m < kGradeMarks.size(); ++m) {
        const int x = kAbilityBarLeft + kGradeMarks[m];
        QLabel* letter = NewLabel(-1, x - 8, kAbilityTop - 20, 16, 16, 8);
        letter->setAlignment(Qt::AlignCenter);
        letter->setText(QString::fromUtf8(kGradeMarkLetters[m]));
        NameFor(letter, tr("%1の境目：%2").arg(letter->text()).arg(kGradeMarks[m]));
        auto* mark = new QFrame(this);
        mark->setFrameShape(QFrame::VLine);
        mark->setStyleSheet(QStringLiteral("border: none; border-left: 1px dotted rgb(96, 96, 96);"));
        mark->setGeometry(x, fieldTop, 1, fieldHeight);
        // Lets clicks pass through the marks.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        Line2_[m] = mark;
    }
    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        const int top = kAbilityTop + (j - kFirstAbility) * kAbilityRow;
        QLabel* c = NewLabel(-1, kAbilityCaptionLeft, top - 4, 62, kAbilityRow, 9);
        c->setText(Shown(kAbilityCaptions[static_cast<size_t>(j - kFirstAbility)]));
        // Force(1..6) hold the ability grades in bold.
        NewLabel(card::Grade(j), kAbilityGradeLeft, top - 4, 18, kAbilityRow, 10.5, true)->setAlignment(Qt::AlignCenter);
        NewBar(card::Bar(j), kAbilityBarLeft, top);
        // The level number sits just right of the field.
        NewLabel(card::Level(j), kAbilityBarLeft + kAbilityFieldWidth + 2, top - 4, 30, kAbilityRow, 9)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The grade marks stay visible over the bars.
    for (QFrame* mark : Line2_) mark->raise();
}

// The button row is 34 pixels from the window's bottom.
void SensyuWin::BuildButtons() {
    const int top = kHeight - 34;
    auto make = [&](const QString& text, int x, int w) {
        auto* b = new QPushButton(text, this);
        b->setFont(DisplayFaceFont(9));
        b->setGeometry(x, top, w, 28);
        b->setAutoDefault(true);
        return b;
    };
    Command4_ = make(tr("休ませる"), 10, 96);
    Command2_ = make(QStringLiteral("←"), 140, 44);
    Command1_ = make(QStringLiteral("→"), 188, 44);
    Command3_ = make(tr("閉じる"), 290, 84);
    // → steps to the next slot and ← to the previous one.
    connect(Command1_, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(Command2_, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(Command3_, &QPushButton::clicked, this, &ChildWindow::CloseByUser);
    connect(Command4_, &QPushButton::clicked, this, [this] {
        // Refreshes only when ToggleRest reports a change, and that refresh refills this window as
        // well.
        if (ToggleRest(app_.game.Saves, DetailsSlot(app_.game.Saves, PlayerIndNum_))) frame_.RefreshAll();
    });
}

QLabel* SensyuWin::Force(int i) const {
    // An out-of-range control number yields nullptr instead of reading past the array.
    return i >= 0 && i < static_cast<int>(Force_.size()) ? Force_[static_cast<size_t>(i)] : nullptr;
}

void SensyuWin::SetPlayerIndNum(int16_t slot) {
    PlayerIndNum_ = slot;
    Syousai();
}

// The sum may lie outside the slots; Syousai replaces it with the slot that DetailsOf returns.
void SensyuWin::Step(int delta) { SetPlayerIndNum(static_cast<int16_t>(PlayerIndNum_ + delta)); }

void SensyuWin::Syousai() {
    const SaveData& s = app_.game.Saves;
    const PlayerDetails d = DetailsOf(s, PlayerIndNum_);
    const PlayerCardTexts& c = d.card;
    // Keeping the slot actually shown makes the next Step count from it.
    PlayerIndNum_ = d.slot;
    Force_[card::kPosition]->setText(ScreenText(c.position));
    ShowFitted(Force_[card::kHeading], ScreenText(c.heading));
    Force_[card::kState]->setText(ScreenText(c.state));
    Force_[card::kAge]->setText(ScreenText(c.age));

    // A zero width hides the bar altogether.
    Force_[card::kStrengthBar]->resize(d.strengthWidth, kBarHeight);
    Force_[card::kStrengthBar]->setVisible(d.strengthWidth > 0);
    // A 2-pixel line reaching 3 pixels above and below the bar marks the maximum strength.
    Line1_->setGeometry(d.strengthMaxX, kStrengthTop - 3, 2, kBarHeight + 6);

    for (int j = kFirstAbility; j <= kLastAbility; ++j) {
        const size_t k = static_cast<size_t>(j - kFirstAbility);
        ShowGrade(Force_[static_cast<size_t>(card::Grade(j))], c.grades[k], kAbilityCaptions[static_cast<size_t>(j - kFirstAbility)]);
        Force_[static_cast<size_t>(card::Level(j))]->setText(QString::number(c.levels[k]));
        QLabel* bar = Force_[static_cast<size_t>(card::Bar(j))];
        // Bars stay inside the field: level 300 draws 258 pixels, -5 draws none.
        const int width = std::clamp<int>(c.levels[k], 0, kAbilityFieldWidth);
        bar->resize(width, kBarHeight);
        bar->setVisible(width > 0);
    }
    for (int m = kRatingServe; m <= kRatingTenacity; ++m)
        ShowGrade(Force_[static_cast<size_t>(card::MatchGrade(m))], c.matchGrades[static_cast<size_t>(m - kRatingServe)],
                  kRatingCaptions[static_cast<size_t>(m - kRatingServe)]);

    Command4_->setText(ScreenText(d.restCaption));
    Command4_->setEnabled(!CanToggleRest(s, d.slot));
    // The arrows are enabled as DetailsOf decides for this slot.
    Command2_->setEnabled(d.previousEnabled);
    Command1_->setEnabled(d.nextEnabled);
}

void SensyuWin::keyPressEvent(QKeyEvent* e) {
    // 閉じる is both the default and the cancel button.
    switch (e->key()) {
        // Escape, Return and Enter all click 閉じる; every other key goes to ChildWindow.
        case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter: Command3_->click(); return;
        default: ChildWindow::keyPressEvent(e);
    }
}

}  // namespace rm::ui
