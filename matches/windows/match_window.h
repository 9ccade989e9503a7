// The match window: the match played before the player's eyes, a tick of its
// timer at a time, at the speed the player picks. It is what the engine shows
// and draws on (MatchView); the engine decides when it closes.
#pragma once

#include <array>

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include "matches/match_state.h"
#include "ui/accessibility.h"
#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace rm::ui {

class HexaGraph;

// Its caption is its size, so a screen reader hears the match by name, and the
// court as a part: who serves, the score and the last call.
class GameWindows : public PlacedDialog, public MatchView, public Spoken {
    Q_OBJECT

public:
    // Opens on m: the speed, the court, then the match day started on m.
    GameWindows(AppContext& app, MatchState& m, QWidget* parent = nullptr);
    // The match state outlives the window: it goes back to showing nothing.
    ~GameWindows() override;

    // The labels Suchi(0..26) by what they show.
    enum SuchiIndex : int {
        kCompetition = 0, kRound = 1, kOurName = 2, kTheirName = 3, kVs = 4, kBoutNumber = 5,
        kOurBouts = 6, kTheirBouts = 7, kOurTeam = 8, kTheirTeam = 9,
        kTheirGamesCaption = 10, kOurGamesCaption = 11, kOurGames = 12, kTheirGames = 13,
        kOurPoints = 14, kTheirPoints = 15, kOurServe = 16, kOurStroke = 17, kServeCaption = 18,
        kTheirServe = 19, kTheirStroke = 20, kOurTenacity = 21, kTheirTenacity = 22,
        kOurPosition = 23, kTheirPosition = 24, kWeServe = 25, kTheyServe = 26,
    };
    static constexpr int kSuchiCount = 27;

    QLabel* Suchi(int i) const;
    QLabel* HanteiLab = nullptr;
    HexaGraph* MyGraph = nullptr;
    HexaGraph* ComGraph = nullptr;
    // Option1(3) 高速, Option1(20) 速い, Option1(50) 普通: the index is the interval.
    QPushButton* Option1(int ms) const;
    QPushButton* Command1 = nullptr;  // "結果だけ見る"
    QTimer GameTimer;

    int16_t MatchSpeed() const { return matchSpeed_; }
    // The drawing surface the court, the figures and the ball are copied onto.
    const QImage& Surface() const { return surface_; }

    // One tick of the match: one MatchTick.
    void Tick();
    // The ticks run since the window opened.
    int64_t TicksRun() const { return ticksRun_; }

    // MatchView.
    void ShowHeading(int code) override;
    void ShowBout(const MatchState& m) override;
    void ShowPoints(const MatchState& m) override;
    void ShowGames(const MatchState& m) override;
    void ShowCall(const Text& text) override;
    void HideCall() override;
    void DrawCourt() override;
    void DrawPlayer(int row, bool nearNet, bool leftSide, bool secondPose) override;
    void DrawBall(int x, int y) override;
    void ShowFinalScore(const MatchState& m) override;
    void Close() override;
    void PlaySound(SoundCue cue) override;

    QString SpokenName() const override;
    std::vector<SpokenPart> SpokenParts() const override;

    static constexpr int kWidth = 600;
    static constexpr int kHeight = 514;

protected:
    bool MayClose() override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // GameTimer fired: a tick, and more while the match is behind its pace.
    void OnTimer();
    void RestartPace();
    void SetSpeed(int ms);

    AppContext& app_;
    MatchState& m_;
    std::array<QLabel*, kSuchiCount> suchi_{};
    QButtonGroup* speeds_ = nullptr;
    QImage surface_;
    QString lastCall_;
    int16_t matchSpeed_ = 0;
    int64_t ticksRun_ = 0;
    QElapsedTimer paceSince_;
    int64_t ticksSincePace_ = 0;
};

}  // namespace rm::ui
