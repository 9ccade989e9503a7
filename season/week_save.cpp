#include "season/week_save.h"

#include "core/slot_writer.h"

namespace rm {

void SaveTheWeek(Game& g) {
    // A game that has ended is saved by the close, with its slot freed.
    if (g.slotWriter && !g.Saves.TeamName.empty()) g.slotWriter->Save(g.SystemSaves.GameNumber, g.Saves);
}

void TellWeekSaves(Game& g) {
    if (!g.slotWriter) return;
    for (const bool ok : g.slotWriter->TakeFinished()) {
        if (ok) {
            g.WeekSaveFailureTold = false;
        } else if (!g.WeekSaveFailureTold) {
            g.WeekSaveFailureTold = true;
            g.ShowMessage(kWeekNotSaved, {}, 12);
        }
    }
}

}  // namespace rm
