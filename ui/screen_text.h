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

inline QString ScreenText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

inline QColor ScreenColour(Rgb c) { return QColor(c.r, c.g, c.b); }

inline void SetTextColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace rm::ui
