// Line breaks for texts shown in narrow labels. Japanese wraps between any
// two letters, so a label left to wrap by itself may leave the last one or
// two ("ん。") alone on a line, or split a sentence just before its end.
#pragma once

#include <QFont>
#include <QString>

namespace rm::ui {

// The text with line breaks where each paragraph that is wider than `width`
// pixels in `font` should break: after its sentences and clauses (。、！？
// and ideographic spaces) when each of those fits a line, and otherwise
// into lines of nearly equal length. Paragraphs that fit stay whole.
QString BreakForWidth(const QString& text, const QFont& font, int width);

}  // namespace rm::ui
