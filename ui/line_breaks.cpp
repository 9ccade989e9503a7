/*
 * Breaks text for narrow labels paragraph by paragraph: a paragraph that fits its width is left
 * whole. A paragraph that is too wide is first split after clause-ending marks, packing whole
 * clauses to a line. If any single clause is too wide, it falls back to a binary search for the
 * narrowest width that Qt's wrapping can use without adding lines. Each resulting line is trimmed
 * before the lines are joined with newlines.
 */
#include "ui/line_breaks.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

namespace rm::ui {

namespace {

// These are the marks the header lists: 。、！？ and the ideographic space.
bool EndsClause(QChar c) {
    return c == QChar(0x3002) || c == QChar(0x3001) || c == QChar(0xFF01) || c == QChar(0xFF1F) || c == QChar(0x3000);
}

// The lines Qt's own wrapping gives at that width.
QStringList Wrapped(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Each createLine takes the text after the previous line, and setLineWidth decides how much of
    // it fits.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Whole clauses to a line, as many as fit; empty when a clause alone is too wide.
QStringList ByClauses(const QString& paragraph, const QFontMetrics& fm, int width) {
    QStringList clauses;
    qsizetype start = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i)
        if (EndsClause(paragraph[i]) || i + 1 == paragraph.size()) {
            clauses << paragraph.mid(start, i + 1 - start);
            start = i + 1;
        }
    QStringList lines;
    for (const QString& clause : clauses) {
        // One clause wider than a line makes the whole clause split fail.
        if (fm.horizontalAdvance(clause.trimmed()) > width) return {};
        // Trimming keeps a trailing ideographic space from counting against the width.
        if (!lines.isEmpty() && fm.horizontalAdvance((lines.last() + clause).trimmed()) <= width) lines.last() += clause;
        else lines << clause;
    }
    return lines;
}

// Lines of nearly equal length: the narrowest width that still needs no
// more lines than `width` does.
QStringList Balanced(const QString& paragraph, const QFont& font, int width) {
    // For example, if 300 pixels wrap into 3 lines, the search looks for the smallest width from 1
    // to 300 that still gives at most 3 lines. This relies on the line count not growing as the
    // width grows.
    const qsizetype count = Wrapped(paragraph, font, width).size();
    int low = 1, high = width;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (Wrapped(paragraph, font, mid).size() <= count) high = mid;
        else low = mid + 1;
    }
    return Wrapped(paragraph, font, high);
}

}  // namespace

QString BreakForWidth(const QString& text, const QFont& font, int width) {
    const QFontMetrics fm(font);
    QStringList out;
    // An empty paragraph has zero width, so it always fits and blank lines are kept.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (fm.horizontalAdvance(paragraph) <= width) {
            out << paragraph;
            continue;
        }
        QStringList lines = ByClauses(paragraph, fm, width);
        if (lines.isEmpty()) lines = Balanced(paragraph, font, width);
        // Trimming removes the spaces and ideographic spaces left at the ends of lines.
        for (QString& line : lines) line = line.trimmed();
        out << lines.join(QLatin1Char('\n'));
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace rm::ui
