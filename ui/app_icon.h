// The program's icon: a court seen from above with a ball in flight, drawn at
// any size so the launcher, the window list and a high-density screen all get
// a sharp picture from the one drawing.
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace rm::ui {

// The one drawing, on a square of 256 units from (0, 0); any device, scaled
// by the painter (a picture, or the scalable icon's vector file).
void PaintAppIcon(QPainter& p);
QImage DrawAppIcon(int size);
// The sizes of the picture icons a desktop's icon theme looks for.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The icon at the sizes desktops ask for.
QIcon AppIcon();

}  // namespace rm::ui
