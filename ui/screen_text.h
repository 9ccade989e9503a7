// Texts and colours from the rules as labels show them: the rules break lines
// with CR LF, a label with a bare line feed.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <QString>
#include <string>

#include "core/rgb.h"

namespace rm::ui {

inline QString ScreenText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
inline QString ScreenText(const std::string& text) { return ScreenText(QString::fromStdString(text)); }

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

inline void SetForeground(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace rm::ui
