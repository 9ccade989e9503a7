/*
 * The date window shows two labels below a painted clock face, and its QTimer drives the game
 * clock. Faces are drawn once per sheet step and cached. The hands are recomputed on each Tick
 * from the time of day and the clock's tick count. OnTimer makes up late timeouts with up to four
 * ticks per timeout. ApplyTimer restarts the pacing whenever the interval or the enabled state
 * changes, and paceGeneration_ lets a running loop notice that. When a tick step reports a change,
 * an empty team name closes the frame; otherwise the hour hand moves and the whole frame
 * refreshes.
 */
#include "ui/date_window.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QCloseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include "core/calendar.h"
#include "core/day_names.h"
#include "core/money.h"
#include "core/palette.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"
#include "ui/sprite_copy.h"
#include "ui/toolbar.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 177;
constexpr int kHeight = 187;
constexpr int kFaceTop = 4;
constexpr double kCentre = 41;

QImage MakeClockFace(double ratio) {
    QImage face = DenseImage(QSize(81, 80), ratio, QImage::Format_ARGB32_Premultiplied);
    // White, so the corners outside the dial match the window's white background.
    face.fill(Qt::white);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kCentre, kCentre);

    QRadialGradient dial(c - QPointF(10, 12), 48);
    dial.setColorAt(0, QColor(255, 255, 246));
    dial.setColorAt(1, QColor(236, 228, 200));
    p.setBrush(dial);
    p.setPen(QPen(QColor(40, 64, 128), 3));
    p.drawEllipse(c, 37.5, 37.5);
    p.setPen(QPen(QColor(150, 170, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 34, 34);

    for (int m = 0; m < 60; ++m) {
        // Sixty marks, 6° (π/30) apart, starting at twelve and running clockwise, because y grows
        // downwards.
        const double a = m * M_PI / 30;
        const QPointF dir(std::sin(a), -std::cos(a));
        // Every fifth mark is a stroke, longer and thicker at the quarters (m = 0, 15, 30, 45);
        // the rest are single dots at radius 31.
        if (m % 5 == 0) {
            const bool quarter = m % 15 == 0;
            p.setPen(QPen(QColor(40, 64, 128), quarter ? 3 : 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + dir * (quarter ? 26 : 28), c + dir * 32);
        } else {
            p.setPen(QPen(QColor(120, 130, 160), 1));
            p.drawPoint(c + dir * 31);
        }
    }
    p.setPen(QColor(40, 64, 128));
    QFont f = DisplayFont(6);
    f.setPixelSize(9);
    p.setFont(f);
    // Each numeral is centred in a 16 × 12 box, 19 units from the centre.
    const std::array<std::pair<int, QPointF>, 4> numerals{{{12, {0, -19}}, {3, {19, 0}}, {6, {0, 19}}, {9, {-19, 0}}}};
    for (const auto& [n, off] : numerals)
        p.drawText(QRectF(c + off - QPointF(8, 6), QSizeF(16, 12)), Qt::AlignCenter, QString::number(n));
    return face;
}

}  // namespace

Text DateSuchiText(const SaveData& s) {
    return Text(RM_TEXT("ui", "%1\r\n天気 %2  %3"), Date{s.Wilds.DateData, DateForm::kYearOnItsLine},
                WeatherName(s.Wilds.WeatherData), TimeOfDayName(s.Wilds.TimesDate));
}

Text FundsText(const SaveData& s) { return Text(RM_TEXT("ui", "資金 %1"), Money{s.Shikin}); }

const QImage& ClockFace() { return ClockFace(1); }

const QImage& ClockFace(double ratio) {
    static std::array<QImage, kSheetSteps> faces;
    const int step = SheetStep(ratio);
    QImage& face = faces[static_cast<size_t>(step)];
    // Each face is built once at ratio step / 4 and kept for the rest of the run.
    if (face.isNull()) face = MakeClockFace(step / 4.0);
    return face;
}

HomeWin::HomeWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("日付/天気/資金"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    // The top margin leaves room for the face: 4 + 80 + 2 = 86 pixels above the first label.
    layout->setContentsMargins(2, kFaceTop + 80 + 2, 2, 4);
    layout->setSpacing(0);
    for (size_t i = 0; i < DateSuchi_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(DisplayFont(i == kDateBox ? 18 : 14.25));
        DateSuchi_[i] = label;
        layout->addWidget(label);
    }
    // Sized for the widest Japanese texts the labels can get, in every
    // language: the status windows lie side by side at their first places,
    // and a longer text of another language takes a smaller size instead.
    DateSuchi_[kDateBox]->setText(QStringLiteral("99年目\n12月4週\n天気 晴れ  夜中"));
    DateSuchi_[kFundsBox]->setText(QStringLiteral("資金 -10兆0000億円"));
    const QSize need = layout->sizeHint();
    // At least 177 × 187; larger only if the sample texts need more.
    setFixedSize(std::max(kWidth, need.width()), std::max(kHeight, need.height()));
    layout->activate();  // the labels' widths, which their texts are fitted to
    // The face is centred across the width: at 177 it starts at x = 48.
    faceRect_ = QRect((width() - 81) / 2, kFaceTop, 81, 80);

    QPalette blue = DateSuchi_[kDateBox]->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    DateSuchi_[kDateBox]->setPalette(blue);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HomeWin::OnTimer);
    // Set here so the first paint shows the hands before any tick.
    hands_ = ClockHands(app_.game.Saves.Wilds.TimesDate, clock_.tick);
}

bool HomeWin::Retranslate() {
    setWindowTitle(tr("日付/天気/資金"));
    Refill();
    return true;
}

void HomeWin::Refill() {
    const SaveData& s = app_.game.Saves;
    ShowWithin(DateSuchi_[kDateBox], ScreenText(DateSuchiText(s)), 18, 10);
    // Sums of 100億 and more take a smaller size rather than a wider window.
    ShowWithin(DateSuchi_[kFundsBox], ScreenText(FundsText(s)), 14.25, 10);
    QPalette pal = DateSuchi_[kFundsBox]->palette();
    // Negative funds take the deficit colour; zero and above are black.
    pal.setColor(QPalette::WindowText, s.Shikin < 0 ? ToQColor(palette::kDeficitText) : QColor(0, 0, 0));
    DateSuchi_[kFundsBox]->setPalette(pal);
    SpokenChanged(this);
}

std::vector<SpokenPart> HomeWin::SpokenParts() const {
    const SaveData& s = app_.game.Saves;
    const QString day = Shown(Text::Value(Date{s.Wilds.DateData, DateForm::kPlain}));
    // The part's rectangle is the face itself; the hour is the raw TimesDate value.
    return {{faceRect_, tr("時計：%1 %2時").arg(day).arg(s.Wilds.TimesDate), {}, QAccessible::Clock}};
}

void HomeWin::SetInterval(int ms) {
    clock_.intervalMs = ms;
    ApplyTimer();
}

void HomeWin::SetClockEnabled(bool enabled) {
    enabled_ = enabled;
    ApplyTimer();
}

void HomeWin::ApplyTimer() {
    // A disabled window or an interval of 0 stops the timer. Otherwise the timer restarts only if
    // it is stopped or its interval differs, so a repeated call with the same value keeps the
    // current pacing.
    const int want = enabled_ && clock_.intervalMs > 0 ? clock_.intervalMs : 0;
    if (want == 0) {
        timer_.stop();
    } else if (!timer_.isActive() || timer_.interval() != want) {
        timer_.start(want);
        paceSince_.start();
        ticksSincePace_ = 0;
        // A new generation tells an OnTimer loop that the step it just ran has re-timed the clock.
        ++paceGeneration_;
    }
}

void HomeWin::OnTimer() {
    constexpr int kMostTicksAtOnce = 4;
    constexpr int64_t kForgiveNs = 100'000'000;  // a longer stall is not raced back
    const int generation = paceGeneration_;
    // At most four ticks per timeout; any lag left waits for the next timeouts.
    for (int i = 0; i < kMostTicksAtOnce; ++i) {
        Tick();
        // Stopped, paused, re-timed or closed by the step: the new timer keeps its own pace.
        if (generation != paceGeneration_ || !timer_.isActive()) return;
        ++ticksSincePace_;
        // Due time is ticks × interval. For example, at 50 ms an interval and 3 ticks, 150 ms is
        // due; with 230 ms elapsed the clock is 80 ms behind, which is at least one interval, so
        // another tick runs.
        const int64_t dueNs = ticksSincePace_ * int64_t{timer_.interval()} * 1'000'000;
        const int64_t behindNs = paceSince_.nsecsElapsed() - dueNs;
        if (behindNs < int64_t{timer_.interval()} * 1'000'000) return;
        // Reached only when at least one interval behind. Past 100 ms the pacing restarts from now
        // and the missed ticks are dropped.
        if (behindNs > kForgiveNs) {
            paceSince_.start();
            ticksSincePace_ = 0;
            return;
        }
    }
}

void HomeWin::Tick() {
    SaveData& s = app_.game.Saves;
    // The hands show the time before the step.
    hands_ = ClockHands(s.Wilds.TimesDate, clock_.tick);
    if (ClockTickStep(app_.game, clock_)) {
        if (s.TeamName.empty()) {
            // The season end finished the game: the frame saves and leaves.
            timer_.stop();
            frame_.CloseFrame();
            return;
        }
        // Only the hour hand moves, to the whole hour of the new time of day (tick 0); the minute
        // hand keeps the position computed before the step.
        const HandEnds whole = ClockHands(s.Wilds.TimesDate, 0);
        hands_.hourX = whole.hourX;
        hands_.hourY = whole.hourY;
        frame_.RefreshAll();
    }
    // The step may have changed clock_.intervalMs.
    ApplyTimer();
    // Only the face is repainted on a tick.
    update(faceRect_);
}

// Closing the date window stops the clock; it opens again stopped.
void HomeWin::closeEvent(QCloseEvent* e) {
    clock_ = ClockState{};
    timer_.stop();
    ChildWindow::closeEvent(e);
}

void HomeWin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The cached face for this screen's ratio goes first; the hands are then drawn in face
    // coordinates.
    p.drawImage(faceRect_.topLeft(), ClockFace(SheetRatio(this)));
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(faceRect_.topLeft());
    const QPointF c(kCentre, kCentre);
    p.setPen(QPen(QColor(24, 24, 72), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(hands_.hourX, hands_.hourY));
    p.setPen(QPen(QColor(200, 32, 32), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(hands_.minuteX, hands_.minuteY));
    p.setBrush(QColor(24, 24, 72));
    p.setPen(Qt::NoPen);
    // The hub is drawn last so it covers where the hands meet.
    p.drawEllipse(c, 3, 3);
}

}  // namespace rm::ui
