#include "matches/windows/match_window.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/match_speed.h"
#include "matches/match_codes.h"
#include "matches/match_day.h"
#include "matches/match_engine.h"
#include "matches/match_labels.h"
#include "matches/match_scoring.h"
#include "matches/windows/match_artwork.h"
#include "ui/sprite_copy.h"
#include "players/name_catalogue.h"
#include "ui/fonts.h"
#include "ui/game_sound.h"
#include "ui/grade_widgets.h"
#include "ui/radar_chart_widget.h"
#include "ui/language.h"
#include "ui/window_places.h"

namespace rm::ui {

namespace {

const QColor kGround(232, 238, 226);
const QColor kOurColour(200, 52, 44);
const QColor kTheirColour(36, 56, 120);
const QColor kScoreColour(20, 20, 40);
const QColor kCallGround(255, 250, 214);
const QColor kCallText(210, 40, 30);

// The catalogue's given name 165.
constexpr int kZelcanore = 165;

// Everything the ball and the figures can reach lies on the court picture.
const QRect kCourtArea(kMatchCourtAt, kMatchCourtPicture.size());

// The side panels beside the court: a chart, the position and three grades.
constexpr int kPanelWidth = 112;
constexpr int kOurPanelX = 4;
constexpr int kTheirPanelX = GameWindows::kWidth - 4 - kPanelWidth;

}  // namespace

GameWindows::GameWindows(AppContext& app, MatchState& m, QWidget* parent)
    : PlacedDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app), m_(m), surface_(DenseImage(QSize(kWidth, kHeight), SheetRatio(this), QImage::Format_RGB32)) {
    setFixedSize(kWidth, kHeight);
    surface_.fill(kGround);
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto label = [this](int i, QRect place, qreal size, Qt::Alignment align = Qt::AlignCenter) {
        auto* l = new QLabel(this);
        l->setGeometry(place);
        l->setFont(DisplayFont(size));
        l->setAlignment(align);
        suchi_[static_cast<size_t>(i)] = l;
        return l;
    };
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    // The heading: competition, round, bout. "Japan Championship" needs more
    // room than 日本選手権.
    const int competitionWidth = ScreenLanguage() == Language::kEnglish ? 232 : 190;
    label(kCompetition, {12, 6, competitionWidth, 30}, 15, left);
    label(kRound, {16 + competitionWidth, 6, 150, 30}, 15, left);
    label(kBoutNumber, {440, 6, 148, 30}, 15, right);

    // The teams, the bouts each has won and the bout's players.
    SetForeground(label(kOurTeam, {12, 42, 196, 28}, 13, left), kOurColour);
    SetForeground(label(kTheirTeam, {392, 42, 196, 28}, 13, right), kTheirColour);
    // A name of the catalogue: its own reading in a language other than Japanese.
    Suchi(kOurTeam)->setText(ScreenText(Text::Value(CatalogueName{FirNames(kZelcanore), FirReading(kZelcanore)})));
    Suchi(kTheirTeam)->setText(tr("相手チーム"));
    label(kOurBouts, {208, 36, 64, 40}, 24);
    label(kTheirBouts, {328, 36, 64, 40}, 24);
    label(kVs, {272, 42, 56, 28}, 14)->setText(QStringLiteral("VS"));
    label(kOurName, {12, 78, 270, 24}, 12, left);
    label(kTheirName, {318, 78, 270, 24}, 12, right);

    // Games, points and the serve.
    label(kOurGamesCaption, {120, 106, 64, 18}, 9)->setText(QStringLiteral("Games"));
    label(kTheirGamesCaption, {416, 106, 64, 18}, 9)->setText(QStringLiteral("Games"));
    label(kOurGames, {120, 124, 64, 44}, 24);
    label(kTheirGames, {416, 124, 64, 44}, 24);
    label(kOurPoints, {186, 114, 80, 50}, 22, right);
    label(kTheirPoints, {334, 114, 80, 50}, 22, left);
    label(kServeCaption, {266, 108, 68, 20}, 10)->setText(tr("サーブ"));
    label(kWeServe, {266, 128, 34, 32}, 20)->setText(QStringLiteral("←"));
    label(kTheyServe, {300, 128, 34, 32}, 20)->setText(QStringLiteral("→"));
    for (int i : {kOurGames, kTheirGames, kOurPoints, kTheirPoints}) SetForeground(Suchi(i), kScoreColour);
    SetForeground(Suchi(kWeServe), kOurColour);
    SetForeground(Suchi(kTheyServe), kTheirColour);
    Suchi(kTheyServe)->hide();

    // The two players beside the court.
    auto panel = [&](int x, HexaGraph*& graph, int position, int serve, int stroke, int tenacity) {
        graph = new HexaGraph(this);
        graph->setGeometry(x + 2, kMatchCourtAt.y() + 4, kPanelWidth - 4, kPanelWidth - 4);
        int y = kMatchCourtAt.y() + kPanelWidth + 6;
        label(position, {x, y, kPanelWidth, 24}, 12);
        for (int i : {serve, stroke, tenacity}) {
            y += 28;
            label(i, {x, y, kPanelWidth, 24}, 10);
        }
    };
    panel(kOurPanelX, MyGraph, kOurPosition, kOurServe, kOurStroke, kOurTenacity);
    panel(kTheirPanelX, ComGraph, kTheirPosition, kTheirServe, kTheirStroke, kTheirTenacity);

    // The call, over the stands of the court picture.
    HanteiLab = new QLabel(this);
    HanteiLab->setGeometry(kNetLineX - 90, kMatchCourtAt.y() + 6, 180, 38);
    HanteiLab->setFont(DisplayFont(18));
    HanteiLab->setAlignment(Qt::AlignCenter);
    HanteiLab->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackground(HanteiLab, kCallGround);
    SetForeground(HanteiLab, kCallText);
    HanteiLab->hide();

    // The speeds and the quick result.
    speeds_ = new QButtonGroup(this);
    speeds_->setExclusive(true);
    int x = kMatchCourtAt.x();
    const int buttonsY = kMatchCourtAt.y() + kMatchCourtPicture.height() + 16;
    for (auto it = kSpeedChoices.rbegin(); it != kSpeedChoices.rend(); ++it) {
        auto* b = new QPushButton(Shown(it->caption), this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(DisplayFont(11));
        b->setGeometry(x, buttonsY, 72, 36);
        speeds_->addButton(b, it->ms);
        x += 78;
    }
    connect(speeds_, &QButtonGroup::idClicked, this, &GameWindows::SetSpeed);
    Command1 = new QPushButton(tr("結果だけ見る"), this);
    Command1->setAutoDefault(false);
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setFont(DisplayFont(11));
    Command1->setGeometry(kMatchCourtAt.x() + kMatchCourtPicture.width() - 124, buttonsY, 124, 36);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // No tick of the match while its last bouts are decided and told.
        GameTimer.stop();
        DecideRemainingBouts(app_.game, m_);
        if (!m_.closed && isVisible()) {
            GameTimer.start();
            RestartPace();
        }
    });

    GameTimer.setTimerType(Qt::PreciseTimer);
    connect(&GameTimer, &QTimer::timeout, this, &GameWindows::OnTimer);

    SystemData& sys = app_.game.SystemSaves;
    sys.GameSpeed = MatchTimerMs(sys);
    matchSpeed_ = sys.GameSpeed;
    GameTimer.setInterval(matchSpeed_);
    if (QPushButton* b = Option1(matchSpeed_)) b->setChecked(true);

    m_.view = this;
    if (app_.sound) app_.sound->EnterMatch();
    DrawCourt();
    StartMatchDay(app_.game, m_);
}

GameWindows::~GameWindows() {
    m_.view = &NoMatchView();
    if (app_.sound) app_.sound->LeaveMatch();
}

QLabel* GameWindows::Suchi(int i) const {
    return i >= 0 && i < kSuchiCount ? suchi_[static_cast<size_t>(i)] : nullptr;
}

QPushButton* GameWindows::Option1(int ms) const { return qobject_cast<QPushButton*>(speeds_->button(ms)); }

void GameWindows::Tick() {
    ++ticksRun_;
    MatchTick(app_.game, m_);
}

// The timer skips the ticks a busy machine makes it miss; at 高速 that alone
// would slow the match by a tenth. A tick that finds the match behind its
// pace runs the missed ones at once, a few at most, and a long stall (a
// message, the machine away) is not raced back.
void GameWindows::OnTimer() {
    constexpr int kMostTicksAtOnce = 4;
    constexpr int64_t kForgiveNs = 100'000'000;
    for (int i = 0; i < kMostTicksAtOnce; ++i) {
        Tick();
        if (!GameTimer.isActive() || m_.closed) return;
        ++ticksSincePace_;
        const int64_t intervalNs = int64_t{GameTimer.interval()} * 1'000'000;
        const int64_t behindNs = paceSince_.nsecsElapsed() - ticksSincePace_ * intervalNs;
        if (behindNs < intervalNs) return;
        if (behindNs > kForgiveNs) {
            RestartPace();
            return;
        }
    }
}

void GameWindows::RestartPace() {
    paceSince_.start();
    ticksSincePace_ = 0;
}

void GameWindows::SetSpeed(int ms) {
    if (!IsSpeedChoice(ms)) return;
    matchSpeed_ = static_cast<int16_t>(ms);
    GameTimer.setInterval(ms);
    RestartPace();
}

// ---- what the engine shows ----

void GameWindows::ShowHeading(int code) {
    Suchi(kCompetition)->setText(Qs(TournamentName(code)));
    Suchi(kRound)->setText(Qs(RoundName(code)));
}

void GameWindows::ShowBout(const MatchState& m) {
    Suchi(kBoutNumber)->setText(Qs(BoutNumberText(m)));
    Suchi(kOurName)->setText(Qs(BoutPlayerName(m, 0)));
    Suchi(kTheirName)->setText(Qs(BoutPlayerName(m, 1)));
    Suchi(kOurBouts)->setText(QString::number(BoutsWon(m, 0)));
    Suchi(kTheirBouts)->setText(QString::number(BoutsWon(m, 1)));
    struct Side {
        HexaGraph* graph;
        int position, serve, stroke, tenacity;
    };
    const Side sides[2] = {{MyGraph, kOurPosition, kOurServe, kOurStroke, kOurTenacity},
                           {ComGraph, kTheirPosition, kTheirServe, kTheirStroke, kTheirTenacity}};
    for (size_t i = 0; i < 2; ++i) {
        const TennisPlayer& p = m.Sides[i].Squad[m.Bout()];
        const Side& side = sides[i];
        AbilityLevels levels{};
        for (int k = kFirstAbility; k <= kLastAbility; ++k)
            levels[static_cast<size_t>(k - kFirstAbility)] = PlayerRating(p, k);
        side.graph->MakeGraph(levels);
        Suchi(side.position)->setText(Qs(MatchPositionText(p)));
        const std::pair<int, int> grades[] = {
            {side.serve, kRatingServe}, {side.stroke, kRatingStroke}, {side.tenacity, kRatingTenacity}};
        for (const auto& [label, kind] : grades) {
            Suchi(label)->setText(Qs(MatchGradeText(p, kind)));
            SetLetterColour(Suchi(label), ToQColor(GradeColor(SkillGrade(PlayerRating(p, kind)))));
        }
    }
}

void GameWindows::ShowPoints(const MatchState& m) {
    if (MatchDecided(m)) return;
    // "Deuce" at the score's size is wider than its place; it takes a smaller
    // type rather than lose its first and last letters.
    ShowWithin(Suchi(kOurPoints), Qs(PointCallText(m.Sides[0].Points)), 22, 12);
    ShowWithin(Suchi(kTheirPoints), Qs(PointCallText(m.Sides[1].Points)), 22, 12);
}

void GameWindows::ShowGames(const MatchState& m) {
    Suchi(kOurGames)->setText(QString::number(m.Sides[0].BoutGames[m.Bout()]));
    Suchi(kTheirGames)->setText(QString::number(m.Sides[1].BoutGames[m.Bout()]));
    Suchi(kWeServe)->setVisible(m.UsServing);
    Suchi(kTheyServe)->setVisible(!m.UsServing);
}

void GameWindows::ShowCall(const Text& text) {
    HanteiLab->setText(ScreenText(text));
    HanteiLab->show();
}

void GameWindows::HideCall() { HanteiLab->hide(); }

// Every drawing asks for the court to be shown again: between two points, and
// when a new bout begins, the figures are drawn without a ball moving after
// them.
void GameWindows::DrawCourt() {
    DrawMatchCourt(surface_);
    update(kCourtArea);
}

void GameWindows::DrawPlayer(int row, bool nearNet, bool leftSide, bool secondPose) {
    DrawPlayerSprite(surface_, row, nearNet, leftSide, secondPose);
    update(kCourtArea);
}

void GameWindows::DrawBall(int x, int y) {
    ui::DrawBall(surface_, x, y);
    update(kCourtArea);
}

void GameWindows::ShowFinalScore(const MatchState& m) {
    ShowBout(m);
    ShowGames(m);
}

void GameWindows::Close() {
    GameTimer.stop();
    done(QDialog::Accepted);
}

void GameWindows::PlaySound(SoundCue cue) {
    if (app_.sound) app_.sound->Play(cue);
}

// ---- the window ----

bool GameWindows::MayClose() { return MatchWindowMayClose(app_.game, m_, matchSpeed_); }

void GameWindows::paintEvent(QPaintEvent* e) {
    // The surface at the screen's density covers the window pixel for pixel;
    // the painter keeps to the region asked for.
    QPainter p(this);
    p.setClipRect(e->rect());
    p.drawImage(QPoint(0, 0), surface_);
}

void GameWindows::showEvent(QShowEvent* e) {
    PlacedDialog::showEvent(e);
    ShowSizeCaption();
    // The start drew the court and both figures before the window was seen.
    update();
    if (!m_.closed) {
        GameTimer.start();
        RestartPace();
    }
}

void GameWindows::resizeEvent(QResizeEvent* e) {
    PlacedDialog::resizeEvent(e);
    ShowSizeCaption();
}

// Its caption is its outer size in 1/1440 inch.
void GameWindows::ShowSizeCaption() {
    const QRect outer = frameGeometry();
    setWindowTitle(QStringLiteral("%1×%2").arg(outer.width() * kTwipsPerPixel).arg(outer.height() * kTwipsPerPixel));
}

// The match is left only by its end: no key closes it or takes the quick result.
void GameWindows::keyPressEvent(QKeyEvent* e) { e->accept(); }

}  // namespace rm::ui
