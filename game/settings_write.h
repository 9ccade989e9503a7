// Writing the settings file, as the title window's quit and every close
// request of the frame do.
#pragma once

#include "core/game.h"
#include "core/save_files.h"

namespace rm {

inline constexpr TextKey kSettingsNotWritten = RM_TEXT(
    "game", "設定を保存できませんでした。\r\nウィンドウの位置や試合速度は\r\n次に起動したときは元に戻ります。");

// Writes SystemSaves. The first failure of a run is told to the player; the
// game goes on either way, since nothing of the game itself is lost.
bool WriteSettings(Game& g, const SaveFiles& files);

}  // namespace rm
