// What a screen reader hears of the widgets the game paints itself: the map,
// the court, the radar charts, the clock, the toolbar strip. Such a widget
// says what it shows by deriving from `Spoken` (besides QWidget); the
// accessible interface the game installs with Qt reads it from there, with a
// child for each part the widget names (a plot, a toolbar face, the clock).
#pragma once

#include <vector>

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace rm::ui {

// One part of a painted widget, in the widget's own pixels.
struct SpokenPart {
    QRect place;
    QString name;
    QString description;
    QAccessible::Role role = QAccessible::StaticText;
    bool disabled = false;
};

class Spoken {
public:
    // Installs the game's accessible interfaces with Qt, once.
    Spoken();
    virtual ~Spoken() = default;

    // Empty keeps what Qt would say (the accessible name, the caption).
    virtual QString SpokenName() const { return {}; }
    virtual QString SpokenDescription() const { return {}; }
    // NoRole keeps the widget's own role.
    virtual QAccessible::Role SpokenRole() const { return QAccessible::NoRole; }
    virtual std::vector<SpokenPart> SpokenParts() const { return {}; }
};

// Tells a screen reader that what the widget says has changed (the name and
// description of the widget and of its parts).
void SpokenChanged(QWidget* w);

// Names a control that has no text of its own to be read, or whose text
// alone says nothing ("B", "3", "←").
void NameFor(QWidget* w, const QString& name, const QString& description = {});

// An alert: announced as the window opens (messages and questions).
void AnnounceAlert(QWidget* w);

}  // namespace rm::ui
