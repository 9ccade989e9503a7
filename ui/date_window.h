// The date window (22): clock face, date, weather, time of day and funds. Its
// timer is the game clock.
#pragma once

#include <array>
#include <string>

#include <QLabel>
#include <QElapsedTimer>
#include <QTimer>

#include "season/clock.h"
#include "ui/accessibility.h"
#include "ui/child_window.h"

namespace rm::ui {

// DateSuchi(0): year, month and week, weather and time of day on three lines
// joined with CR LF.
Text DateSuchiText(const SaveData& s);
// DateSuchi(1).
Text FundsText(const SaveData& s);

// The clock face without hands, 81 x 80, centre (41, 41).
const QImage& ClockFace();
// The same face drawn for a screen of `ratio` device pixels a pixel.
const QImage& ClockFace(double ratio);

// A screen reader finds the clock face among its parts, with the day and hour.
class HomeWin : public ChildWindow, public Spoken {
    Q_OBJECT

public:
    HomeWin(AppContext& app, ChildHost& frame);

    // The two labels DateSuchi(n).
    enum DateLabel : int { kDateBox = 0, kFundsBox = 1 };

    // RefreshDateWindow.
    void Refill() override;
    bool Retranslate() override;

    // Sets the interval (0 stops the clock); it runs only while enabled.
    void SetInterval(int ms);
    // Paused while another window of the game is in front of the frame.
    void SetClockEnabled(bool enabled);
    bool ClockRunning() const { return clock_.intervalMs > 0; }
    bool TimerActive() const { return timer_.isActive(); }
    const ClockState& Clock() const { return clock_; }
    HandEnds Hands() const { return hands_; }

    std::vector<SpokenPart> SpokenParts() const override;

    const QLabel* DateSuchi(int i) const { return DateSuchi_[static_cast<size_t>(i)]; }

public slots:
    // One timer tick; public so a test or a benchmark can drive the clock.
    void Tick();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ApplyTimer();
    void OnTimer();

    ClockState clock_;
    bool enabled_ = false;
    HandEnds hands_{};
    QRect faceRect_;
    QTimer timer_;
    // The clock keeps its pace on the wall clock: a late timeout (the machine
    // stalled, Qt skipped ticks) is made up by running the missing ticks.
    QElapsedTimer paceSince_;
    int64_t ticksSincePace_ = 0;
    int paceGeneration_ = 0;
    std::array<QLabel*, 2> DateSuchi_{};
};

}  // namespace rm::ui
