// Small pieces the practice and player windows share: grade letters in their
// colours, coloured text and plain-colour backgrounds.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <string>

#include "core/team_queries.h"

namespace rm::ui {

inline QString Qs(const std::string& s) { return QString::fromStdString(s); }
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

inline void SetForeground(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

inline void SetBackground(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A grade letter in its colour.
inline void ShowGrade(QLabel* label, const std::string& grade) {
    label->setText(Qs(grade));
    SetForeground(label, ToQColor(GradeColor(grade)));
}

}  // namespace rm::ui
