#include "players/windows/player_widgets.h"

#include "ui/fonts.h"

namespace rm::ui {

void FitHeight(QLabel* label) {
    const int need = label->fontMetrics().height();
    const QRect g = label->geometry();
    if (g.height() >= need) return;
    label->setGeometry(g.x(), g.y() - (need - g.height()) / 2, g.width(), need);
}

QLabel* PlacedLabel(QWidget* parent, const QString& text, const QRect& place, qreal pointSize, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(DisplayFaceFont(pointSize, bold));
    FitHeight(l);
    return l;
}

QFrame* MakeBlock(QWidget* parent, const QColor& c) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetBackground(f, c);
    return f;
}

}  // namespace rm::ui
