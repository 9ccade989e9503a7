/*
 * These helpers fit labels in the player windows. FitHeight grows a label vertically about its
 * centre. Fit shrinks a label's font, and can cut a name to an initial, outside Japanese.
 * MarkNameCell colours a name cell and keeps one regular bar per cell. MakeBlock makes filled
 * rectangles that let clicks through.
 */
#include "players/windows/player_widgets.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QVariant>

#include "core/palette.h"
#include "ui/fonts.h"
#include "ui/language.h"

namespace rm::ui {

void FitHeight(QLabel* label) {
    const int need = label->fontMetrics().height();
    const QRect g = label->geometry();
    if (g.height() >= need) return;
    // The label grows equally up and down. For example, a height of 16 with a font needing 20
    // moves the label up 2 and makes it 20 tall, and an odd shortfall of 5 moves it up 2.
    label->setGeometry(g.x(), g.y() - (need - g.height()) / 2, g.width(), need);
}

QLabel* PlacedLabel(QWidget* parent, const QString& text, const QRect& place, qreal pointSize, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(DisplayFaceFont(pointSize, bold));
    FitHeight(l);
    return l;
}

namespace {

void Fit(QLabel* label, const QString& text, int inkRight, int inkBottom, bool initial) {
    // The face the label was given, before any fitting made it smaller.
    static constexpr const char* kBaseFont = "rm_base_font";
    // The first call stores the label's font in a property, so every later fit starts again from
    // that face rather than from an already shrunk one.
    if (!label->property(kBaseFont).isValid()) label->setProperty(kBaseFont, label->font());
    const QFont base = label->property(kBaseFont).value<QFont>();
    QFont font = base;
    QString shown = text;
    if (ScreenLanguage() != Language::kJapanese) {
        // The room is the contents inset by the margin on the left, top and right, but not at the
        // bottom.
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), 0);
        // QRect's right edge is inclusive, so an inkRight of 100 limits the letters to x 99.
        if (inkRight >= 0) room.setRight(std::min(room.right(), inkRight - 1));
        auto fits = [&](const QFont& f, const QString& t) {
            const QFontMetrics fm(f);
            if (fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, t).width() > room.width()) return false;
            // The baseline lies at the room's top plus the ascent. Adding the glyphs' tight bottom
            // gives the lowest ink row, which must not pass inkBottom.
            return inkBottom < 0 || room.top() + fm.ascent() + fm.tightBoundingRect(t).bottom() + 1 <= inkBottom;
        };
        auto shrink = [&](const QString& t) {
            font = ShrunkUntil(base, 6.5, [&](const QFont& f) { return fits(f, t); });
            // The fit is checked again because the font ShrunkUntil returns may still not fit.
            return fits(font, t);
        };
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        // For "Taro Kobayashi" the space is at 4, so the name becomes "T. Kobayashi". Requiring
        // space > 1 leaves a one-letter given name uncut.
        if (!shrink(text) && initial && space > 1) {
            shown = text.left(1) + QStringLiteral(".") + text.mid(space);
            shrink(shown);
        }
    }
    // In Japanese the base face comes back, undoing any earlier shrink, and the text is shown
    // unchanged.
    label->setFont(font);
    label->setText(shown);
}

}  // namespace

void ShowFitted(QLabel* label, const QString& text, int inkRight, int inkBottom) {
    Fit(label, text, inkRight, inkBottom, false);
}

void ShowName(QLabel* label, const QString& name, int inkRight, int inkBottom) {
    Fit(label, name, inkRight, inkBottom, true);
}

void MarkNameCell(QLabel* cell, bool regular) {
    SetBackground(cell, ToQColor(regular ? palette::kRegularCell : palette::kBenchCell));
    // A bar down the left edge, beside the centred name.
    auto* bar = cell->findChild<QFrame*>(QStringLiteral("regularBar"), Qt::FindDirectChildrenOnly);
    // The bar is made only when first needed and is found again by its object name, so each cell
    // keeps at most one bar.
    if (!bar && regular) {
        bar = MakeBlock(cell, ToQColor(palette::kRegularMark));
        bar->setObjectName(QStringLiteral("regularBar"));
        bar->setAccessibleName(Shown(RM_TEXT("players", "レギュラー")));
    }
    if (bar) {
        bar->setGeometry(0, 0, kRegularBarWidth, cell->height());
        bar->setVisible(regular);
    }
    // The foreground is touched only for a regular cell or for one that had a foreground set
    // before. A former regular gets the application's text colour back, and other cells keep their
    // palette.
    if (regular || cell->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        SetForeground(cell, regular ? ToQColor(palette::kRegularMark) : QApplication::palette(cell).color(QPalette::WindowText));
    cell->setAccessibleDescription(regular ? Shown(RM_TEXT("players", "レギュラー")) : QString());
}

QFrame* MakeBlock(QWidget* parent, const QColor& c) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetBackground(f, c);
    return f;
}

}  // namespace rm::ui
