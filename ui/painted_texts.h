// Words a widget paints itself (a chart's captions, a caption set sideways)
// are no control's text, so nothing would measure them: such a widget lays
// them out once, paints what it laid out, and tells the same layout to
// whoever asks whether its words fit.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

namespace rm::ui {

struct PaintedText {
    QString text;
    QFont font;
    QRectF box;          // in the widget's coordinates
    int flags = 0;       // Qt::Alignment | Qt::TextFlag, as drawText takes them
    bool upwards = false;  // turned a quarter left, read from the bottom up;
                           // `box` is then the turned box as it stands
};

class PaintsTexts {
public:
    virtual ~PaintsTexts() = default;
    virtual std::vector<PaintedText> PaintedTexts() const = 0;
};

}  // namespace rm::ui
