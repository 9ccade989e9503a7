// The program's icon: a court seen from above with a ball in flight, drawn at
// any size so the launcher, the window list and a high-density screen all get
// a sharp picture from the one drawing.
#pragma once

#include <QIcon>
#include <QImage>

namespace rm::ui {

QImage DrawAppIcon(int size);
// The icon at the sizes desktops ask for.
QIcon AppIcon();

}  // namespace rm::ui
