#include "matches/match_scoring.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/rounding.h"
#include "matches/match_codes.h"
#include "matches/match_engine.h"
#include "matches/match_outcome.h"
#include "players/team_queries.h"

namespace rm {

namespace {

bool WinsTheGame(int16_t points) { return points == kGameWonFrom40 || points == kGameWonFromAdvantage; }

void CloseMatch(MatchState& m) { m.view->Close(); }

}  // namespace

int16_t BoutsWon(const MatchState& m, int side) {
    int16_t n = 0;
    for (int b = 1; b <= kBouts; ++b)
        if (m.Sides[static_cast<size_t>(side)].BoutGames[static_cast<size_t>(b)] == kWinningCount) ++n;
    return n;
}

bool MatchDecided(const MatchState& m) { return BoutsWon(m, 0) >= kWinningCount || BoutsWon(m, 1) >= kWinningCount; }

void CheckGameEnd(Game& g, MatchState& m) {
    MatchSide& us = m.Sides[0];
    MatchSide& them = m.Sides[1];
    m.PauseTicks = 7;
    if (us.Points == 3 && them.Points == 3) us.Points = them.Points = kDeuce;
    // The side behind at advantage has won the point: deuce again.
    if (us.Points == kAdvantage && them.Points == kAdvantage) us.Points = them.Points = kDeuce;
    if (!WinsTheGame(us.Points) && !WinsTheGame(them.Points)) return;
    m.view->PlaySound(SoundCue::kGameEnd);
    // The winning point is seen before the game is counted: when it decides
    // the match, the scoreboard keeps it through the result.
    m.view->ShowPoints(m);

    // The bout's last game moves on to the next bout first, so the change of
    // service below hands bouts 2 to 5 to the opponent's serve.
    AddBoutGame(g, m, WinsTheGame(us.Points) ? 0 : 1);
    us.Points = them.Points = 0;
    m.UsServing = !m.UsServing;
    m.PauseTicks = 3;
    m.view->ShowGames(m);
    CheckMatchEnd(g, m);
}

void AddBoutGame(Game& g, MatchState& m, int side) {
    int16_t& games = m.Sides[static_cast<size_t>(side)].BoutGames[m.Bout()];
    ++games;
    if (games != kWinningCount) return;
    m.view->ShowCall(side == 0 ? RM_TEXT("matches", "勝利") : RM_TEXT("matches", "敗北"));
    StartNextBout(g, m);
}

void StartNextBout(Game&, MatchState& m) {
    if (MatchDecided(m) || m.CurrentBout >= kBouts) return;
    m.PauseTicks = 0;
    ++m.CurrentBout;
    m.Sides[1].ServeLane = 1;
    m.Sides[0].ServeLane = -1;
    m.UsServing = true;
    m.view->ShowPoints(m);
    m.view->ShowGames(m);
    DrawAtServeLanes(m);
    m.view->ShowBout(m);
}

void CheckMatchEnd(Game& g, MatchState& m) {
    if (m.closed) return;
    SaveData& s = g.Saves;
    const int16_t won = BoutsWon(m, 0);
    const int16_t lost = BoutsWon(m, 1);
    s.DiaryCell(CurrentDate(s)).Activates = static_cast<uint8_t>(4 + won - lost);
    const int code = TodaysMatchCode(s);
    if (won >= kWinningCount || lost >= kWinningCount) m.view->ShowFinalScore(m);
    if (won >= kWinningCount) {
        m.closed = true;
        m.view->PlaySound(SoundCue::kMatchWon);
        const Text round = RoundName(code);
        // A final won is a title.
        const TextKey cheer = NextAfterWin(code) == AfterWin::Champion ? RM_TEXT("matches", "%1\r\n%2\r\n優勝！！")
                                                                        : RM_TEXT("matches", "%1\r\n%2\r\n勝利！");
        g.ShowMessage(Text(cheer, TournamentName(code), round), RM_TEXT("matches", "おめでとう！"), 14);
        ApplyMatchWin(g);
        m.nextRoundToday = AdvanceTournament(g) == NextRound::SameDay;
        CloseMatch(m);
    } else if (lost >= kWinningCount) {
        m.closed = true;
        m.view->PlaySound(SoundCue::kMatchLost);
        ApplyMatchLoss(g);
        g.ShowMessage(Text(RM_TEXT("matches", "%1\r\n%2\r\n敗退…"), TournamentName(code), RoundName(code)),
                      RM_TEXT("matches", "残念！！"), 14);
        if (code > 8) PayPrize(g);  // tournaments pay for the stage reached
        CloseMatch(m);
    }
}

void DecideRemainingBouts(Game& g, MatchState& m) {
    if (m.closed || m.stepping) return;
    MatchStepGuard guard(m);
    // The difference runs on from bout to bout: a strong line-up's lead carries.
    int32_t d = 0;
    for (int b = std::max<int>(m.CurrentBout, 1); b <= kBouts && !MatchDecided(m); ++b) {
        const size_t bout = static_cast<size_t>(b);
        int tests = 0;
        for (int kind : {kRatingServe, kRatingStroke, kRatingTenacity}) {
            d += PlayerRating(m.Sides[0].Squad[bout], kind) - PlayerRating(m.Sides[1].Squad[bout], kind);
            if (g.RandomChance(Nearest(d * 20 / 3.0 + 4950))) ++tests;
        }
        m.Sides[tests >= 2 ? 0 : 1].BoutGames[bout] = kWinningCount;
        // The bout in hand is the one the scoreboard shows at the end.
        m.CurrentBout = static_cast<int16_t>(b);
    }
    CheckMatchEnd(g, m);
}

std::string PointCallText(int points) {
    switch (points) {
        case 1: return "15";
        case 2: return "30";
        case 3: return "40";
        case kDeuce: return "Deuce";
        case kAdvantage: return "Adv.";
        default: return "0";
    }
}

}  // namespace rm
