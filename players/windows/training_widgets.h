// Small shared pieces of the practice windows: the face, grade colours and
// plain-colour backgrounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <string>

#include "core/team_queries.h"

namespace rm::ui {

// The game's display face when the system has it, otherwise a Japanese system face.
inline QFont TrainingFont(qreal pointSize, bool bold = false) {
    static const QString family = [] {
        const QString display = QString::fromUtf8("HGP創英角ﾎﾟｯﾌﾟ体");
        return QFontDatabase::families().contains(display) ? display : QStringLiteral("Noto Sans CJK JP");
    }();
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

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
