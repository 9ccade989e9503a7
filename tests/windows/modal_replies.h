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
// Runs the reply from a timer of its own: a reply that opens a further modal
// window must not run inside the poll, or the poll could not answer that one.
inline Reply Later(Reply r) {
    return [r](QWidget* w) {
        QPointer<QWidget> p = w;
        QTimer::singleShot(0, w, [r, p] {
            if (p) r(p);
        });
    };
}

struct SeenWindow {
    QString caption, text;
    QFont font;
    QColor colour;
    QSize size;
};

// The two introduction messages of a new game, as the player reads them.
inline void CompareIntroduction(const QList<SeenWindow>& seen) {
    QVERIFY(seen.size() >= 2);
    QCOMPARE(seen[0].caption, QStringLiteral("説明１"));
    QCOMPARE(seen[0].text,
         QStringLiteral("あなたはテニスチームの監督です。\r\nチームを強くしてください！\r\n"
                "レベルに応じ毎年収入があります選手や コーチの年俸の支払いやスポンサー・コーチの契約は"));
    QCOMPARE(seen[1].caption, QStringLiteral("説明２"));
    QCOMPARE(seen[1].text,
         QStringLiteral("4月にあります。\r\nまず練習とコーチを決めてください\r\n選手はこまめに休ませましょう\r\n"
                "借金は三月までに返しましょう\r\nそれではゲームスタート！"));
    for (int i = 0; i < 2; ++i) QCOMPARE(seen[i].font.pointSize(), 10);
}

class ModalReplies {
public:
    explicit ModalReplies(std::deque<Reply> replies = {}) : replies_(std::move(replies)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    void Add(Reply r) { replies_.push_back(std::move(r)); }
    // Answers every window that comes after the script has run out.
    void SetFallback(Reply r) { fallback_ = std::move(r); }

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
        if (replies_.empty()) {
            if (fallback_) fallback_(w);
            return;
        }
        Reply r = std::move(replies_.front());
        replies_.pop_front();
        r(w);
    }

    std::deque<Reply> replies_;
    Reply fallback_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

}  // namespace rm::test
