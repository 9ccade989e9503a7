// Pieces the player windows add to the shared ones: filled blocks for bars
// and marks, and labels grown to the height their face needs.
#pragma once

#include <QFrame>
#include <QLabel>

#include "ui/click_label.h"
#include "ui/grade_widgets.h"

namespace rm::ui {

// Grows a label to the line height of its font, keeping its vertical centre,
// so that tall Japanese faces are not cut at the top or bottom.
void FitHeight(QLabel* label);
// A label at its place in the display face, grown as FitHeight does.
QLabel* PlacedLabel(QWidget* parent, const QString& text, const QRect& place, qreal pointSize, bool bold = false);
// A plain filled rectangle (bars and marks) that lets clicks through.
QFrame* MakeBlock(QWidget* parent, const QColor& c);

}  // namespace rm::ui
