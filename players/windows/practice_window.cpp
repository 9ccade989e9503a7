/*
 * Builds the practice settings dialog. Its top strip holds buttons that set one menu for every
 * player, the おすすめ button and the coach area. Below it is one row per player slot with the name,
 * six grades, position, regular mark, age and a menu combo box. The constructor makes every row's
 * widgets once, hidden; Fill then shows only the first choices_.count rows and sizes the dialog to
 * them. Every edit goes through choices_: a button or combo changes it, and ShowChoices copies it
 * back into the combos. OK passes choices_ to ConfirmPracticeChoices, and the coach is read again
 * whenever the dialog is activated.
 */
#include "players/windows/practice_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "players/team_queries.h"
#include "players/windows/player_widgets.h"
#include "ui/grade_widgets.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/painted_texts.h"
#include "ui/screen_text.h"
#include "ui/window_places.h"
#include "game/careful_manager.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 9360 / kTwipsPerPixel;  // 624
// Top of the first player row; the headings sit in the 19 pixels above it, and the dialog grows by
// kRowStep for each shown row.
constexpr int kRowTop = 1365 / kTwipsPerPixel;  // 91
constexpr int kRowStep = 360 / kTwipsPerPixel;  // 24
constexpr int kBottomMargin = 12;

// Columns of a row: name, six grades, position, regular, age, menu.
struct Column { int x, w; };
constexpr Column kName{8, 94};
// The six grade columns are 36 wide from x = 102, so the last ends at 102 + 6 × 36 = 318, where
// kPosition begins.
constexpr int kGradeX = 102, kGradeW = 36;
constexpr Column kPosition{318, 52};
constexpr Column kRegular{370, 56};
constexpr Column kAge{426, 40};
constexpr Column kMenu{470, 146};

// A caption set sideways, read from the bottom up as on a book's spine:
// how a language that writes words of letters says a word in a tall, narrow
// place.
class SidewaysCaption : public QWidget, public PaintsTexts {
public:
    // The widget only paints its text, so the accessible name is what gives the caption to
    // assistive tools.
    SidewaysCaption(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
        setAccessibleName(text);
    }
    // Reports the text, font and box this widget paints, so code that collects painted texts finds
    // a caption that no QLabel holds.
    std::vector<PaintedText> PaintedTexts() const override {
        return {{text_, font(), QRectF(rect()), Qt::AlignCenter, true}};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // Moving the origin to the bottom-left corner and turning by −90° makes x run up the
        // widget. The text box is therefore height wide and width tall, and the text reads from
        // the bottom up.
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRectF(0, 0, height(), width()), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// The caption is owned by parent and placed 16 × 74 at x; BuildTop keeps no pointer to it.
QWidget* VerticalCaption(const QString& text, int x, QWidget* parent) {
    // Japanese stands one letter a line, read downwards; others turn the word.
    QWidget* caption = ScreenLanguage() == Language::kJapanese ? static_cast<QWidget*>(new QLabel(text, parent))
                                                               : new SidewaysCaption(text, parent);
    // Only the Japanese QLabel needs centring; SidewaysCaption centres its text in paintEvent.
    if (auto* l = qobject_cast<QLabel*>(caption)) l->setAlignment(Qt::AlignCenter);
    // Four lines of 9 points are taller than the buttons beside them.
    caption->setGeometry(x, 0, 16, 74);
    caption->setFont(DisplayFaceFont(9));
    return caption;
}

}  // namespace

// The order matters: BuildTop makes Command3, Command4, Personal and F, BuildRows makes the row
// widgets, and Fill and ShowCoach need both.
PracMenuWin::PracMenuWin(AppContext& app, QWidget* parent, Closing closing) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("練習設定"));
    setFont(DisplayFaceFont(9));
    BuildTop();
    BuildRows();
    // With MustConfirm the only way out is OK; keyPressEvent stops Escape from standing in for the
    // disabled 閉じる.
    Command4->setEnabled(closing == Closable);
    Command3->setEnabled(CoachChoiceOpen(app_.game.Saves));
    Fill();
    ShowCoach();
}

void PracMenuWin::BuildTop() {
    VerticalCaption(tr("全\n体\n練\n習"), 4, this);
    VerticalCaption(tr("個\n別\n練\n習"), 106, this);
    // Button k sets every player's pending menu to k through ChooseMenuForAll; the combos are then
    // refreshed from choices_.
    for (int k = 0; k < kPracticeMenuCount; ++k) {
        Command1[k] = new QPushButton(ScreenText(AllMenuButtonText(k)), this);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] {
            ChooseMenuForAll(app_.game.Saves, choices_, k);
            ShowChoices();
        });
    }
    // 全員基本 over 全員発展; the five single-ability buttons in two rows.
    Command1[kBasicPractice]->setGeometry(22, 6, 78, 28);
    Command1[kAdvancedPractice]->setGeometry(22, 38, 78, 28);
    // The five single-ability buttons fill three columns 80 apart: n = 0..2 on the top row, n =
    // 3..4 below. For example, n = 4 gives x = 124 + 80 = 204, y = 38, which leaves column 2 of
    // the lower row free for おすすめ.
    for (int k = kStaminaPractice; k <= kShotVolleyPractice; ++k) {
        const int n = k - kStaminaPractice;
        Command1[k]->setGeometry(124 + (n % 3) * 80, n < 3 ? 6 : 38, 78, 28);
    }

    // The free place beside 全員敏捷, under the single-ability buttons.
    Advice = new QPushButton(tr("おすすめ"), this);
    Advice->setGeometry(124 + 2 * 80, 38, 78, 28);
    Advice->setAccessibleName(tr("おすすめの練習メニュー"));
    Advice->setToolTip(tr("各選手の練習メニューを、次の優勝に一番役立つものにします"));
    // おすすめ replaces all pending choices at once; nothing is stored until OK.
    connect(Advice, &QPushButton::clicked, this, [this] {
        choices_ = careful::AdvisedMenus(app_.game.Saves);
        ShowChoices();
    });

    // The frame is made before the coach labels, so as an earlier sibling it lies under them; the
    // labels are children of the dialog, placed in its coordinates.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(370, 4, 152, 64);
    auto* coach = new QLabel(tr("コーチ"), this);
    coach->setGeometry(376, 8, 40, 22);
    frame->setAccessibleName(coach->text());
    Personal = new QLabel(this);
    Personal->setGeometry(418, 8, 100, 22);
    Personal->setFont(DisplayFaceFont(10));
    auto* ability = new QLabel(tr("能力"), this);
    ability->setGeometry(376, 38, 40, 24);
    F = new QLabel(this);
    F->setGeometry(418, 38, 24, 24);
    F->setFont(DisplayFaceFont(12, true));
    Command3 = new QPushButton(tr("選択"), this);
    Command3->setGeometry(452, 38, 64, 26);
    connect(Command3, &QPushButton::clicked, this, &PracMenuWin::ChooseCoach);

    // As the default button, OK is pressed by Enter.
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setGeometry(532, 6, 84, 28);
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, &PracMenuWin::Confirm);
    Command4 = new QPushButton(tr("閉じる"), this);
    Command4->setGeometry(532, 38, 84, 28);
    // 閉じる leaves through reject without calling ConfirmPracticeChoices.
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    const QString heads[] = {tr("名前"), tr("スタミナ"),   tr("パワー"),     tr("技術"),
                             tr("敏捷"), tr("ショット"),   tr("ボレー"),     tr("ポジション"),
                             tr("レギュラー"), tr("年齢"), tr("練習メニュー")};
    const Column cols[] = {kName, {kGradeX, kGradeW}, {kGradeX + kGradeW, kGradeW},
                           {kGradeX + 2 * kGradeW, kGradeW}, {kGradeX + 3 * kGradeW, kGradeW},
                           {kGradeX + 4 * kGradeW, kGradeW}, {kGradeX + 5 * kGradeW, kGradeW},
                           kPosition, kRegular, kAge, kMenu};
    // heads and cols are matched index for index, 11 each; a column added to one list must be
    // added to the other.
    for (int h = 0; h < 11; ++h) {
        auto* head = new QLabel(heads[h], this);
        // Each heading is 2 pixels wider than its column on both sides and ends 1 pixel above the
        // row top.
        head->setGeometry(cols[h].x - 2, kRowTop - 19, cols[h].w + 4, 18);
        head->setAlignment(Qt::AlignCenter);
        // Long captions over the narrow grade columns shrink until a gap
        // parts them from their neighbours.
        head->setFont(HeadingFont(DisplayFaceFont(7.5), 5.5, head->text(), cols[h].w));
    }
}

// Builds every row up to kMaxPlayers, hidden; only Fill shows them. A label's index is
// PlayerDataIndex(i, k) = 9 × i + k.
void PracMenuWin::BuildRows() {
    for (int i = 0; i < kMaxPlayers; ++i) {
        const int y = kRowTop + i * kRowStep;
        for (int k = 0; k < kPlayerDataColumns; ++k) {
            auto* l = new QLabel(this);
            const bool grade = k >= kFirstAbility && k <= kLastAbility;
            // Grade columns step kGridW from kGradeX in ability order. Any column that is not the
            // name, a grade or the position takes the regular column's place.
            if (k == kNameColumn) l->setGeometry(kName.x, y, kName.w, kRowStep - 2);
            else if (grade) l->setGeometry(kGradeX + (k - kFirstAbility) * kGradeW, y, kGradeW, kRowStep - 2);
            else if (k == kPositionColumn) l->setGeometry(kPosition.x, y, kPosition.w, kRowStep - 2);
            else l->setGeometry(kRegular.x, y, kRegular.w, kRowStep - 2);
            if (k != kNameColumn) l->setAlignment(Qt::AlignCenter);
            if (grade) l->setFont(DisplayFaceFont(11, true));
            l->hide();
            PlayerDataLab[PlayerDataIndex(i, k)] = l;
        }
        PlayerDataAge[i] = new QLabel(this);
        PlayerDataAge[i]->setGeometry(kAge.x, y, kAge.w, kRowStep - 2);
        PlayerDataAge[i]->setAlignment(Qt::AlignCenter);
        PlayerDataAge[i]->hide();
        MenuSelect[i] = new QComboBox(this);
        // Named by its player when its row is filled.
        MenuSelect[i]->setGeometry(kMenu.x, y, kMenu.w, kRowStep - 2);
        MenuSelect[i]->hide();
        // activated comes only from the user. ChooseMenu may change other players' choices too, so
        // ShowChoices rereads all of them.
        connect(MenuSelect[i], &QComboBox::activated, this, [this, i](int index) {
            ChooseMenu(app_.game.Saves, choices_, i, index);
            ShowChoices();
        });
    }
}

// Starts choices_ afresh from the save on each call. For example, 10 players give a height of 91 +
// 10 × 24 + 12 = 343.
void PracMenuWin::Fill() {
    const SaveData& s = app_.game.Saves;
    choices_ = BeginPracticeChoices(s);
    const int n = choices_.count;
    setFixedSize(kWidth, kRowTop + n * kRowStep + kBottomMargin);
    Command1[kAdvancedPractice]->setEnabled(AdvancedMenuOffered(s));
    for (int i = 0; i < n; ++i) {
        const PracticeRowTexts row = PracticeRow(s, i);
        ShowName(PlayerDataLab[PlayerDataIndex(i, kNameColumn)], ScreenText(row.name));
        for (int j = kFirstAbility; j <= kLastAbility; ++j)
            ShowGrade(PlayerDataLab[PlayerDataIndex(i, j)], row.grades[j - kFirstAbility], kAbilityCaptions[j - kFirstAbility]);
        PlayerDataLab[PlayerDataIndex(i, kPositionColumn)]->setText(ScreenText(row.position));
        PlayerDataLab[PlayerDataIndex(i, kRegularColumn)]->setText(ScreenText(row.regular));
        PlayerDataAge[i]->setText(ScreenText(row.age));
        for (int k = 0; k < kPlayerDataColumns; ++k) PlayerDataLab[PlayerDataIndex(i, k)]->show();
        PlayerDataAge[i]->show();
        // The combo is cleared first so that a later Fill does not add its items twice; the number
        // of items comes from OfferedMenuCount.
        MenuSelect[i]->clear();
        // simplified() collapses any line breaks or runs of spaces in the shown name before it
        // goes into the accessible name.
        NameFor(MenuSelect[i], tr("%1の練習メニュー").arg(PlayerDataLab[PlayerDataIndex(i, kNameColumn)]->text().simplified()));
        for (int code = 0; code < OfferedMenuCount(s); ++code) MenuSelect[i]->addItem(ScreenText(PracMenuName(code)));
        MenuSelect[i]->show();
    }
    ShowChoices();
}

void PracMenuWin::ShowChoices() {
    for (int i = 0; i < choices_.count; ++i) {
        // The blocker keeps the combo from sending any signal while it is set from choices_.
        const QSignalBlocker quiet(MenuSelect[i]);
        MenuSelect[i]->setCurrentIndex(choices_.pending[i]);
    }
}

void PracMenuWin::ShowCoach() {
    const SaveData& s = app_.game.Saves;
    ShowName(Personal, ScreenText(CoachAreaName(s)));
    ShowGrade(F, CoachAreaGrade(s), kCoachAbility);
}

// If ConfirmPracticeChoices refuses the choices, the dialog stays open.
void PracMenuWin::Confirm() {
    if (ConfirmPracticeChoices(app_.game, choices_)) accept();
}

// The coach is read again once OpenWindow returns, in case it was changed there.
void PracMenuWin::ChooseCoach() {
    app_.game.OpenWindow(WindowId::ElectCoach);
    ShowCoach();
}

// ShowCoach only refreshes the coach labels; the event is still handled by QDialog.
bool PracMenuWin::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) ShowCoach();
    return QDialog::event(e);
}

void PracMenuWin::keyPressEvent(QKeyEvent* e) {
    // Escape stands for "閉じる", so it does nothing while that is disabled.
    if (e->key() == Qt::Key_Escape && !Command4->isEnabled()) return;
    QDialog::keyPressEvent(e);
}

// The dialog's right to close is decided by the saved game alone.
bool PracMenuWin::MayClose() { return CanLeavePracticeSettings(app_.game.Saves); }

}  // namespace rm::ui
