// Small pieces the land windows share: texts and colours from the rules,
// labels placed by pixel, the condition bar and a transparent click area.
#pragma once

#include <string>

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/rgb.h"
#include "grounds/plot_info.h"
#include "ui/grade_widgets.h"
#include "ui/screen_text.h"

class QAbstractButton;

namespace rm::ui::land {

using ui::Qs;
using ui::SetBackground;
using ui::SetForeground;
using ui::ToQColor;

// A button whose face takes the colour (buttons ignore the palette's window
// colour under most styles, so the colour goes into a style sheet).
void SetButtonColour(QAbstractButton* b, const QColor& c);

// A label at a place of its parent, in the display face.
QLabel* LandLabel(QWidget* parent, const QString& text, const QRect& place, qreal pointSize = 10, bool bold = false);

// A condition bar: a grey back and over it the bar, whose length and colour
// follow the plot.
struct ConditionBarLabels {
    QLabel* back = nullptr;  // Suchi[suchi::kBarBack]
    QLabel* bar = nullptr;   // Suchi[suchi::kBar]
    void Make(QWidget* parent, const QRect& place);
    void Show(const ConditionBar& c);
};

// A transparent area over a picture that answers a click.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace rm::ui::land
