// The slot saved at every change of week, on the new week's morning when the
// clock stops, so that a crash, a kill or a power cut loses at most the week
// in play. The close still saves as before.
#pragma once

#include "core/game.h"

namespace rm {

inline constexpr TextKey kWeekNotSaved =
    RM_TEXT("season",
            "今週のデータをセーブできませんでした。\r\nディスクの空きや、データフォルダに\r\n書き込めるかを確かめてください。\r\n"
            "ゲームは続けられます。次の週に\r\nもう一度セーブします。");

// Hands the record to the game's slot writer, as the close would save it;
// nothing when the game has none. Returns at once.
void SaveTheWeek(Game& g);

// Tells the player of a week's save that failed: once, and again only after
// a save has succeeded in between. Reads what the writer has finished; a
// write still under way is told at a later step.
void TellWeekSaves(Game& g);

}  // namespace rm
