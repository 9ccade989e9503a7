#include "matches/windows/pre_match_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "matches/match_codes.h"
#include "ui/fonts.h"
#include "ui/grade_widgets.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 150;

}  // namespace

BeforeGame::BeforeGame(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(kWidth, kHeight);
    SetBackground(this, QColor(255, 250, 230));
    auto* frame = new QLabel(this);
    frame->setGeometry(4, 4, kWidth - 8, kHeight - 8);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(3);
    SetForeground(frame, QColor(200, 52, 44));

    const int code = TodaysMatchCode(app.game.Saves);
    GameKind = new QLabel(this);
    GameKind->setGeometry(12, 22, kWidth - 24, 56);
    ShowWithin(GameKind, Qs(TournamentName(code)), 24, 16);
    GameKind->setAlignment(Qt::AlignCenter);
    SetForeground(GameKind, QColor(200, 52, 44));
    Pro = new QLabel(Qs(RoundName(code)), this);
    Pro->setGeometry(12, 82, kWidth - 24, 44);
    Pro->setFont(DisplayFont(18));
    Pro->setAlignment(Qt::AlignCenter);
    SetForeground(Pro, QColor(36, 56, 120));
    // It has no caption: a screen reader hears the match it announces.
    setAccessibleName((GameKind->text() + QLatin1Char(' ') + Pro->text()).simplified());

    Timer1.setSingleShot(true);
    Timer1.setInterval(kShownMs);
    connect(&Timer1, &QTimer::timeout, this, &QDialog::accept);
}

void BeforeGame::showEvent(QShowEvent* e) {
    // Centred on the screen and not movable: it has no title bar to drag.
    if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : this->screen()))
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(e);
    Timer1.start();
    setFocus();
}

void BeforeGame::mousePressEvent(QMouseEvent*) { accept(); }

// Every key closes it, Escape and Enter as any other.
void BeforeGame::keyPressEvent(QKeyEvent* e) {
    e->accept();
    accept();
}

}  // namespace rm::ui
