// A label that takes clicks: name cells and the transparent click strips.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace rm::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) emit clicked();
        QLabel::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) emit doubleClicked();
        QLabel::mouseDoubleClickEvent(e);
    }
};

}  // namespace rm::ui
