#include "ui/grade_widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <cmath>

#include "ui/accessibility.h"
#include "ui/language.h"

namespace rm::ui {

namespace {

// Relative luminance (sRGB) above which a letter needs a dark ground.
constexpr double kLightLetter = 0.5;

double Linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Paints the chip behind the text of a label whose letters are light, just
// before the label draws its text.
class LetterChip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label || label->text().isEmpty() ||
            !IsLightLetterColour(label->palette().color(QPalette::WindowText)))
            return false;
        const QFontMetrics fm = label->fontMetrics();
        const QRect at = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                             fm.size(0, label->text()), label->contentsRect());
        // Round the letters themselves, not the line they stand on.
        const QRect ink = fm.tightBoundingRect(label->text()).translated(at.left(), at.top() + fm.ascent());
        QPainter p(label);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kLightLetterChip);
        p.drawRoundedRect(QRectF(ink.adjusted(-3, -2, 3, 2)).intersected(QRectF(label->rect())), 3, 3);
        return false;
    }
};

}  // namespace

bool IsLightLetterColour(QColor c) {
    const double luminance = 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
    return luminance > kLightLetter;
}

void ShowGrade(QLabel* label, const std::string& grade, TextKey what) {
    ShowGrade(label, grade);
    NameFor(label, grade.empty() ? QString() : Shown(Text(RM_TEXT("ui", "%1：%2"), what, Verbatim{grade})));
}

void SetLetterColour(QLabel* label, QColor colour) {
    static QPointer<LetterChip> chip;
    if (!chip) chip = new LetterChip(QCoreApplication::instance());
    SetForeground(label, colour);
    label->installEventFilter(chip);  // a second install keeps one filter
}

}  // namespace rm::ui
