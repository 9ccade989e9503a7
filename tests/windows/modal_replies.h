// Answers the modal windows of a window test as they appear: each new modal
// window gets the next scripted reply and is recorded as it was seen.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "ui/message_windows.h"

namespace rm::test {

using Reply = std::function<void(QWidget*)>;

inline Reply Click(const QString& caption) {
    return [caption](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == caption) return b->click();
        QFAIL(qPrintable(QStringLiteral("no button ") + caption));
    };
}
inline Reply Key(Qt::Key key) {
    return [key](QWidget* w) { QTest::keyClick(w, key); };
}
// Leaves the window to whatever closes it.
inline Reply Leave() {
    return [](QWidget*) {};
}

struct SeenWindow {
    QString caption, text;
    QFont font;
    QColor colour;
    QSize size;
};

class ModalReplies {
public:
    explicit ModalReplies(std::deque<Reply> replies = {}) : replies_(std::move(replies)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    void Add(Reply r) { replies_.push_back(std::move(r)); }

    QList<SeenWindow> seen;

private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == last_ || !w->isVisible()) return;
        last_ = w;
        SeenWindow s{w->windowTitle(), {}, {}, {}, w->size()};
        if (auto* m = dynamic_cast<ui::MessageLook*>(w)) {
            s.text = m->Text();
            s.font = m->Comment->font();
            s.colour = m->Comment->palette().color(QPalette::WindowText);
        }
        seen.append(s);
        if (replies_.empty()) return;
        Reply r = std::move(replies_.front());
        replies_.pop_front();
        r(w);
    }

    std::deque<Reply> replies_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

}  // namespace rm::test
