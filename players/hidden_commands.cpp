#include "players/hidden_commands.h"

#include "core/calendar.h"
#include "core/money.h"

namespace rm {

void HiddenCommands::Press(Game& g, int key) {
    // The first key sets only stage 0, so pressing it again while armed keeps the latch armed.
    if (key == kSequence[0]) {
        stage_[0] = true;
    } else if (key == kSequence[1]) {
        if (stage_[0]) stage_[1] = true;
    } else if (key == kSequence[2]) {
        if (stage_[1]) stage_[2] = true;
    } else if (key == kResetDate) {
        if (Armed()) {
            g.Saves.Wilds.DateData = kFirstWeek;
            g.ShowMessage(Text::Verbatim("OK"), {}, 14);
        }
    } else if (key == kAddMoney) {
        if (Armed()) {
            AddMoney(g.Saves, 1000000);
            g.Saves.Wilds.DateData = 35;
            g.ShowMessage(Text::Verbatim("OKs"), {}, 14);
        }
    } else if (key != kKeypadMove) {
        stage_ = {};
    }
}

}  // namespace rm
