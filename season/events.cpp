/*
 * Runs the week's fixed yearly event at hour 7, and the rare random events of the day hours.
 * GyoziAct picks the event from the week of the year. It opens that event's window when the screen
 * has one; otherwise it applies the choice the window starts from. IventAct runs after every
 * hourly step and returns at once outside hours 9 to 15.
 */
#include "season/events.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/schedule.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/team_queries.h"

namespace rm {

namespace {

// A screen that lacks a window takes the choice its window starts from.
bool CanOpen(Game& g, WindowId id) { return g.screen().HasWindow(id); }

}  // namespace

void GyoziAct(Game& g) {
    SaveData& s = g.Saves;
    const int now = CurrentDate(s);
    switch (YearlyEventAt(WeekOfYear(now))) {
        case YearlyEvent::ScoutRequest:
            // No request window: no request, as if "依頼しない" were pressed.
            if (YearOf(now) >= 2 && ScoutResultInGame(now) && CanOpen(g, WindowId::IraiWin)) {
                g.ShowMessage(RM_TEXT("season",
                                      "スカウトに選手獲得依頼をします。\r\n選手が必要ならば依頼してください\r\n結果は6月1週です。"),
                              RM_TEXT("season", "スカウトへの依頼"), 10);
                g.OpenWindow(WindowId::IraiWin);
            }
            break;
        case YearlyEvent::CampChoice:
            if (CanOpen(g, WindowId::GasyuElectWin))
                g.OpenWindow(WindowId::GasyuElectWin);
            else
                s.Wilds.Gashuku = 0;  // "行かない"
            break;
        case YearlyEvent::CampEnds:
            s.Wilds.Gashuku = 0;
            break;
        case YearlyEvent::ScoutResult:
            // Without a candidate in slot 0 there is nothing to sign, so no window opens.
            if (!HasScoutCandidate(s, 0)) break;
            // The result must be signed or declined; with nothing marked the
            // only way out is to decline.
            if (CanOpen(g, WindowId::SkautWIn))
                g.OpenWindow(WindowId::SkautWIn);
            else
                DiscardScoutCandidates(s);
            break;
        case YearlyEvent::StudentReturns:
            ReturnFromAbroad(g);
            break;
        case YearlyEvent::StudyAbroad:
            // No window: nobody goes, as if "留学させない" were pressed.
            if (StudyAbroadOffered(s) && CanOpen(g, WindowId::ChRyugaku)) {
                g.ShowMessage(RM_TEXT("season", "選手を留学させることができます\r\n必要ならば留学先を選んでください"),
                              RM_TEXT("season", "留学"), 10);
                g.OpenWindow(WindowId::ChRyugaku);
            }
            break;
        default:
            break;
    }
}

void IventAct(Game& g) {
    SaveData& s = g.Saves;
    const int h = s.Wilds.TimesDate;
    if (h < 9 || h > 15) return;
    const int n = CountPlayers(s);
    // The chance is drawn every hour from 9 to 15, but the breakthrough happens only at 15. The n
    // > 0 check keeps RandomBetween from getting a range ending below zero.
    if (g.RandomChance(25) && h == 15 && n > 0) {
        const int i = g.RandomBetween(n - 1, 0);
        TennisPlayer& p = s.Players[i];
        // Each ability gains 50, but never rises above kTopLevel.
        for (int k = kFirstAbility; k <= kLastAbility; ++k)
            p.Point[k] = static_cast<int16_t>(std::min<int>(kTopLevel, p.Point[k] + 50));
        g.ShowMessage(Text(RM_TEXT("season", "%1選手の才能が開花しました！"), PlayerName(s, i)), RM_TEXT("season", "急成長"),
                      10);
    }
    if (g.RandomChance(10) && n > 0) {
        const int i = g.RandomBetween(n - 1, 0);
        // A player of 30 or over gets nothing, though the draws are still spent.
        if (PlayerAge(s, i) < 30) {
            s.Players[i].Point[kTalent] = kPromisedTalent;
            g.ShowMessage(Text(RM_TEXT("season", "%1選手には今後期待が持てそうです。"), PlayerName(s, i)),
                          RM_TEXT("season", "急成長するかも？"), 10);
        }
    }
}

}  // namespace rm
