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
// Shows a text in the label's own face; in any language but Japanese, which
// every window was laid out for, the face is made smaller in quarter points
// (down to 6.5) until the text is no wider than the label's room and its
// letters end left of `inkRight` and above `inkBottom` (in the label, where
// given): a name's reading runs longer than its kanji.
void ShowFitted(QLabel* label, const QString& text, int inkRight = -1, int inkBottom = -1);
// The same for a label that holds only a name: a reading that does not fit
// even so has its given name cut to an initial ("T. Kobayashi").
void ShowName(QLabel* label, const QString& name, int inkRight = -1, int inkBottom = -1);
// A name cell in the purple of a regular player or the pink of the bench; a
// regular's cell has a bar down its left edge and its name deep purple too, and a screen reader
// hears "regular", so the colour is not all that tells.
void MarkNameCell(QLabel* cell, bool regular);
constexpr int kRegularBarWidth = 4;
// A plain filled rectangle (bars and marks) that lets clicks through.
QFrame* MakeBlock(QWidget* parent, const QColor& c);

}  // namespace rm::ui
