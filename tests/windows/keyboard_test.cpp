// The keyboard in every modal window: Enter presses the window's default
// button, Escape its cancel button (or nothing, where the window may not be
// left that way), and Tab walks the controls in reading order. And every
// window fits on a small laptop screen.
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "frame_fixture.h"
#include "ui/placed_dialog.h"

using namespace rm;
using namespace rm::ui;

namespace {

enum class Escape { Closes, Stays };

struct KeyRow {
    WindowId id;
    const char* defaultButton;  // "" when the window has none
    Escape escape;
};

// One row per modal window, from the windows' descriptions of their buttons.
const std::vector<KeyRow>& Rows() {
    static const std::vector<KeyRow> rows = {
        {WindowId::PracMenuWin, "OK", Escape::Closes},
        {WindowId::PracMenuWinNoClose, "OK", Escape::Stays},
        {WindowId::ElectCoach, "上記のコーチと契約", Escape::Closes},
        {WindowId::HuriwakeWin, "閉じる", Escape::Closes},
        {WindowId::SetWIn, "OK", Escape::Closes},
        {WindowId::Versions, "閉じる", Escape::Closes},
        {WindowId::GameSetWin, "閉じる", Escape::Closes},
        {WindowId::ItemsWin, "購入", Escape::Closes},
        {WindowId::ZimuWin, "閉じる", Escape::Closes},
        {WindowId::SeasonHistory, "閉じる", Escape::Closes},
        {WindowId::PlayerSetWin, "閉じる", Escape::Closes},
        {WindowId::WholeTochiWin, "閉じる", Escape::Closes},
        {WindowId::TochiWin, "閉じる", Escape::Closes},
        {WindowId::BoughtTochiWin, "建設", Escape::Closes},
        {WindowId::BoughtTochiWinNoClose, "建設", Escape::Stays},  // land just bought is left by building
        {WindowId::SeibiWin, "整備", Escape::Closes},
        {WindowId::TennantBuilt, "誘致", Escape::Closes},
        // The yearly windows that must be answered: Escape gives the "no"
        // answer (after its question, which the script answers yes).
        {WindowId::IraiWin, "依頼しない", Escape::Closes},
        {WindowId::SkautWIn, "", Escape::Closes},
        {WindowId::kaikoWin, "閉じる", Escape::Closes},
        {WindowId::SelectSponWin, "契約", Escape::Closes},
        {WindowId::GasyuElectWin, "決定", Escape::Closes},
        {WindowId::ChRyugaku, "", Escape::Closes},
        // A line-up with a vacancy may not be left by any key.
        {WindowId::RegurarSetWin, "", Escape::Stays},
    };
    return rows;
}

QString DefaultButtonText(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isDefault()) return b->text();
    return {};
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void everyModalWindowHasARow() {
        test::FrameFixture f;
        for (const WindowDescription& d : f.windows.Rows()) {
            if (d.kind != WindowKind::Modal || d.id == WindowId::MatchDay) continue;
            bool found = false;
            for (const KeyRow& r : Rows()) found = found || r.id == d.id;
            QVERIFY2(found, qPrintable(QStringLiteral("no keyboard row for window %1").arg(int(d.id))));
        }
    }

    void defaultAndCancelButtons() {
        for (const KeyRow& r : Rows()) {
            test::FrameFixture f;
            // A hired coach: the practice settings may be left.
            f.game.Saves.Coaches[kFirstCoach].Elects = kTrue;
            const WindowDescription* d = f.windows.FindModal(r.id);
            if (!d) continue;  // a window of a later build
            std::unique_ptr<QDialog> w = d->makeModal(f.app, nullptr);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QString which = QStringLiteral("window %1").arg(int(r.id));
            QVERIFY2(DefaultButtonText(w.get()) == QString::fromUtf8(r.defaultButton), qPrintable(which));
            QTest::keyClick(w.get(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY2(w->isVisible() == (r.escape == Escape::Stays), qPrintable(which));
            w->hide();
        }
    }

    void everyWindowFitsOnA1280By800Screen() {
        // Room is left for a desktop panel and the window's title bar.
        const QSize screen(1280, 800 - 40 - 30);
        test::FrameFixture f;
        for (const WindowDescription& d : f.windows.Rows()) {
            if (d.kind != WindowKind::Modal || d.id == WindowId::MatchDay) continue;
            std::unique_ptr<QDialog> w = d.makeModal(f.app, nullptr);
            w->ensurePolished();
            w->adjustSize();
            const QSize size = w->size();
            QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                     qPrintable(QStringLiteral("window %1 is %2x%3").arg(int(d.id)).arg(size.width()).arg(size.height())));
        }
    }

    void tabFollowsReadingOrder() {
        size_t walked = 0;  // windows with two controls or more to tab through
        for (const KeyRow& r : Rows()) {
            test::FrameFixture f;
            const WindowDescription* d = f.windows.FindModal(r.id);
            if (!d) continue;
            std::unique_ptr<QDialog> w = d->makeModal(f.app, nullptr);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            // Walk the chain once round from the first control; each step
            // goes right within a row or down to a later row.
            QWidget* first = w->nextInFocusChain();
            while (first != w.get() && !(first->focusPolicy() & Qt::TabFocus)) first = first->nextInFocusChain();
            QPoint last(-1, -1);
            int steps = 0, visited = 0;
            for (QWidget* c = first; c && steps < 400; c = c->nextInFocusChain(), ++steps) {
                if (c == w.get()) break;
                if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w.get()) || c->focusProxy()) continue;
                const QPoint at = c->mapTo(w.get(), QPoint(0, 0));
                QVERIFY2(at.y() >= last.y() - 10, qPrintable(QStringLiteral("window %1: %2 comes back up after %3,%4")
                                                                 .arg(int(r.id))
                                                                 .arg(c->metaObject()->className())
                                                                 .arg(last.x())
                                                                 .arg(last.y())));
                last = at;
                ++visited;
            }
            if (visited >= 2) ++walked;
            w->hide();
        }
        // The line-up moves by its own keys; nearly every other window tabs.
        QVERIFY(walked + 3 >= Rows().size());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
