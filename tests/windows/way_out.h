// Answers every modal window of a window test as it appears, the way a
// player who only wants out does: はい to a question, Escape to the rest.
// Where the practice settings cannot be left without a coach, 選択 and the
// first coach offered; land just bought, which is left only by building on
// it, 建設; the match window, which is left only by the match's end, its
// quick result. A test adds what it does when a window first comes (measure
// it, read it) and may answer a window itself. A window still there after a
// few answers is shut and named in `stuck`.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/game.h"
#include "grounds/windows/building_choice_window.h"
#include "matches/windows/match_window.h"
#include "players/team_queries.h"
#include "players/windows/coach_window.h"
#include "players/windows/practice_window.h"
#include "ui/message_windows.h"

namespace rm::test {

class WayOut : public QObject {
public:
    explicit WayOut(Game& game) : game_(game) {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, &WayOut::Poll);
        timer_.start();
    }

    // The first time a window comes, before it is answered; it may close the
    // window itself.
    std::function<void(QWidget*)> onFirstSight;
    // Before each answer, with the number of times the window has come
    // before: true when the test has answered it itself. Those answers do not
    // count towards `stuck`.
    std::function<bool(QWidget*, int)> answer;

    QStringList stuck;
    int windowsSeen = 0;

private:
    struct Tried {
        QPointer<QWidget> w;
        int times = 0;     // polls that found it
        int answered = 0;  // answers of our own
    };

    void Poll() {
        if (busy_) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        busy_ = true;
        // Not from inside the poll: acting may open a further modal window,
        // which the poll must then be free to answer.
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] {
            busy_ = false;
            if (p && p->isVisible()) Act(p);
        });
    }

    Tried* Find(const QWidget* w) {
        for (Tried& t : tried_)
            if (t.w == w) return &t;
        return nullptr;
    }

    // What the test does may open and answer further windows, which adds to
    // `tried_`: the window's entry is looked up again after it.
    void Act(QWidget* w) {
        const QPointer<QWidget> alive = w;
        if (!Find(w)) {
            tried_.push_back({w, 0, 0});
            ++windowsSeen;
            if (onFirstSight) onFirstSight(w);
            if (!alive || !w->isVisible()) return;
        }
        const int before = Find(w)->times++;
        if (answer && answer(w, before)) return;
        if (!alive || !w->isVisible() || !Find(w)) return;
        if (++Find(w)->answered > 5) {
            stuck << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w)) d->QDialog::done(QDialog::Rejected);
            else w->hide();
            return;
        }
        if (auto* practice = qobject_cast<ui::PracMenuWin*>(w); practice && HiredCoach(game_.Saves) == 0) {
            hiring_ = practice->Command3->isEnabled();
            if (hiring_) practice->Command3->click();  // 選択
            return;
        }
        if (auto* coaches = qobject_cast<ui::ElectCoach*>(w); coaches && hiring_) {
            hiring_ = false;
            coaches->Command1->click();  // 上記のコーチと契約: asks first
            return;
        }
        if (auto* build = qobject_cast<ui::BoughtTochiWin*>(w); build && !build->Command2->isEnabled()) {
            build->Command1->click();  // 建設
            return;
        }
        if (auto* match = qobject_cast<ui::GameWindows*>(w)) {
            match->Command1->click();  // 結果だけ見る
            return;
        }
        if (auto* question = dynamic_cast<ui::MesQWin*>(w)) question->Yes->click();
        else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }

    Game& game_;
    QTimer timer_;
    bool busy_ = false;
    bool hiring_ = false;
    std::vector<Tried> tried_;
};

}  // namespace rm::test
