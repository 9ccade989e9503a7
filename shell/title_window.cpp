/*
 * The title window lists the four save slots with a summary of each, and lets the player start a
 * game in a slot, erase a slot, or quit. When built, it makes sure the save files exist and reads
 * the settings only if Shell::SettingsLoaded says they have not been read this run. It then lays
 * out the widgets, and Retranslate fills in the texts and the slot summaries. ChooseSlot acts on
 * the slot state cached by ShowSlots. Leaving for a game closes without writing, and every other
 * close writes the settings.
 */
#include "shell/title_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/shell.h"
#include "ui/centred_caption.h"
#include "ui/focus_ring.h"
#include "ui/fonts.h"
#include "ui/language.h"

namespace rm::ui {

namespace {

// Width of each summary label, and also the width at which ShowSlots cuts a long team name.
constexpr int kPrevWidth = 180;

const QColor kBackground(28, 104, 64);
const QColor kTitleColour(255, 236, 96);
const QColor kTextColour(255, 255, 255);

QPushButton* Button(const QString& text) {
    auto* b = new QPushButton(text);
    b->setFont(DisplayFont(11));
    b->setMinimumWidth(140);
    // Tab focus only: a click does not give the button the focus, so Enter presses the button last
    // reached with Tab.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

BeginForm::BeginForm(Shell& shell, SlotCheck playable) : shell_(shell), playable_(std::move(playable)) {
    setAttribute(Qt::WA_DeleteOnClose);
    ShowFocusRings();

    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);

    Game& g = shell_.game();
    // The files are ensured before the settings and the slots are read from them.
    shell_.files().EnsureFiles();
    // Only the first title of a run reads the settings; a title shown again after a game keeps
    // SystemSaves as it is.
    if (!shell_.SettingsLoaded) {
        g.SystemSaves = shell_.files().ReadSettings();
        StampSettings(g.SystemSaves);
        shell_.SettingsLoaded = true;
    }

    Label1 = CentredCaption(QStringLiteral("Rallymoor"), 36, kTitleColour);
    Label3 = CentredCaption(QStringLiteral("Ver.") + QString::fromStdString(VersionText(g.SystemSaves.Versions)),
                            11, kTextColour);
    Label3->setAlignment(Qt::AlignRight);
    // Label2[2] is never made, so it stays null.
    for (int k : {0, 1, 3}) Label2[k] = CentredCaption(QString(), 14, kTextColour);

    auto* slotGrid = new QGridLayout;
    slotGrid->setHorizontalSpacing(24);
    auto* erase = new QGridLayout;
    erase->setHorizontalSpacing(24);
    for (int n = 0; n < 4; ++n) {
        SaveData[n] = Button(QString());
        Prev[n] = CentredCaption(QString(), 10, kTextColour);
        Prev[n]->setFixedWidth(kPrevWidth);
        Prev[n]->setMinimumHeight(QFontMetrics(Prev[n]->font()).lineSpacing() * 3 + 4);
        Prev[n]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        EraseDatas[n] = Button(QString());
        // Each slot takes two rows, the button and its summary: slot 3 gives row 2, column 1, with
        // its summary in row 3. The erase buttons use rows n / 2, that is 0 and 1.
        const int row = n / 2 * 2, col = n % 2;
        slotGrid->addWidget(SaveData[n], row, col, Qt::AlignHCenter);
        slotGrid->addWidget(Prev[n], row + 1, col, Qt::AlignHCenter);
        erase->addWidget(EraseDatas[n], n / 2, col, Qt::AlignHCenter);
        connect(SaveData[n], &QPushButton::clicked, this, [this, n] { ChooseSlot(n); });
        connect(EraseDatas[n], &QPushButton::clicked, this, [this, n] { EraseSlot(n); });
    }
    Command1 = Button(QString());
    // The quit button only closes; closeEvent then writes the settings.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 16, 28, 20);
    layout->setSpacing(6);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addSpacing(6);
    layout->addWidget(Label2[0]);
    layout->addLayout(slotGrid);
    layout->addSpacing(6);
    layout->addWidget(Label2[1]);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addWidget(Label2[3]);
    layout->addLayout(erase);

    // Called last, as it fills every widget made above.
    Retranslate();
}

void BeginForm::Retranslate() {
    setWindowTitle(tr("Rallymoor！！"));
    Label2[0]->setText(tr("～はじめる～"));
    Label2[1]->setText(tr("～終了する～"));
    Label2[3]->setText(tr("～データを消す～"));
    for (int n = 0; n < 4; ++n) {
        SaveData[n]->setText(tr("データ%1").arg(n + 1));
        EraseDatas[n]->setText(tr("データ%1を消す").arg(n + 1));
    }
    Command1->setText(tr("終了"));
    ShowSlots();
    // Sized for the language's texts, and centred again.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(sizeHint());
    // Without a primary screen the window keeps its place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void BeginForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A language change that arrives before the buttons exist is ignored, since the arrays start
    // out null.
    if (e->type() == QEvent::LanguageChange && SaveData[0]) Retranslate();
}

void BeginForm::ShowSlots() {
    for (int n = 0; n < 4; ++n) {
        // Slots are read from the files each time; slots_ is the copy that ChooseSlot relies on.
        slots_[n] = ReadSlotView(shell_.files(), n, playable_);
        prevText_[n] = Shown(SlotSummary(slots_[n]));

        // A long team name is cut to the label; the whole name is in the tip.
        QStringList lines = prevText_[n].split(QStringLiteral("\r\n"));
        const QString name = lines.first();
        lines.first() = QFontMetrics(Prev[n]->font()).elidedText(name, Qt::ElideRight, kPrevWidth);
        Prev[n]->setText(lines.join(QLatin1Char('\n')));
        // Only a used slot has a tip.
        Prev[n]->setToolTip(SlotIsUsed(slots_[n].record) ? name : QString());
    }
}

void BeginForm::ChooseSlot(int n) {
    Game& g = shell_.game();
    // The slot number is set before the branch, so a new game or a restore works on slot n.
    g.SystemSaves.GameNumber = static_cast<uint8_t>(n);
    switch (slots_[n].state) {
        case SlotState::kFree:
            shell_.ShowNewGame();
            LeaveForGame();
            return;
        case SlotState::kDamaged:
        case SlotState::kUnreadable:
            RefuseOrRestoreSlot(g, shell_.files(), n, slots_[n], [this] { ShowSlots(); });
            return;
        case SlotState::kUsed:
            break;
    }
    // Answering no leaves the game and the window as they were.
    if (!g.AskYesNo(RM_TEXT("shell", "このデータでいいですか？"), {}, 12)) return;

    SlotView now = ReadSlotView(shell_.files(), n, playable_);
    if (now.state != SlotState::kUsed) {
        // The file changed under the title window since it was read.
        ShowSlots();
        g.ShowMessage(RM_TEXT("shell", "このデータは読み込めません。"), {}, 12);
        return;
    }
    // The saves are reset before the record is replaced. The difficulty comes from the view read
    // again just now, not from the cached one.
    g.ResetSaves();
    g.Saves = std::move(now.record);
    g.difficulty = now.difficulty;
    // The shell is held in a local, because LeaveForGame closes and deletes this window.
    Shell& shell = shell_;
    shell.ShowFrame();
    shell.RefreshAll();
    LeaveForGame();  // this window is gone from here on
    TellOfUnreadableNames(shell.game());
}

void BeginForm::EraseSlot(int n) {
    EraseSlotAsked(shell_.game(), shell_.files(), n);
    // Shown again even when refused: the files may have changed meanwhile.
    ShowSlots();
}

void BeginForm::LeaveForGame() {
    // Set before close() so that closeEvent writes nothing.
    leaving_ = true;
    close();
}

void BeginForm::closeEvent(QCloseEvent* e) {
    // Quitting (button, Escape or close box) keeps the settings; leaving for a
    // game writes nothing here.
    if (!leaving_) shell_.WriteSettings();
    e->accept();
}

void BeginForm::keyPressEvent(QKeyEvent* e) {
    // Escape quits like the quit button and the close box, so the settings are written.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Enter presses the button that has the focus, as Space does: the title
    // is not a dialog, so Qt's buttons would leave Enter alone.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // If the focused widget is not an enabled, visible button, Enter falls through to
        // QWidget's own handling.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled() && b->isVisible()) {
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

}  // namespace rm::ui
