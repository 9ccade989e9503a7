// Whether every text of a window fits its control: measured with the font the
// control really uses (QFontMetrics) against the room the style leaves it,
// word-wrapped texts wrapped at that width. A text may also not run under a
// control stacked above it, past its parent's edge, or leave one or two
// characters alone on a wrapped line; its ink must stay inside the control
// on every side, whichever way it is aligned; and two texts side by side
// must keep a gap that reads as one. Table headings and cells are measured
// against their sections, and the words a widget paints itself against the
// places it gives them (ui/painted_texts.h). Pictures without words (the
// toolbar, the clock, the map, the court) are not measured here.
#pragma once

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QTableView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

#include "ui/painted_texts.h"

namespace rm::test {

namespace fit {

constexpr int kUnbounded = 1 << 20;

inline QString Describe(const QWidget* w) {
    const QWidget* top = w->window();
    QString where = QString::fromLatin1(top->metaObject()->className());
    if (!top->windowTitle().isEmpty()) where += QStringLiteral(" 「%1」").arg(top->windowTitle());
    return where + QStringLiteral(" %1 at %2,%3 %4x%5")
                       .arg(QString::fromLatin1(w->metaObject()->className()))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height());
}

inline QString Size(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The room a text takes as drawn: as wide as its advance, as tall as its
// lines from the ink of the first to the ink of the last (the space a face
// keeps above and below its letters may be cut without hiding anything),
// wrapped at `wrapWidth` when given. Also where that ink lies in the text's
// line box, from its top.
struct Need {
    QSize box;   // the lines' box, as laid out
    int inkTop;  // the ink's top and bottom within the box
    int inkBottom;
    // For a single line, where its ink begins and ends from the box's left:
    // a letter may reach past its advance on either side.
    int inkLeft = 0;
    int inkRight = 0;
    bool oneLine = false;
};
inline Need TextNeed(const QFontMetrics& fm, const QString& text, int flags, int wrapWidth = 0) {
    const int width = wrapWidth > 0 ? wrapWidth : kUnbounded;
    const QSize box = fm.boundingRect(QRect(0, 0, width, kUnbounded), flags, text).size();
    QString letters = text;
    letters.remove(QLatin1Char('&')).remove(QLatin1Char('\n'));
    const QRect ink = fm.tightBoundingRect(letters);  // y from the baseline
    const int lines = std::max(1, box.height() / fm.lineSpacing());
    const int top = fm.ascent() + ink.top();
    const int bottom = (lines - 1) * fm.lineSpacing() + fm.ascent() + ink.bottom() + 1;
    Need need{box, top, std::max(top, bottom)};
    if (lines == 1 && !text.contains(QLatin1Char('\n'))) {
        need.oneLine = true;
        need.inkLeft = std::min(0, ink.left());
        need.inkRight = std::max(box.width(), ink.right() + 1);
    }
    return need;
}

// The lines a wrapped paragraph breaks into at that width, as QLabel breaks them.
inline QStringList WrappedLines(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Where in `room` a text of `size` is drawn with that alignment.
inline QRect Placed(QSize size, const QRect& room, Qt::Alignment align) {
    return QStyle::alignedRect(Qt::LeftToRight, align, size, room);
}

class Checker {
public:
    QStringList misfits;

    void Walk(const QWidget* w) {
        if (!w->isVisible()) return;
        Check(w);
        for (const QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow()) Walk(static_cast<const QWidget*>(o));
    }

private:
    void Report(const QWidget* w, const QString& text, const QString& why) {
        misfits << QStringLiteral("%1: 「%2」 %3").arg(Describe(w), text, why);
    }

    // The text is drawn in `room` with that alignment: its advance must not
    // be wider than the room, nor its ink reach out of `clip` (both in w's
    // coordinates). Returns where it is drawn.
    QRect Fits(const QWidget* w, const QString& text, const Need& need, const QRect& room, Qt::Alignment align,
               const QRect& clip) {
        const QRect box = Placed(need.box, room, align);
        const int inkTop = box.top() + need.inkTop, inkBottom = box.top() + need.inkBottom;
        const int inkLeft = box.left() + (need.oneLine ? need.inkLeft : 0);
        const int inkRight = box.left() + (need.oneLine ? need.inkRight : box.width());
        const QRect ink(inkLeft, inkTop, inkRight - inkLeft, inkBottom - inkTop);
        if (need.box.width() > room.width() || inkTop < clip.top() || inkBottom > clip.bottom() + 1)
            Report(w, text, QStringLiteral("needs %1 (ink %2 to %3), has %4 (%5 to %6)")
                                .arg(Size(need.box))
                                .arg(inkTop)
                                .arg(inkBottom)
                                .arg(Size(room.size()))
                                .arg(clip.top())
                                .arg(clip.bottom() + 1));
        // A pixel of a letter's edge past the control is only its smoothing.
        else if (inkLeft < clip.left() - 1 || inkRight > clip.right() + 2)
            Report(w, text, QStringLiteral("its ink runs from %1 to %2, out of %3 to %4")
                                .arg(inkLeft)
                                .arg(inkRight)
                                .arg(clip.left())
                                .arg(clip.right() + 1));
        return ink.intersected(w->rect());
    }

    // What a control hides of what lies under it, in its parent's
    // coordinates: a label that fills no background and has no frame only
    // its text, a frame that fills nothing only its edge, anything else its
    // whole rectangle.
    static QRegion Covers(const QWidget* w) {
        const auto* frame = qobject_cast<const QFrame*>(w);
        if (!frame || w->autoFillBackground()) return w->geometry();
        const auto* label = qobject_cast<const QLabel*>(w);
        if (label && !label->pixmap().isNull()) return w->geometry();
        QRegion covered = QRegion(w->geometry()) - QRegion(frame->contentsRect().translated(w->pos()));
        if (label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            const Need need = TextNeed(label->fontMetrics(), label->text(), flags, label->wordWrap() ? room.width() : 0);
            const QRect box = Placed(need.box, room, label->alignment());
            covered += QRect(box.left(), box.top() + need.inkTop, box.width(), need.inkBottom - need.inkTop)
                           .translated(label->pos());
        } else if (!label && qstrcmp(w->metaObject()->className(), "QFrame") != 0) {
            return w->geometry();  // a frame of some kind that paints inside itself
        }
        return covered;
    }

    // Whether the part of a one-line text under `cover` (in the text's
    // coordinates) is only spaces: a mark set into a gap hides nothing.
    static bool OnlySpacesUnder(const QFontMetrics& fm, const QString& text, const QRect& drawn, const QRect& cover) {
        if (text.contains(QLatin1Char('\n'))) return false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int left = drawn.left() + fm.horizontalAdvance(text.left(i));
            const int right = drawn.left() + fm.horizontalAdvance(text.left(i + 1));
            if (right > cover.left() && left <= cover.right() && !text[i].isSpace()) return false;
        }
        return true;
    }

    // The drawn text must not run past the parent's edge nor under a control
    // stacked above its own.
    void Uncovered(const QWidget* w, const QString& text, const QRect& drawn) {
        const QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow() || drawn.isEmpty()) return;
        const QRect inParent = drawn.translated(w->pos());
        const auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        const bool scrolls = scroll && scroll->viewport() == parent;
        if (!scrolls && !parent->rect().contains(inParent))
            Report(w, text, QStringLiteral("runs past its parent's edge (%1)").arg(Size(parent->size())));
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const QObject* o = siblings[i];
            if (!o->isWidgetType()) continue;
            const auto* above = static_cast<const QWidget*>(o);
            if (above->isWindow() || !above->isVisible()) continue;
            const QRegion hidden = Covers(above).intersected(inParent);
            if (hidden.isEmpty()) continue;
            if (OnlySpacesUnder(w->fontMetrics(), text, drawn, hidden.boundingRect().translated(-w->pos()))) continue;
            Report(w, text, QStringLiteral("runs under %1").arg(Describe(above)));
        }
    }

    // Headings side by side over columns (centred labels of one row, neither
    // a cell of its own with a ground or a frame) that nearly touch read as one: between their ink lies at least half the
    // smaller type's size.
    struct Inked {
        const QWidget* w;
        QString text;
        QRect ink;  // in the parent's coordinates
    };
    std::vector<Inked> inked_;

    void SideBySide(const QLabel* l, const QString& text, const QRect& drawn) {
        const QWidget* parent = l->parentWidget();
        if (!parent || !(l->alignment() & Qt::AlignHCenter) || l->autoFillBackground() || l->frameWidth() > 0) return;
        const QRect ink = drawn.translated(l->pos());
        for (const Inked& other : inked_) {
            if (other.w->parentWidget() != parent || other.w->y() != l->y() || other.w->height() != l->height())
                continue;
            const QRect& a = other.ink.left() <= ink.left() ? other.ink : ink;
            const QRect& b = other.ink.left() <= ink.left() ? ink : other.ink;
            const int gap = b.left() - (a.right() + 1);
            const double wanted = std::min(QFontInfo(l->font()).pixelSize(), QFontInfo(other.w->font()).pixelSize()) / 2.0;
            if (gap >= 0 && gap < wanted)
                Report(l, text, QStringLiteral("crowds 「%1」: %2 px apart, wants %3").arg(other.text).arg(gap).arg(wanted, 0, 'f', 1));
        }
        inked_.push_back({l, text, ink});
    }

    // Headings of a table, each against its section less the style's margins.
    void CheckHeader(const QHeaderView* h) {
        if (!h->model()) return;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i)) continue;
            const QString text = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const int at = h->sectionViewportPosition(i), size = h->sectionSize(i);
            const QRect section = h->orientation() == Qt::Horizontal ? QRect(at, 0, size, h->height())
                                                                     : QRect(0, at, h->width(), size);
            const QRect room = section.adjusted(margin, 0, -margin, 0);
            Fits(h, text, TextNeed(h->fontMetrics(), text, 0), room, h->defaultAlignment(), section);
        }
    }

    // The cells of a table, every row against its column, scrolled to or not.
    void CheckCells(const QTableView* t) {
        const QAbstractItemModel* m = t->model();
        if (!m) return;
        const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (t->isColumnHidden(c)) continue;
            const QRect cell(0, 0, t->columnWidth(c), t->verticalHeader()->defaultSectionSize());
            for (int r = 0; r < m->rowCount(); ++r) {
                const QModelIndex i = m->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                const QVariant font = i.data(Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : t->font());
                const QVariant align = i.data(Qt::TextAlignmentRole);
                const Qt::Alignment a = align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
                const QRect room = cell.adjusted(margin, 0, -margin, 0);
                Fits(t, QStringLiteral("%1 (row %2)").arg(text).arg(r + 1), TextNeed(fm, text, 0), room, a, cell);
            }
        }
    }

    // The words a widget paints: each in its place and inside the widget,
    // and none over another.
    void CheckPainted(const QWidget* w, const ui::PaintsTexts& painter) {
        std::vector<std::pair<QString, QRect>> drawn;
        for (const ui::PaintedText& t : painter.PaintedTexts()) {
            const QFontMetrics fm(t.font);
            const Need need = TextNeed(fm, t.text, t.flags);
            const QRect box = t.box.toRect();
            QRect ink;
            if (t.upwards) {
                // Laid along the box's height, its lines across its width.
                const int lineInk = need.inkBottom - need.inkTop;
                if (need.box.width() > box.height() || lineInk > box.width() || !w->rect().contains(box))
                    Report(w, t.text, QStringLiteral("needs %1 up and %2 across, has %3 up and %4 across")
                                          .arg(need.box.width())
                                          .arg(lineInk)
                                          .arg(box.height())
                                          .arg(box.width()));
                ink = box;
            } else {
                ink = Fits(w, t.text, need, box, Qt::Alignment(t.flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)), w->rect());
            }
            for (const auto& [other, otherInk] : drawn)
                if (otherInk.intersects(ink)) Report(w, t.text, QStringLiteral("is painted over 「%1」").arg(other));
            drawn.emplace_back(t.text, ink);
        }
    }

    void Check(const QWidget* w) {
        if (const auto* painter = dynamic_cast<const ui::PaintsTexts*>(w)) CheckPainted(w, *painter);
        if (const auto* header = qobject_cast<const QHeaderView*>(w)) CheckHeader(header);
        else if (const auto* table = qobject_cast<const QTableView*>(w)) CheckCells(table);
        else if (const auto* label = qobject_cast<const QLabel*>(w)) CheckLabel(label);
        else if (const auto* box = qobject_cast<const QGroupBox*>(w)) CheckGroupBox(box);
        else if (const auto* combo = qobject_cast<const QComboBox*>(w)) CheckCombo(combo);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) CheckButton(button);
        else if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w)) CheckCaption(sub);
    }

    void CheckLabel(const QLabel* l) {
        const QString text = l->text();
        if (text.isEmpty() || !l->pixmap().isNull()) return;
        const QFontMetrics fm = l->fontMetrics();
        const QRect clip = l->contentsRect();
        QRect room = clip.adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const Qt::Alignment align = l->alignment();
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight) room.setRight(room.right() - indent);
            if (align & Qt::AlignTop) room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
        }
        const int flags = l->wordWrap() ? Qt::TextWordWrap : 0;
        const Need need = TextNeed(fm, text, flags, l->wordWrap() ? room.width() : 0);
        const QRect drawn = Fits(l, text, need, room, align, clip);
        Uncovered(l, text, drawn);
        if (need.oneLine && !drawn.isEmpty()) SideBySide(l, text, drawn);
        if (!l->wordWrap()) return;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            const QStringList lines = WrappedLines(paragraph, l->font(), room.width());
            if (lines.size() < 2) continue;
            for (const QString& line : lines)
                if (line.size() <= 2)
                    Report(l, text, QStringLiteral("leaves 「%1」 alone on a line at width %2").arg(line).arg(room.width()));
        }
    }

    void CheckButton(const QAbstractButton* b) {
        const QString text = b->text();
        if (text.isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = text;
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        Qt::Alignment align = Qt::AlignCenter;
        if (qobject_cast<const QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
        if (contents != QStyle::SE_PushButtonContents) align = Qt::AlignLeft | Qt::AlignVCenter;
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        const Need need = TextNeed(b->fontMetrics(), text, Qt::TextShowMnemonic);
        Uncovered(b, text, Fits(b, text, need, room, align, b->rect()));
    }

    void CheckCombo(const QComboBox* c) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            Fits(c, text, TextNeed(c->fontMetrics(), text, 0), room, Qt::AlignLeft | Qt::AlignVCenter, c->rect());
        }
    }

    void CheckGroupBox(const QGroupBox* box) {
        const QString title = box->title();
        if (title.isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = title;
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.textAlignment = box->alignment();
        QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const Need need = TextNeed(box->fontMetrics(), title, 0);
        label = QRect(label.left(), label.top() + need.inkTop, label.width(), need.inkBottom - need.inkTop);
        if (!box->rect().contains(label)) Report(box, title, QStringLiteral("runs past the frame's edge"));
        for (const QObject* o : box->children())
            if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisible() &&
                static_cast<const QWidget*>(o)->geometry().intersects(label))
                Report(box, title, QStringLiteral("runs under %1").arg(Describe(static_cast<const QWidget*>(o))));
    }

    // A status window's caption in its title bar, between the icon and the
    // close box (the style shortens a caption that does not fit).
    void CheckCaption(const QMdiSubWindow* sub) {
        const QString title = sub->windowTitle();
        if (title.isEmpty()) return;
        QStyleOptionTitleBar opt;
        opt.initFrom(sub);
        opt.text = title;
        opt.icon = sub->windowIcon();
        opt.titleBarFlags = sub->windowFlags();
        opt.titleBarState = sub->windowState() | Qt::WindowActive;
        opt.subControls = QStyle::SC_All;
        const QStyle* style = sub->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        opt.rect = QRect(border, border, sub->width() - 2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
        const QRect room = style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub);
        const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
        Fits(sub, title, TextNeed(fm, title, 0), room, Qt::AlignCenter, opt.rect);
    }
};

}  // namespace fit

// Every text of the window and the controls within it that does not fit, one
// line each: where, the text and why.
inline QStringList TextsThatDoNotFit(const QWidget* window) {
    fit::Checker checker;
    checker.Walk(window);
    return checker.misfits;
}

}  // namespace rm::test
