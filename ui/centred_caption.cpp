/*
 * Builds a new, parentless label: centred plain text in the display face at the given point size,
 * coloured through its palette's window-text role.
 */
#include "ui/centred_caption.h"

#include <QPalette>

#include "ui/fonts.h"

namespace rm::ui {

QLabel* CentredCaption(const QString& text, qreal pointSize, const QColor& colour) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(DisplayFont(pointSize));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

}  // namespace rm::ui
