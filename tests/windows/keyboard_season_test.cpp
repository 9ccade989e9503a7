// A first season played with the keyboard alone, from the title to the next
// April: names typed into the new-game window, a coach hired from the list,
// a practice match booked, every week begun with 翌週's key (F2), every
// message, question and yearly window answered by keys, each match day's
// line-up changed by keys (a bench player moved in with ←→), and each match
// left through its quick result reached by Tab. No click and no call of a
// button: keys go to the widget that has the focus. The hours pass as in the
// other walks, tick by tick; a window that comes up is given the focus as a
// window manager gives it (activateWindow), which is no input of the player's.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/calendar.h"
#include "matches/match_codes.h"
#include "matches/windows/entry_window.h"
#include "matches/windows/line_up_window.h"
#include "matches/windows/match_window.h"
#include "matches/windows/pre_match_window.h"
#include "players/team_queries.h"
#include "players/windows/coach_window.h"
#include "players/windows/practice_window.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/click_label.h"
#include "ui/date_window.h"
#include "ui/main_window.h"
#include "ui/message_windows.h"

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 5;
constexpr int kWeeksPerSeason = 48;

// The widget a key goes to: the focus, when it lies in the window.
QWidget* FocusIn(QWidget* window) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == window || window->isAncestorOf(f)) ? f : window;
}

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(FocusIn(window), key, mods);
}

// Tab until `target` has the focus, as a player watching the ring does.
bool TabTo(QWidget* window, QWidget* target) {
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() == target) return true;
        Key(window, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

void GiveFocus(QWidget* window) {
    if (window->isActiveWindow()) return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("window never active");
}

// Answers every modal window by keys as it comes.
class KeyAnswers : public QObject {
public:
    explicit KeyAnswers(Game& g) : game_(g) {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, &KeyAnswers::Poll);
        timer_.start();
    }

    // The test's own answer to a window, given how often it has come before:
    // true when it has answered.
    std::function<bool(QWidget*, int)> answer;
    QStringList stuck;
    QStringList seen;

private:
    void Poll() {
        if (busy_) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        busy_ = true;
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] {
            busy_ = false;
            if (p && p->isVisible()) Act(p);
        });
    }

    void Act(QWidget* w) {
        GiveFocus(w);
        // A window gone leaves a null pointer, which no later window matches.
        auto it = std::find_if(times_.begin(), times_.end(), [w](const auto& t) { return t.first == w; });
        if (it == times_.end()) it = times_.insert(times_.end(), {QPointer<QWidget>(w), 0});
        int& times = it->second;
        if (times == 0) seen << QString::fromLatin1(w->metaObject()->className());
        if (times++ > 8) {
            stuck << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w)) d->QDialog::done(QDialog::Rejected);
            return;
        }
        if (answer && answer(w, times - 1)) return;
        if (auto* practice = qobject_cast<PracMenuWin*>(w); practice && HiredCoach(game_.Saves) == 0) {
            if (TabTo(w, practice->Command3)) Key(w, Qt::Key_Space);  // 選択
            return;
        }
        if (auto* coaches = qobject_cast<ElectCoach*>(w)) {
            // The best coach is the last of the list; Enter is 契約, which asks.
            if (QApplication::focusWidget() != coaches->CoachLists) TabTo(w, coaches->CoachLists);
            Key(w, Qt::Key_End);
            Key(w, Qt::Key_Return);
            return;
        }
        if (auto* match = qobject_cast<GameWindows*>(w)) {
            if (TabTo(w, match->Command1)) Key(w, Qt::Key_Space);  // 結果だけ見る
            return;
        }
        if (dynamic_cast<MessageLook*>(w) || qobject_cast<BeforeGame*>(w) || qobject_cast<RegurarSetWin*>(w)) {
            Key(w, Qt::Key_Return);  // 閉じる, はい, the pre-match screen, 決定
            return;
        }
        if (qobject_cast<PracMenuWin*>(w)) {
            Key(w, Qt::Key_Return);  // OK
            return;
        }
        Key(w, Qt::Key_Escape);
    }

    Game& game_;
    QTimer timer_;
    bool busy_ = false;
    std::vector<std::pair<QPointer<QWidget>, int>> times_;
};

}  // namespace

class KeyboardSeasonTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Shell> shell_;
    int lineUpChanges_ = 0;
    int officialLineUpChanges_ = 0;
    int matchesPlayed_ = 0;

    SaveData& S() { return shell_->game().Saves; }
    MainGameWIn* Frame() { return shell_->FrameWindow(); }

    // On a line-up: the first arrow picks the bench's first player, Tab
    // reaches the first position's ←→ and Space moves him in; Enter is 決定.
    bool ChangeLineUp(QWidget* w) {
        auto* lineUp = qobject_cast<RegurarSetWin*>(w);
        if (!lineUp) return false;
        const QString before = lineUp->RNameSection[1]->text();
        const QString bench = lineUp->NameSection[0]->text();
        Key(w, Qt::Key_Down);
        if (!bench.isEmpty() && TabTo(w, lineUp->ChangeKey[1]) && lineUp->ChangeKey[1]->isEnabled()) {
            Key(w, Qt::Key_Space);
            if (lineUp->RNameSection[1]->text() == bench && bench != before) {
                ++lineUpChanges_;
                if (TodaysMatchCode(S()) >= 10) ++officialLineUpChanges_;
            }
        }
        Key(w, Qt::Key_Return);
        return true;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        shell_ = std::make_unique<Shell>(fs::path(dir_.path().toStdString()) / "Data", 60000, kSeed);
    }
    void cleanupTestCase() { shell_.reset(); }

    // The title's first slot by Enter, the names typed, はじめる！ by Enter;
    // the introduction read, the practice window's 選択 reached by Tab, the
    // last coach of the list hired.
    void newGameByKeys() {
        shell_->ShowTitle();
        BeginForm* title = shell_->TitleWindow();
        QVERIFY(title);
        GiveFocus(title);
        QVERIFY(TabTo(title, title->SaveData[0]));
        Key(title, Qt::Key_Return);
        NewGameWin* win = shell_->NewGameWindow();
        QVERIFY(win && win->isVisible());
        GiveFocus(win);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win->NameText[0]));
        QTest::keyClicks(FocusIn(win), QStringLiteral("Aoba"));
        Key(win, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win->NameText[1]));
        QTest::keyClicks(FocusIn(win), QStringLiteral("Sato"));

        KeyAnswers answers(shell_->game());
        Key(win, Qt::Key_Return);  // はじめる！
        QTRY_VERIFY(Frame() && !shell_->TitleWindow());
        QVERIFY2(answers.stuck.isEmpty(), qPrintable(answers.stuck.join(", ")));
        QCOMPARE(S().TeamName, std::string("Aoba"));
        QCOMPARE(S().YourName, std::string("Sato"));
        QVERIFY(answers.seen.contains(QStringLiteral("rm::ui::ElectCoach")));
        // The last cell of the list: the pool's best.
        QVERIFY(HiredCoach(S()) != 0);
    }

    // 試合 by F4: 申込み reached by Tab and pressed by Space books next
    // week's practice match; Escape leaves.
    void practiceMatchBookedByKeys() {
        GiveFocus(Frame());
        KeyAnswers answers(shell_->game());
        bool booked = false;
        answers.answer = [&](QWidget* w, int times) {
            auto* entry = qobject_cast<GameSetWin*>(w);
            if (!entry || times > 0) return false;
            booked = TabTo(w, entry->Command1) && entry->Command1->isEnabled();
            if (booked) Key(w, Qt::Key_Space);
            return true;
        };
        Key(Frame(), Qt::Key_F4);
        QVERIFY(booked);
        QVERIFY2(answers.stuck.isEmpty(), qPrintable(answers.stuck.join(", ")));
        QVERIFY(S().DiaryCell(CurrentDate(S()) + 1).Kind != 0);
    }

    // Week after week by F2 through the season and its end into April: the
    // practice match and the autumn tournament's matches among them, each
    // line-up changed by keys.
    void aSeasonByKeys() {
        const int lastWeek = kFirstWeek + kWeeksPerSeason;
        KeyAnswers answers(shell_->game());
        answers.answer = [this](QWidget* w, int times) {
            if (qobject_cast<GameWindows*>(w) && times == 0) ++matchesPlayed_;
            return times == 0 && ChangeLineUp(w);
        };
        while (S().Wilds.DateData <= lastWeek) {
            const int week = S().Wilds.DateData;
            QVERIFY2(Frame(), qPrintable(QStringLiteral("the game ended in week %1").arg(week)));
            QCoreApplication::processEvents();
            GiveFocus(Frame());
            Key(Frame(), Qt::Key_F2);  // 翌週
            QVERIFY2(Frame()->ClockRunning(), qPrintable(QStringLiteral("week %1").arg(week)));
            HomeWin* home = Frame()->Home();
            for (int guard = 0; guard < 24 * 40 && home->ClockRunning(); ++guard) home->Tick();
            QVERIFY(!home->ClockRunning());
            QCOMPARE(int(S().Wilds.DateData), week + 1);
            QVERIFY2(answers.stuck.isEmpty(), qPrintable(answers.stuck.join(", ")));
        }
        qInfo("%d matches, %d line-ups changed (%d official); windows: %s", matchesPlayed_, lineUpChanges_,
              officialLineUpChanges_, qPrintable(answers.seen.join(QLatin1Char(' '))));
        QVERIFY(matchesPlayed_ >= 2);
        QVERIFY(lineUpChanges_ >= 2);
        QVERIFY(officialLineUpChanges_ >= 1);
        // The season is recorded: a practice match at least among its games.
        QVERIFY(S().Games[0].Wins + S().Games[0].Lose >= 1);
    }
};

QTEST_MAIN(KeyboardSeasonTest)
#include "keyboard_season_test.moc"
