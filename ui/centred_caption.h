// A centred line of plain text in the display face and a colour of its own:
// the title screen and the about box are built of them.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace rm::ui {

QLabel* CentredCaption(const QString& text, qreal pointSize, const QColor& colour);

}  // namespace rm::ui
