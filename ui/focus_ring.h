// The ring that shows where the keyboard is: around the control that has the
// focus, or around the cell a chooser's keys stand on. It is shown once the
// player has pressed a key and hidden again by a mouse press, so a game
// played with the mouse looks as it always did.
#pragma once

#include <functional>

#include <QColor>
#include <QRect>

class QWidget;

namespace rm::ui {

// Dark ink inside a light halo, each two pixels wide: whatever the ground,
// one of the two stands out from it by at least 3:1 (the two are 12:1
// apart, and 3.5 squared is 12.25).
inline const QColor kFocusRingInk(0, 32, 160);
inline const QColor kFocusHalo(255, 255, 255);
constexpr int kFocusRingWidth = 2;
constexpr int kFocusHaloWidth = 2;
// How far a ring around a control lies outside it.
constexpr int kFocusRingOutset = kFocusRingWidth + kFocusHaloWidth;

// Starts following the focus; later calls do nothing. Needs the application.
void ShowFocusRings();

// A widget that holds a choice of its own (a row of cells, a grid) is ringed
// at the cell its keys stand on rather than around itself. `cell` is in the
// widget's own pixels; an empty rectangle rings the whole widget. The ring
// lies over the widget, in its parent.
void RingAroundCell(QWidget* host, std::function<QRect()> cell);
// Places the ring again after a cell has changed.
void MoveFocusRing();

// Whether the ring is up, and where, in the pixels of the window it is in.
bool FocusRingShown();
QRect FocusRingInWindow();
// The last input came from the keyboard; tests set it as a key press would.
void SetKeyboardInput(bool keyboard);

}  // namespace rm::ui
