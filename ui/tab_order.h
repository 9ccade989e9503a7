// Tab moves through a window the way the eye reads it: rows from the top,
// left to right within a row, whatever order the controls were made in.
#pragma once

class QWidget;

namespace rm::ui {

void OrderTabsByLayout(QWidget* window);

}  // namespace rm::ui
