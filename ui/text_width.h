// How wide a control is laid out when its texts may run longer in the
// screen's language than in Japanese, which every window was drawn for: as
// drawn, or wider where a text needs it. A Japanese window keeps its widths
// to the pixel, since its texts fit the room it was drawn with.
#pragma once

#include <QFontMetrics>
#include <QStringList>

class QWidget;

namespace rm::ui {

// The advance of the widest of the texts (of a text of several lines, its
// widest line) in a font as a control draws it: measure with the control's
// own metrics (QWidget::fontMetrics, or QFontMetrics(font, control)), which
// know the screen it is drawn on.
int WidestText(const QFontMetrics& metrics, const QStringList& texts);

// `drawn`, the width the window was drawn with, or more where one of the
// texts the control shows in the screen's language needs it: the widest
// text and `besides`, what the control keeps beside its text (its frame,
// margins and indent).
int WidthFor(int drawn, const QFontMetrics& metrics, const QStringList& texts, int besides = 0);

// The same for a control already made, a label or a button: measured in its
// own font, with what the control keeps beside a text (a label's frame,
// margins and indent; the padding a button's style gives its text).
int WidthFor(int drawn, const QWidget* control, const QStringList& texts);

}  // namespace rm::ui
