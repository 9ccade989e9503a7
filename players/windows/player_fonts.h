// The display face of the player windows, with a Japanese system face in its
// place on machines that lack it.
#pragma once

#include <QFont>

namespace rm::ui {

QFont PlayerWindowFont(double pointSize, bool bold = false);

}  // namespace rm::ui
