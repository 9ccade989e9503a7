#include "ui/message_windows.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 237;
constexpr int kHeight = 127;
// Long lines wrap at this width instead of widening the window further; the
// longest line the game says (the first introduction) fits it whole.
constexpr int kWidestText = 600;

}  // namespace

MessageLook::MessageLook(const QString& text, const QString& caption, int fontSize, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint),
      text_(text) {
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Comment = new QLabel(ScreenText(text));
    Comment->setTextFormat(Qt::PlainText);
    Comment->setAlignment(Qt::AlignCenter);
    Comment->setWordWrap(true);
    Comment->setFont(GothicFont(fontSize));
    QPalette tp = Comment->palette();
    tp.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Comment->setPalette(tp);
}

// The caption when there is one, and the text: most messages have no caption.
QString MessageLook::SpokenName() const {
    QString said = ScreenText(text_).simplified();
    return windowTitle().isEmpty() ? said : windowTitle() + QStringLiteral(": ") + said;
}

void MessageLook::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AnnounceAlert(this);
}

void MessageLook::Finish(const QList<QPushButton*>& buttons) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(6, 6, 6, 6);
    inFrame->addWidget(Comment);

    QFontMetrics fm(Comment->font());
    int widest = 0;
    for (const QString& line : Comment->text().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int textWidth = std::clamp(widest + 4, kWidth - 40, kWidestText);
    Comment->setFixedWidth(textWidth);
    Comment->setMinimumHeight(Comment->heightForWidth(textWidth));

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) {
        b->setFont(DisplayFont(10));
        b->setMinimumWidth(72);
        row->addWidget(b);
        row->addStretch();
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(8);
    layout->addWidget(frame, 1);
    layout->addLayout(row);

    const QSize hint = sizeHint();
    setFixedSize(std::max(kWidth, hint.width()), std::max(kHeight, hint.height()));

    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

MeSForm::MeSForm(const QString& text, const QString& caption, int fontSize, int autoCloseMs, QWidget* parent)
    : MessageLook(text, caption, fontSize, parent), autoCloseMs_(autoCloseMs) {
    Command1 = new QPushButton(tr("閉じる"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    Finish({Command1});

    autoClose_.setSingleShot(true);
    autoClose_.setInterval(autoCloseMs);
    connect(&autoClose_, &QTimer::timeout, this, &QDialog::reject);
}

void MeSForm::showEvent(QShowEvent* e) {
    MessageLook::showEvent(e);
    if (ClosesByItself()) autoClose_.start();
}

MesQWin::MesQWin(const QString& text, const QString& caption, int fontSize, QWidget* parent, Default answer)
    : MessageLook(text, caption, fontSize, parent) {
    Yes = new QPushButton(tr("はい"));
    No = new QPushButton(tr("いいえ"));
    // Enter presses the button with the focus, so the default one holds it
    // from the start, and the other one only gains it from Tab or a click.
    QPushButton* first = answer == Default::kNo ? No : Yes;
    first->setDefault(true);
    connect(Yes, &QPushButton::clicked, this, [this] { Answered(true); });
    connect(No, &QPushButton::clicked, this, [this] { Answered(false); });
    Finish({Yes, No});
    first->setFocus();
}

// Escape is the key every program cancels with: it must never be the yes that
// erases a team or spends money.
void MesQWin::reject() { Answered(false); }

void MesQWin::closeEvent(QCloseEvent* e) {
    // A question is answered with a button, never with the close box.
    if (answered_) {
        e->accept();
    } else {
        e->ignore();
    }
}

void MesQWin::Answered(bool yes) {
    answer_ = yes;
    answered_ = true;
    done(yes ? Accepted : Rejected);
}

}  // namespace rm::ui
