#include "season/events.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/schedule.h"
#include "players/team_queries.h"

namespace rm {

void GyoziAct(Game& g) {
    SaveData& s = g.Saves;
    const int now = CurrentDate(s);
    switch (YearlyEventAt(WeekOfYear(now))) {
        case YearlyEvent::ScoutRequest:
            if (YearOf(now) >= 2) {
                g.ShowMessage("スカウトに選手獲得依頼をします。\r\n選手が必要ならば依頼してください\r\n結果は6月1週です。",
                              "スカウトへの依頼", 10);
                g.OpenWindow(WindowId::SkautWIn);
            }
            break;
        case YearlyEvent::CampChoice:
            g.OpenWindow(WindowId::GasyuElectWin);
            break;
        case YearlyEvent::CampEnds:
            s.Wilds.Gashuku = 0;
            break;
        case YearlyEvent::ScoutResult:
            if (s.SkautPlayer[0].NameNum[0] > 0) g.OpenWindow(WindowId::SkautResult);
            break;
        case YearlyEvent::StudentReturns:
            if (s.Ryugakusei.NameNum[0] > 0) {
                g.ShowMessage("留学生が帰ってきました。", "留学生帰国", 12);
                for (int i = kFirstAbility; i <= kLastAbility; ++i) s.Ryugakusei.Skill[i] = 0;
                // A full team of 20 gets slot 20, which is never counted; signing
                // stops at 20, so this stays a corner that play cannot reach.
                s.Players[std::min<int>(CountPlayers(s), kSpareSlot)] = s.Ryugakusei;
                s.Ryugakusei = TennisPlayer{};
            }
            break;
        case YearlyEvent::StudyAbroad:
            if (YearOf(now) >= 3 && CountPlayers(s) > 5) {
                g.ShowMessage("選手を留学させることができます\r\n必要ならば留学先を選んでください", "留学", 10);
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
    if (g.RandomChance(25) && h == 15 && n > 0) {
        const int i = g.RandomBetween(n - 1, 0);
        TennisPlayer& p = s.Players[i];
        for (int k = kFirstAbility; k <= kLastAbility; ++k)
            p.Point[k] = static_cast<int16_t>(std::min<int>(kTopLevel, p.Point[k] + 50));
        g.ShowMessage(PlayerFullName(s, i) + "選手の才能が開花しました！", "急成長", 10);
    }
    if (g.RandomChance(10) && n > 0) {
        const int i = g.RandomBetween(n - 1, 0);
        if (PlayerAge(s, i) < 30) {
            s.Players[i].Point[kTalent] = kPromisedTalent;
            g.ShowMessage(PlayerFullName(s, i) + "選手には今後期待が持てそうです。", "急成長するかも？", 10);
        }
    }
}

}  // namespace rm
