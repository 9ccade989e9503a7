// The game's display face, with a Japanese system face behind it so that no
// text turns into empty boxes on a machine without the display face.
#pragma once

#include <QFont>

namespace rm::ui {

// The rounded pop face most windows use; bold Japanese sans-serif when the
// system lacks it.
QFont DisplayFont(double pointSize);

}  // namespace rm::ui
