/*
 * Helpers the land windows share: colouring buttons, placing labels in the display face, a
 * condition bar made of two stacked labels, and a click area that signals on a left-button release
 * inside it.
 */
#include "grounds/windows/land_widgets.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include "core/palette.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui::land {

namespace {
const QColor kBarBack = ToQColor(palette::kConditionField);
}  // namespace

void SetButtonColour(QAbstractButton* b, const QColor& c) {
    // The colour goes into the sheet by name, with a fixed grey border. Disabled text turns grey,
    // and a checked or pressed button gets an inset border.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #606060; padding: 2px; }"
                                    "QPushButton:disabled { color: #808080; }"
                                    "QPushButton:checked, QPushButton:pressed { border: 2px inset #404040; }")
                         .arg(c.name()));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
}

QLabel* LandLabel(QWidget* parent, const QString& text, const QRect& place, qreal pointSize, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(DisplayFaceFont(pointSize, bold));
    return l;
}

void ConditionBarLabels::Make(QWidget* parent, const QRect& place) {
    back = new QLabel(parent);
    back->setGeometry(place);
    SetBackground(back, kBarBack);
    bar = new QLabel(parent);
    bar->setGeometry(place);
}

void ConditionBarLabels::Show(const ConditionBar& c) {
    const QRect full = back->geometry();
    // The bar's length is the back's width times the fraction, rounded: a 176-pixel back at 0.5
    // gives 88. The bar starts at the back's left edge, and a length of 0 hides it.
    const int length = qRound(full.width() * c.fraction);
    bar->setGeometry(full.x(), full.y(), length, full.height());
    bar->setVisible(length > 0);
    SetBackground(bar, ToQColor(c.colour));
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left-button release inside the area counts, so a press dragged out before release is
    // not a click; the event still goes on to QWidget.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(e);
}

}  // namespace rm::ui::land
