// Texts and colours from the rules as labels show them: in the screen's
// language, and with line feeds where the rules break lines with CR LF.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <QString>
#include <string>

#include "core/rgb.h"
#include "core/text.h"
#include "ui/language.h"

namespace rm::ui {

inline QString ScreenText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
inline QString ScreenText(const std::string& text) { return ScreenText(QString::fromStdString(text)); }
// A text of the rules in the screen's language, as a label shows it.
inline QString ScreenText(const Text& text) { return ScreenText(Shown(text)); }

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

inline void SetForeground(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace rm::ui
