#include "ui/text_width.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace rm::ui {

namespace {

constexpr int kUnbounded = 1 << 20;

// What a label keeps beside its text: the frame, its margins and, for a
// framed label's default indent, half an x on the side it is aligned to.
int LabelBesides(const QLabel* l) {
    int besides = l->width() - l->contentsRect().width() + 2 * l->margin();
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (l->alignment() & Qt::AlignLeft) besides += indent;
        if (l->alignment() & Qt::AlignRight) besides += indent;
    }
    return besides;
}

// What a button's style keeps beside its widest text: as much as the style
// pads a text the button's own size hint is made for, which is more than
// the least room it draws a text in.
int ButtonBesides(const QAbstractButton* b, int widest) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = QStringLiteral("x");  // any text: the style pads a button with a text
    QStyle::ContentsType type = QStyle::CT_PushButton;
    if (qobject_cast<const QCheckBox*>(b)) type = QStyle::CT_CheckBox;
    else if (qobject_cast<const QRadioButton*>(b)) type = QStyle::CT_RadioButton;
    const QSize text(widest, b->fontMetrics().height());
    return b->style()->sizeFromContents(type, &opt, text, b).width() - widest;
}

}  // namespace

int WidestText(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), 0, t).width());
    return widest;
}

int WidthFor(int drawn, const QFontMetrics& metrics, const QStringList& texts, int besides) {
    return std::max(drawn, WidestText(metrics, texts) + besides);
}

int WidthFor(int drawn, const QWidget* control, const QStringList& texts) {
    const QFontMetrics metrics = control->fontMetrics();
    int besides = 0;
    if (const auto* label = qobject_cast<const QLabel*>(control)) besides = LabelBesides(label);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        besides = ButtonBesides(button, WidestText(metrics, texts));
    return WidthFor(drawn, metrics, texts, besides);
}

}  // namespace rm::ui
