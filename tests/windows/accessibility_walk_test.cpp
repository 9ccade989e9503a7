// What a screen reader finds in every window a player meets: the title, the
// new-game window, the frame with all eight status windows, every modal row
// of the window table (each choice picked once), the match day's windows
// while the match plays, and every message and question on the way. It asks
// Qt's accessibility layer, as the desktop's bus does, offscreen:
// - every control that can be used or carries something to read has a name,
//   a grade letter says what it grades, a combo box says whose it is, and
//   each part a painted widget names (a plot, the clock, the court) has one;
// - a window is named (its caption, or what it shows);
// - messages and questions are alerts named by their text;
// - every control a player uses is reached by the keyboard: Tab stops at it,
//   or the arrows step to it within an exclusive group of buttons that Tab
//   stops at, or it stands on a cell of a chooser whose widget Tab stops at.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/calendar.h"
#include "game/new_game.h"
#include "grounds/windows/land_management_window.h"
#include "matches/windows/match_window.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/accessibility.h"
#include "ui/click_label.h"
#include "ui/key_chooser.h"
#include "ui/main_window.h"
#include "ui/radar_chart_widget.h"
#include "ui/message_windows.h"
#include "ui/window_registry.h"
#include "way_out.h"

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 11;

QString Where(const QWidget* w) {
    const QWidget* top = w->window();
    QString caption = top->windowTitle();
    if (caption.isEmpty()) caption = QString::fromLatin1(top->metaObject()->className());
    QString what = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) what += QLatin1Char('#') + w->objectName();
    if (w->parentWidget() && w != top) what += QStringLiteral(" in ") + QString::fromLatin1(w->parentWidget()->metaObject()->className());
    if (auto* l = qobject_cast<const QLabel*>(w)) what += QStringLiteral(" \"%1\"").arg(l->text().left(20));
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) what += QStringLiteral(" \"%1\"").arg(b->text().left(20));
    return caption + QStringLiteral(": ") + what;
}

QString NameOf(QAccessibleInterface* iface) { return iface ? iface->text(QAccessible::Name).trimmed() : QString(); }

bool IsGradeLetter(const QString& s) { return s.size() == 1 && QStringLiteral("SABCDEF").contains(s); }

// Whether the widget is something a player uses or reads, and so needs a name.
bool Needs(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty() || l->pixmap().isNull() == false;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QAbstractItemView*>(w))
        return true;
    if (dynamic_cast<const Spoken*>(w)) return true;
    return w->focusPolicy() != Qt::NoFocus && w->isEnabled();
}

bool TabStop(const QWidget* w, const QWidget* top) {
    return w->isEnabled() && (w == top || w->isVisibleTo(top)) && (w->focusPolicy() & Qt::TabFocus);
}

// Qt keeps Tab on one button of an exclusive group (the checked one) and lets
// the arrows step to the others; the keys reach the group when Tab reaches
// any of it.
bool InGroupTabReaches(const QAbstractButton* b, const QWidget* top) {
    if (!b->isCheckable()) return false;
    QList<QAbstractButton*> group;
    if (b->group() && b->group()->exclusive()) {
        group = b->group()->buttons();
    } else if (b->autoExclusive() && b->parentWidget()) {
        for (QAbstractButton* s : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (s->autoExclusive() && s->isCheckable()) group << s;
    }
    return std::any_of(group.begin(), group.end(), [top](const QAbstractButton* s) { return TabStop(s, top); });
}

// A cell the keys of a chooser reach, asked of the chooser itself: the
// control's centre lies in one of its usable cells, and Tab reaches the
// widget that walks them.
bool OnChooserCell(const QWidget* w, const QWidget* top) {
    const QPoint centre = w->mapTo(top, w->rect().center());
    for (const KeyCells* cells : top->findChildren<KeyCells*>()) {
        const QWidget* host = cells->Host();
        if (!TabStop(host, top)) continue;
        for (int i = 0; i < cells->Count(); ++i) {
            const QRect cell = cells->Cell(i);
            if (cells->Usable(i) && QRect(host->mapTo(top, cell.topLeft()), cell.size()).contains(centre)) return true;
        }
    }
    return false;
}

bool ReachedByKeys(const QWidget* w, const QWidget* top) {
    if (w->focusPolicy() & Qt::TabFocus) return true;
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && InGroupTabReaches(b, top)) return true;
    return OnChooserCell(w, top);
}

class Listener {
public:
    QStringList unnamed, unreachable;
    QSet<QString> windows;  // the classes of the windows heard
    int checked = 0;

    void Check(QWidget* top) {
        if (!top || !top->isVisible()) return;
        windows.insert(QString::fromLatin1(top->metaObject()->className()));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
        if (NameOf(window).isEmpty()) Add(unnamed, Where(top) + QStringLiteral(" (the window)"));
        if (auto* message = qobject_cast<MessageLook*>(top)) {
            if (window->role() != QAccessible::AlertMessage) Add(unnamed, Where(top) + QStringLiteral(" is no alert"));
            if (!NameOf(window).contains(message->Comment->text().simplified().left(8)))
                Add(unnamed, Where(top) + QStringLiteral(" is not named by its text"));
        }
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        for (QWidget* w : all) {
            if (!w->isVisibleTo(top) || !Needs(w)) continue;
            // The scroll bars of a scrolled area and the pieces of Qt's own
            // widgets speak for themselves (role, orientation, value).
            if (w->parentWidget() && (qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()) ||
                                      qobject_cast<QComboBox*>(w->parentWidget())))
                continue;
            ++checked;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            const QString name = NameOf(iface);
            if (name.isEmpty() && w != top) Add(unnamed, Where(w));
            if (auto* l = qobject_cast<QLabel*>(w); l && IsGradeLetter(l->text().trimmed()) && IsGradeLetter(name))
                Add(unnamed, Where(w) + QStringLiteral(" says only its letter"));
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->accessibleName().isEmpty())
                Add(unnamed, Where(w) + QStringLiteral(" is named only by its choice"));
            if (iface && dynamic_cast<Spoken*>(w))
                for (int i = 0; i < iface->childCount(); ++i)
                    if (QAccessibleInterface* part = iface->child(i); part && !part->object() && NameOf(part).isEmpty())
                        Add(unnamed, Where(w) + QStringLiteral(" part %1").arg(i));
            const bool used = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                              qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                              qobject_cast<QAbstractItemView*>(w) || qobject_cast<ClickLabel*>(w);
            if (used && w->isEnabled() && !ReachedByKeys(w, top)) Add(unreachable, Where(w));
        }
    }

private:
    static void Add(QStringList& list, const QString& line) {
        if (!list.contains(line)) list << line;
    }
};

// Walks the modal windows as a player who wants out does, and hears each
// window the first time it comes, and the match window while it plays.
class Walk {
public:
    explicit Walk(Game& game, Listener& ear) : out_(game), ear_(ear) {
        out_.onFirstSight = [this](QWidget* w) {
            ear_.Check(w);
            Explore(w);
        };
        out_.answer = [this](QWidget* w, int times) {
            auto* match = qobject_cast<GameWindows*>(w);
            if (!match || times >= 150) return false;
            ear_.Check(match);
            return true;
        };
    }
    const QStringList& stuck() const { return out_.stuck; }
    int windowsSeen() const { return out_.windowsSeen; }

    // Each choice of a window is picked once and the window heard again.
    void Explore(QWidget* w) {
        if (qobject_cast<GameWindows*>(w)) return;
        QList<QPointer<QWidget>> choices;
        for (ClickLabel* label : w->findChildren<ClickLabel*>()) choices << label;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isCheckable()) choices << b;
        if (auto* land = qobject_cast<TochiWin*>(w))
            for (QPushButton* plot : land->TochiS) choices << plot;
        for (const QPointer<QWidget>& choice : choices) {
            if (!choice || !choice->isVisible() || !choice->isEnabled() || !w->isVisible()) continue;
            QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
            if (w->isVisible()) ear_.Check(w);
        }
    }

private:
    test::WayOut out_;
    Listener& ear_;
};

}  // namespace

class AccessibilityWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Shell> shell_;

    Game& G() { return shell_->game(); }
    MainGameWIn* Frame() { return shell_->FrameWindow(); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A painted chart says what it draws: the six levels at the edges of
    // each grade.
    void chartSaysItsLevels() {
        HexaGraph chart;
        chart.MakeGraph(250, 201, 151, 121, 81, 50);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&chart);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Chart);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("能力チャート"));
        QCOMPARE(iface->text(QAccessible::Description),
                 QStringLiteral("スタミナ 250 (S)、パワー 201 (A)、技術 151 (B)、敏捷 121 (C)、ショット 81 (D)、ボレー 50 (F)"));
        chart.setAccessibleName(QStringLiteral("自チーム"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("自チーム"));
    }

    // What the walk counts as reached, on a window of its own: the cells of a
    // chooser and the unchecked buttons of an exclusive group are (and the
    // keys do reach them); a clickable label beside them and one on a blank
    // cell are not.
    void walkKnowsWhatKeysReach() {
        QWidget w;
        w.setWindowTitle(QStringLiteral("keys"));
        w.resize(240, 150);
        auto label = [&w](const QString& text, int x, int y) {
            auto* l = new ClickLabel(&w);
            l->setText(text);
            l->setGeometry(x, y, 60, 20);
            return l;
        };
        std::vector<QWidget*> cells{label(QStringLiteral("one"), 10, 10), label(QStringLiteral("two"), 80, 10),
                                    label(QStringLiteral("blank"), 150, 10)};
        int taken = -1;
        KeyChooser* chooser = KeyChooser::OverCells(&w, QStringLiteral("cells"), cells, [&taken](int i) { taken = i; });
        chooser->SetUsable([](int i) { return i != 2; });
        auto* group = new QButtonGroup(&w);
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(QStringLiteral("b%1").arg(i), &w);
            b->setCheckable(true);
            b->setGeometry(10 + 70 * i, 50, 60, 30);
            group->addButton(b);
            buttons.push_back(b);
        }
        label(QStringLiteral("stray"), 10, 100);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(buttons[1], Qt::LeftButton);  // Qt leaves Tab on b1 alone
        QVERIFY(!(buttons[0]->focusPolicy() & Qt::TabFocus));

        Listener ear;
        ear.Check(&w);
        QCOMPARE(ear.unreachable.size(), 2);
        QVERIFY(ear.unreachable.filter(QStringLiteral("\"stray\"")).size() == 1);
        QVERIFY(ear.unreachable.filter(QStringLiteral("\"blank\"")).size() == 1);

        chooser->Host()->setFocus();
        QTest::keyClick(chooser->Host(), Qt::Key_Right);
        QCOMPARE(taken, 1);
        QTest::keyClick(chooser->Host(), Qt::Key_Right);
        QCOMPARE(taken, 1);  // the blank cell is stepped over
        buttons[1]->setFocus();
        QTest::keyClick(buttons[1], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), buttons[0]);
    }

    void everyControlIsNamed() {
        dir_ = std::make_unique<QTemporaryDir>();
        shell_ = std::make_unique<Shell>(fs::path(dir_->path().toStdString()) / "Data", 60000, kSeed);
        shell_->files().EnsureFiles();
        {
            SilentScreen quiet;
            Game g(quiet, kSeed);
            NewGame(g);
            g.Saves.TeamName = "港北テニスクラブ";
            g.Saves.YourName = "山田太郎";
            shell_->files().WriteSlot(1, g.Saves);
        }
        G().SystemSaves.GameSpeed = 2;
        Listener ear;

        shell_->ShowTitle();
        QVERIFY(QTest::qWaitForWindowExposed(shell_->TitleWindow()));
        ear.Check(shell_->TitleWindow());
        shell_->TitleWindow()->SaveData[0]->click();  // a free slot: the new-game window
        QVERIFY(shell_->NewGameWindow() && QTest::qWaitForWindowExposed(shell_->NewGameWindow()));
        ear.Check(shell_->NewGameWindow());
        shell_->NewGameWindow()->reject();
        QTRY_VERIFY(shell_->TitleWindow() && shell_->TitleWindow()->isVisible());
        {
            Walk walk(G(), ear);
            shell_->TitleWindow()->SaveData[1]->click();
            QVERIFY2(walk.stuck().isEmpty(), qPrintable(walk.stuck().join(", ")));
        }
        QVERIFY(Frame() && Frame()->isVisible());

        for (int n = kFirstChildWindow; n <= kLastChildWindow; ++n) Frame()->OpenChild(n);
        QCoreApplication::processEvents();
        {
            Walk walk(G(), ear);
            ear.Check(Frame());
            walk.Explore(Frame());
        }

        std::vector<const WindowDescription*> modals;
        for (const WindowDescription& row : shell_->windows().Rows())
            if (row.kind == WindowKind::Modal) modals.push_back(&row);
        std::stable_partition(modals.begin(), modals.end(), [](const WindowDescription* row) {
            return row->id != WindowId::PracMenuWin && row->id != WindowId::PracMenuWinNoClose;
        });
        int seen = 0;
        for (const WindowDescription* row : modals) {
            if (row->id == WindowId::MatchDay) G().Saves.DiaryCell(CurrentDate(G().Saves)).Kind = 1;
            Walk walk(G(), ear);
            G().OpenWindow(row->id);
            seen += walk.windowsSeen();
            QVERIFY2(walk.stuck().isEmpty(), qPrintable(walk.stuck().join(", ")));
        }
        QVERIFY(seen >= static_cast<int>(modals.size()));
        {
            Walk walk(G(), ear);
            Frame()->Menus().FSave->trigger();
        }

        QVERIFY(ear.checked > 500);
        for (const char* heard : {"rm::ui::MeSForm", "rm::ui::MesQWin", "rm::ui::BeforeGame", "rm::ui::RegurarSetWin",
                                  "rm::ui::GameWindows", "rm::ui::SetWIn", "rm::ui::TochiWin", "rm::ui::MainGameWIn"})
            QVERIFY2(ear.windows.contains(QString::fromLatin1(heard)), heard);
        for (const QString& line : ear.unreachable) qWarning().noquote() << "not reached by keys:" << line;
        for (const QString& line : ear.unnamed) qWarning().noquote() << "unnamed:" << line;
        QVERIFY2(ear.unnamed.isEmpty(), qPrintable(QStringLiteral("%1 controls without a name").arg(ear.unnamed.size())));
        QVERIFY2(ear.unreachable.isEmpty(),
                 qPrintable(QStringLiteral("%1 controls the keyboard does not reach").arg(ear.unreachable.size())));
    }
};

QTEST_MAIN(AccessibilityWalkTest)
#include "accessibility_walk_test.moc"
