#include "matches/match_engine.h"

#include <algorithm>

#include "core/rounding.h"
#include "matches/match_codes.h"
#include "matches/match_scoring.h"
#include "players/team_queries.h"

namespace rm {

namespace {

const TennisPlayer& PlayerOf(const MatchState& m, int side) { return m.Sides[static_cast<size_t>(side)].Squad[m.Bout()]; }

// Ratings 10 and 1..4: the levels, untouched by an injury.
int LevelSum(const TennisPlayer& p) {
    return PlayerRating(p, kRatingPosition) + PlayerRating(p, kStamina) + PlayerRating(p, kPower) +
           PlayerRating(p, kTechnique) + PlayerRating(p, kAgility);
}

void DrawSide(MatchState& m, int side, int16_t row, bool nearNet, bool secondPose) {
    m.view->DrawPlayer(row, nearNet, side == 0, secondPose);
}

void DrawInPlay(MatchState& m) {
    const int hitter = m.HitterIsUs ? 0 : 1;
    const int receiver = 1 - hitter;
    if (IsServePhase(m.ShotKind)) {
        DrawSide(m, receiver, m.Sides[static_cast<size_t>(receiver)].Lane, false, false);
        DrawSide(m, hitter, m.Sides[static_cast<size_t>(hitter)].Lane, false, false);
        return;
    }
    const bool hitterAtNet = IsNetPlayer(PlayerOf(m, hitter));
    // A volley is a shorter swing seen for longer.
    const bool swinging = m.ShotFrame <= (hitterAtNet ? 9 : 5);
    DrawSide(m, hitter, m.Sides[static_cast<size_t>(hitter)].Lane, hitterAtNet, swinging);
    DrawSide(m, receiver, m.Sides[static_cast<size_t>(receiver)].Lane, IsNetPlayer(PlayerOf(m, receiver)), false);
}

Text ShotCall(int shotKind) {
    switch (shotKind) {
        case kRallyShot: return Text::Verbatim("IN");
        case kFirstServeIn:
        case kSecondServeIn: return RM_TEXT("matches", "サービスエース");
        case kIntoNet: return RM_TEXT("matches", "ネット");
        case kOut: return RM_TEXT("matches", "アウト");
        case kFault: return RM_TEXT("matches", "フォルト");
        case kDoubleFault: return RM_TEXT("matches", "ダブルフォルト");
        default: return {};
    }
}

// A generated opponent of bout i for a code whose strength is `range`.
TennisPlayer Opponent(Game& g, int code, int bout, OpponentRange range) {
    TennisPlayer p;
    for (int j = kFirstAbility; j <= kLastAbility; ++j)
        p.Point[j] = static_cast<int16_t>(5 * bout + g.RandomBetween(range.high, range.low) - 15);
    if (code == kMysteryMatch) {
        p.NameNum[0] = 150;
        p.NameNum[1] = static_cast<int16_t>(160 + bout);
    } else if (code < 40) {
        p.NameNum[0] = static_cast<int16_t>(g.RandomBetween(50, 1));
        p.NameNum[1] = static_cast<int16_t>(g.RandomBetween(66, 1));
    } else {
        p.NameNum[0] = 150;
        p.NameNum[1] = static_cast<int16_t>(g.RandomBetween(151, 158));
    }
    if (p.Point[kShot] < p.Point[kVolley]) p.Point[kPosition] = kNetPlayer;
    return p;
}

}  // namespace

MatchView& NoMatchView() {
    static MatchView none;
    return none;
}

bool IsServePhase(int shotKind) {
    return shotKind == kFirstServeIn || shotKind == kSecondServeIn || shotKind == kFault || shotKind == kDoubleFault;
}

bool IsNetPlayer(const TennisPlayer& p) { return p.Point[kPosition] == kNetPlayer; }

void DrawAtServeLanes(MatchState& m) {
    // A fresh court: the last frame of the rally before (or of the bout
    // before) must not stay under the two figures.
    m.view->DrawCourt();
    const int server = m.UsServing ? 0 : 1;
    DrawSide(m, 1 - server, m.Sides[static_cast<size_t>(1 - server)].ServeLane, false, false);
    DrawSide(m, server, m.Sides[static_cast<size_t>(server)].ServeLane, false, false);
}

Text ShotCallText(int shotKind) { return ShotCall(shotKind); }

void StartMatchDay(Game& g, MatchState& m) {
    m = MatchState(*m.view);
    m.view->ShowHeading(TodaysMatchCode(g.Saves));
    SetUpSides(g, m);
    StartNextBout(g, m);
}

void SetUpSides(Game& g, MatchState& m) {
    m.Sides = {};
    const int code = TodaysMatchCode(g.Saves);
    const OpponentRange range = OpponentStrength(code);
    for (int i = 1; i <= kBouts; ++i) m.Sides[1].Squad[static_cast<size_t>(i)] = Opponent(g, code, i, range);
    // Copies: a match leaves the players' records as they were. A vacant
    // position is played by the spare slot, which is empty.
    for (int i = 1; i <= kBouts; ++i) m.Sides[0].Squad[static_cast<size_t>(i)] = g.Saves.Players[RegularSlot(g.Saves, i)];
}

void MatchTick(Game& g, MatchState& m) {
    if (m.closed || m.stepping) return;
    MatchStepGuard guard(m);
    if (m.RallyOn) {
        if (m.ShotFrame != 0)
            AdvanceShotFrame(g, m);
        else
            StartRallyShot(g, m);
    } else if (m.PauseTicks < kServePause) {
        ++m.PauseTicks;
    } else {
        m.view->HideCall();
        m.PauseTicks = 0;
        StartPoint(g, m);
    }
    // A flight that has run past its end: settle a decided match, else let the
    // next shot come.
    if (m.ShotFrame > kFramesPerShot + 1 && !m.closed) {
        if (MatchDecided(m))
            CheckMatchEnd(g, m);
        else
            m.ShotFrame = 0;
    }
}

void StartPoint(Game& g, MatchState& m) {
    m.HitterIsUs = m.UsServing;
    DrawAtServeLanes(m);
    for (MatchSide& side : m.Sides) side.Lane = side.ServeLane;
    m.TargetLane = m.Receiver().Lane;  // cross-court to the receiver
    m.RallyOn = true;
    // A first-serve fault leaves kFault behind, so the pause brings the second serve.
    if (m.ShotKind == kRallyShot)
        m.ShotKind = g.RandomChance(7000) ? kFirstServeIn : kFault;
    else if (m.ShotKind == kFault)
        m.ShotKind = g.RandomChance(9000) ? kSecondServeIn : kDoubleFault;
    m.view->PlaySound(SoundCue::kServe);
    m.RallyGoesOn = true;
    m.ReturnMade = g.RandomChance(ReturnChance(m));
    m.ShotFrame = 1;
}

void StartRallyShot(Game& g, MatchState& m) {
    m.Hitter().Lane = m.TargetLane;  // he ran to where the ball came
    m.Receiver().Lane = 0;
    DrawInPlay(m);
    m.view->PlaySound(IsNetPlayer(m.HitterPlayer()) ? SoundCue::kVolley : SoundCue::kStroke);
    m.ShotKind = kRallyShot;
    const int16_t e = ErrorChance(m.HitterPlayer());
    if (g.RandomChance(e)) m.ShotKind = kIntoNet;
    if (g.RandomChance(e)) m.ShotKind = kOut;
    m.ReturnMade = g.RandomChance(ReturnChance(m));
    // A volley starts nearer the net.
    m.ShotFrame = IsNetPlayer(m.HitterPlayer()) ? kFramesPerShot / 2 - 2 : 1;
    m.TargetLane = static_cast<int16_t>(g.RandomBetween(3, 1) - 2);
}

BallOffset BallAt(const MatchState& m) {
    const int f = m.ShotFrame;
    const int along = Nearest(280.0 / kFramesPerShot * f);
    const int hitterLane = m.Sides[m.HitterIsUs ? 0 : 1].Lane;
    // From the hitter's lane to the target lane; 60 / 12 is whole, so is this.
    const int across = 5 * (hitterLane * (kFramesPerShot - f) + m.TargetLane * f);
    return {m.HitterIsUs ? along - 140 : 140 - along, across};
}

void AdvanceShotFrame(Game& g, MatchState& m) {
    m.view->DrawCourt();
    ++m.ShotFrame;
    const BallOffset ball = BallAt(m);
    DrawInPlay(m);
    m.view->DrawBall(ball.x, ball.y);
    if (BouncesNow(m)) m.view->PlaySound(SoundCue::kBounce);
    if (m.ShotFrame != ResolutionFrame(m)) return;
    if (m.ReturnMade) {
        m.ShotFrame = 0;
        m.HitterIsUs = !m.HitterIsUs;
    } else {
        m.RallyGoesOn = false;
    }
    if (!m.RallyGoesOn)
        EndPoint(g, m);
    else if (m.ShotKind == kIntoNet)
        m.ShotFrame = -1;  // a returned net ball takes one frame longer
}

bool BouncesNow(const MatchState& m) {
    switch (m.ShotKind) {
        case kIntoNet: return false;
        // Long balls land beyond the lines, as the flight ends.
        case kOut:
        case kFault:
        case kDoubleFault: return m.ShotFrame == kFramesPerShot;
        // In the far court, two frames after the net; a volley is struck before.
        default: return m.ShotFrame == kFramesPerShot / 2 + 2;
    }
}

int16_t ErrorChance(const TennisPlayer& hitter) {
    return static_cast<int16_t>(1250 - 5 * PlayerRating(hitter, kRatingStroke));
}

int16_t ReturnChance(const TennisPlayer& hitter, const TennisPlayer& receiver, int shotKind) {
    const int R = LevelSum(receiver);
    const int H = LevelSum(hitter);
    int e = PlayerRating(receiver, kRatingTenacity);
    if (H < R - 200)
        e += 50;
    else if (H < R - 100)
        e += 25;
    else if (H < R)
        e += 10;
    int a = 0;
    if (shotKind == kRallyShot) {
        a = Nearest(0.7 * PlayerRating(hitter, kRatingStroke));
    } else if (shotKind == kFirstServeIn) {
        a = PlayerRating(hitter, kRatingServe);
    } else if (shotKind == kSecondServeIn) {
        a = Nearest(0.6 * PlayerRating(hitter, kRatingServe));
    } else if (shotKind >= kIntoNet && shotKind <= kLastErrorShot) {
        // A ball into the net or out comes back only by a fluke.
        e = 0;
        a = 250;
    }
    return static_cast<int16_t>(std::clamp((e - a + 250) * 20, 0, 10000));
}

int16_t ReturnChance(const MatchState& m) { return ReturnChance(m.HitterPlayer(), m.ReceiverPlayer(), m.ShotKind); }

int16_t ResolutionFrame(const MatchState& m) {
    if (m.ShotKind == kIntoNet) return kFramesPerShot / 2 - 1;
    if (!m.ReturnMade) return kFramesPerShot;  // the ball reaches the end of the court
    if (IsServePhase(m.ShotKind)) return kFramesPerShot - 3;
    return IsNetPlayer(m.ReceiverPlayer()) ? kFramesPerShot / 2 + 1 : kFramesPerShot - 3;
}

void EndPoint(Game& g, MatchState& m) {
    m.view->ShowCall(ShotCall(m.ShotKind));
    if (m.ShotKind == kIntoNet) m.view->PlaySound(SoundCue::kNet);
    if (m.ShotKind == kFault || m.ShotKind == kDoubleFault) m.view->PlaySound(SoundCue::kFault);
    m.ShotFrame = 0;
    m.PauseTicks = 7;
    m.RallyOn = false;
    if (m.ShotKind == kFault) return;
    const bool ace = m.ShotKind == kFirstServeIn || m.ShotKind == kSecondServeIn;
    m.view->PlaySound(ace ? SoundCue::kAceApplause : SoundCue::kApplause);
    // The lanes flip before the point is counted, so that a new bout, which
    // sets them afresh, starts from them.
    for (MatchSide& side : m.Sides) side.ServeLane = static_cast<int16_t>(-side.ServeLane);
    AwardPoint(g, m);
    m.ShotKind = kRallyShot;
}

void AwardPoint(Game& g, MatchState& m) {
    MatchSide& winner = m.ShotKind < kFirstErrorShot ? m.Hitter() : m.Receiver();
    ++winner.Points;
    CheckGameEnd(g, m);
    if (!MatchDecided(m)) m.view->ShowPoints(m);
}

}  // namespace rm
