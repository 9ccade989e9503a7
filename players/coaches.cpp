/*
 * Builds the coach grid and changes which coach of slots 1..10 is hired, the hired one being
 * whichever HiredCoach finds. Hiring asks first and moves the Elects flag from the old coach to
 * the new one, and dismissing clears it.
 */
#include "players/coaches.h"

#include "core/money.h"
#include "players/name_catalogue.h"
#include "players/team_queries.h"

namespace rm {

// The grid writes the Japanese name without a gap, to fit its cell; the
// reading keeps its space.
Text CoachGridName(const TennisCoach& c) {
    return Text::Value(CatalogueName{FamNames(c.NameNum[0]) + FirNames(c.NameNum[1]), CoachName(c).romanised});
}

std::array<CoachCell, kCoachCells> CoachListCells(const SaveData& s) {
    std::array<CoachCell, kCoachCells> cells;
    const int hired = HiredCoach(s);
    int next = 0;
    // With a coach hired in 1..10 nine cells fill and the last stays blank with coach 0; otherwise
    // all ten fill.
    for (int k = 1; k <= 10; ++k) {
        if (k == hired) continue;
        const TennisCoach& c = s.Coaches[k];
        cells[next++] = {static_cast<int16_t>(k), CoachGridName(c), SkillGrade(c.Point[kCoachAbility]), Text::Value(Money{c.PaySlary})};
    }
    return cells;
}

bool HireCoach(Game& g, int coach) {
    if (coach < 1 || coach > 10) return false;
    const Text question(RM_TEXT("players", "%1さんと契約します。\r\nよろしいですか？"), CoachName(g.Saves.Coaches[coach]));
    if (!g.AskYesNo(question, {}, 12)) return false;
    // The old flag is cleared before the new one is set, so choosing the coach already hired
    // leaves him hired.
    g.Saves.Coaches[HiredCoach(g.Saves)].Elects = kFalse;
    g.Saves.Coaches[coach].Elects = kTrue;
    return true;
}

void DismissCoach(SaveData& s) { s.Coaches[HiredCoach(s)].Elects = kFalse; }

}  // namespace rm
