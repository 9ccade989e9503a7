// What a screen reader finds in every window a player meets: the title, the
// new-game window, the frame with all eight status windows, every modal row
// of the window table (each choice picked once), the match day's windows
// while the match plays, and every message and question on the way. It asks
// Qt's accessibility layer, as the desktop's bus does, offscreen:
// - every control that can be used or carries something to read has a name,
//   a grade letter says what it grades, a combo box says whose it is, and
//   each part a painted widget names (a plot, the clock, the court) has one;
// - a window is named (its caption, or what it shows);
// - messages and questions are alerts named by their text.
// Whether every control can be reached by Tab (or by arrows within its
// group) is reported line by line; RALLYMOOR_KEYS_STRICT=1 makes it fail.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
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
            if (used && w->isEnabled() && !(w->focusPolicy() & Qt::TabFocus)) Add(unreachable, Where(w));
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
        for (const QString& line : ear.unreachable) qWarning().noquote() << "not reached by Tab:" << line;
        if (!ear.unreachable.isEmpty())
            qWarning().noquote() << ear.unreachable.size() << "controls are not reached by Tab";
        for (const QString& line : ear.unnamed) qWarning().noquote() << "unnamed:" << line;
        QVERIFY2(ear.unnamed.isEmpty(), qPrintable(QStringLiteral("%1 controls without a name").arg(ear.unnamed.size())));
        if (qEnvironmentVariableIntValue("RALLYMOOR_KEYS_STRICT"))
            QVERIFY2(ear.unreachable.isEmpty(), "controls that Tab does not reach");
    }
};

QTEST_MAIN(AccessibilityWalkTest)
#include "accessibility_walk_test.moc"
