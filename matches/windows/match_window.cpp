#include "matches/windows/match_window.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/palette.h"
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
#include "ui/text_width.h"

namespace rm::ui {

namespace {

const QColor kGround = ToQColor(palette::kMatchGround);
const QColor kOurColour(200, 52, 44);
const QColor kTheirColour(36, 56, 120);
const QColor kScoreColour(20, 20, 40);
const QColor kCallGround(255, 250, 214);
const QColor kCallText(210, 40, 30);

constexpr int kCompetitionWidth = 190;

// Everything the ball and the figures can reach lies on the court picture.
const QRect kCourtArea(kMatchCourtAt, kMatchCourtPicture.size());

// The side panels beside the court: a chart, the position and three grades.
constexpr int kPanelWidth = 112;
constexpr int kOurPanelX = 4;
constexpr int kTheirPanelX = GameWindows::kWidth - 4 - kPanelWidth;

// The player's own team, as typed: a long name takes a smaller type, and
// one longer still gives way at its end, whole in its tooltip.
void ShowTeamName(QLabel* label, const QString& name) {
    ShowWithin(label, name, 13, 8);
    const int room = label->contentsRect().width();
    if (label->fontMetrics().horizontalAdvance(name) > room) {
        label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, room));
        label->setToolTip(name);
    }
    label->setAccessibleName(name);
}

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

    // The heading: competition, round, bout. A competition's name wider than
    // 日本選手権 moves the round to its right.
    QStringList competitions;
    for (int code = 0; code <= kPlayedEarlier; ++code) competitions << Qs(TournamentName(code));
    QLabel* competition = label(kCompetition, {12, 6, kCompetitionWidth, 30}, 15, left);
    const int competitionWidth = WidthFor(kCompetitionWidth, competition, competitions);
    competition->resize(competitionWidth, 30);
    label(kRound, {16 + competitionWidth, 6, 150, 30}, 15, left);
    label(kBoutNumber, {440, 6, 148, 30}, 15, right);

    // The teams, the bouts each has won and the bout's players.
    SetForeground(label(kOurTeam, {12, 42, 196, 28}, 13, left), kOurColour);
    SetForeground(label(kTheirTeam, {392, 42, 196, 28}, 13, right), kTheirColour);
    ShowTeamName(Suchi(kOurTeam), ScreenText(Text::Verbatim(app_.game.Saves.TeamName)));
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
    MyGraph->setAccessibleName(tr("自チームの選手の能力"));
    ComGraph->setAccessibleName(tr("相手の選手の能力"));
    NameFor(Suchi(kWeServe), tr("自チームのサーブ"));
    NameFor(Suchi(kTheyServe), tr("相手チームのサーブ"));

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
        // Tab reaches the speeds and the arrows step through them; a click
        // leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        b->setFont(DisplayFont(11));
        b->setGeometry(x, buttonsY, 72, 36);
        speeds_->addButton(b, it->ms);
        x += 78;
    }
    connect(speeds_, &QButtonGroup::idClicked, this, &GameWindows::SetSpeed);
    Command1 = new QPushButton(tr("結果だけ見る"), this);
    Command1->setAutoDefault(false);
    // Space presses it once the focus is on it; Enter and Escape stay with the window.
    Command1->setFocusPolicy(Qt::TabFocus);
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
    if (QPushButton* b = Option1(matchSpeed_)) {
        b->setChecked(true);
        // The keyboard starts on the speed in use, so an arrow steps from it
        // rather than from the first button.
        b->setFocus(Qt::OtherFocusReason);
    }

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
    // "District Cup (autumn)" takes a smaller type rather than a wider heading.
    ShowWithin(Suchi(kCompetition), Qs(TournamentName(code)), 15, 11);
    Suchi(kRound)->setText(Qs(RoundName(code)));
    // A taskbar or a title bar names the match being played.
    setWindowTitle(tr("%1　%2").arg(Shown(TournamentName(code)), Shown(RoundName(code))));
}

void GameWindows::ShowBout(const MatchState& m) {
    Suchi(kBoutNumber)->setText(Qs(BoutNumberText(m)));
    Suchi(kOurName)->setText(Qs(BoutPlayerName(m, 0)));
    Suchi(kTheirName)->setText(Qs(BoutPlayerName(m, 1)));
    Suchi(kOurBouts)->setText(QString::number(BoutsWon(m, 0)));
    Suchi(kTheirBouts)->setText(QString::number(BoutsWon(m, 1)));
    NameFor(Suchi(kOurBouts), tr("自チームの勝ち：%1").arg(BoutsWon(m, 0)));
    NameFor(Suchi(kTheirBouts), tr("相手チームの勝ち：%1").arg(BoutsWon(m, 1)));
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
    const PointCalls calls = PointCallsOf(m);
    ShowWithin(Suchi(kOurPoints), Qs(calls.ours), 22, 12);
    ShowWithin(Suchi(kTheirPoints), Qs(calls.theirs), 22, 12);
    NameFor(Suchi(kOurPoints), tr("自チームのポイント：%1").arg(Suchi(kOurPoints)->text()));
    NameFor(Suchi(kTheirPoints), tr("相手チームのポイント：%1").arg(Suchi(kTheirPoints)->text()));
    SpokenChanged(this);
}

void GameWindows::ShowGames(const MatchState& m) {
    Suchi(kOurGames)->setText(QString::number(m.Sides[0].BoutGames[m.Bout()]));
    Suchi(kTheirGames)->setText(QString::number(m.Sides[1].BoutGames[m.Bout()]));
    Suchi(kWeServe)->setVisible(m.UsServing);
    Suchi(kTheyServe)->setVisible(!m.UsServing);
    NameFor(Suchi(kOurGames), tr("自チームのゲーム：%1").arg(Suchi(kOurGames)->text()));
    NameFor(Suchi(kTheirGames), tr("相手チームのゲーム：%1").arg(Suchi(kTheirGames)->text()));
}

void GameWindows::ShowCall(const Text& text) {
    HanteiLab->setText(ScreenText(text));
    HanteiLab->show();
    lastCall_ = HanteiLab->text().simplified();
    SpokenChanged(this);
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

QString GameWindows::SpokenName() const {
    const QString heading = (Suchi(kCompetition)->text() + QLatin1Char(' ') + Suchi(kRound)->text()).simplified();
    return heading.isEmpty() ? tr("試合") : tr("試合：%1").arg(heading);
}

std::vector<SpokenPart> GameWindows::SpokenParts() const {
    const bool weServe = Suchi(kWeServe)->isVisibleTo(this);
    const QString server = (weServe ? Suchi(kOurName) : Suchi(kTheirName))->text();
    QString said = tr("%1のサーブ。ポイント %2－%3、ゲーム %4－%5。")
                       .arg(server, Suchi(kOurPoints)->text(), Suchi(kTheirPoints)->text(),
                            Suchi(kOurGames)->text(), Suchi(kTheirGames)->text());
    if (!lastCall_.isEmpty()) said += tr("最後の判定：%1").arg(lastCall_);
    return {{kCourtArea, tr("コート：%1").arg(said), {}, QAccessible::Graphic}};
}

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
    // The start drew the court and both figures before the window was seen.
    update();
    if (!m_.closed) {
        GameTimer.start();
        RestartPace();
    }
}

// The match is left only by its end: no key closes it or takes the quick result.
void GameWindows::keyPressEvent(QKeyEvent* e) { e->accept(); }

}  // namespace rm::ui
