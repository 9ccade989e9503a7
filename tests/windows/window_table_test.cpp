// The window table and the framework around it: the numbers of the game's
// windows, a registry no new window can overflow, and a new modal window that
// brings only its content and its row yet comes back to its place and has
// the frame re-read the game when it closes.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <set>

#include "../rules/scripted_screen.h"
#include "game/new_game.h"
#include "shell/shell.h"
#include "shell/window_catalogue.h"
#include "ui/child_window.h"
#include "ui/main_window.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

// Reads a file under the source tree named by RALLYMOOR_SOURCE_DIR; a file that cannot be opened
// gives an empty string, so the searches below find nothing and the count checks fail instead.
QString SourceText(const QString& path) {
    QFile file(QStringLiteral(RALLYMOOR_SOURCE_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every capture of the pattern's first group in the text.
QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    // MultilineOption lets ^ match at the start of every line, which the enum-entry and struct
    // patterns below rely on.
    auto matches = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
    while (matches.hasNext()) found << matches.next().captured(1);
    return found;
}

// Beyond every name the game gives a window today.
const WindowId kTrialId = static_cast<WindowId>(200);

// A window as a later subject will write one: content and nothing else.
class TrialWin : public PlacedDialog {
public:
    // The lambda keeps a reference to app, so the context must outlive the dialog.
    TrialWin(AppContext& app, QWidget* parent) : PlacedDialog(parent) {
        setWindowTitle(QStringLiteral("試し"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("一万円もらう")));
        auto* take = new QPushButton(QStringLiteral("もらう"));
        layout->addWidget(take);
        connect(take, &QPushButton::clicked, this, [this, &app] {
            // One unit of Shikin is what turns the frame's title from 資金 3000万円 to 資金 3001万円 in
            // the last test, i.e. ten thousand yen, as the label says.
            app.game.Saves.Shikin += 1;
            accept();
        });
        setFixedSize(240, 120);
    }
};

}  // namespace

class WindowTableTest : public QObject {
    Q_OBJECT

private slots:
    // Without this, closing the last trial window or frame could end the application between
    // checks.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void rowsCarryTheWindowsNumbers() {
        // A registry built from the catalogue alone, with no shell or game behind it.
        const WindowRegistry windows(WindowCatalogue());
        struct Expected {
            WindowId id;
            int number;
            bool keepsPlace;
        } modal[] = {
            {WindowId::PracMenuWin, 7, true},  {WindowId::PracMenuWinNoClose, 7, true},
            {WindowId::ElectCoach, 20, true},  {WindowId::HuriwakeWin, 9, true},
            {WindowId::SetWIn, 11, false},     {WindowId::Versions, 16, true},
            {WindowId::TochiWin, 15, true},    {WindowId::WholeTochiWin, 17, true},
            {WindowId::BoughtTochiWin, 0, true}, {WindowId::BoughtTochiWinNoClose, 0, true},
            {WindowId::SeibiWin, 8, true},     {WindowId::TennantBuilt, 14, true},
            {WindowId::GameSetWin, 1, true},   {WindowId::RegurarSetWin, kNoWindowNumber, false},
            {WindowId::MatchDay, kNoWindowNumber, false}, {WindowId::SeasonHistory, 12, true},
        };
        // Each listed id must have a modal row whose stored-place number and keepsPlace flag
        // match; kNoWindowNumber rows keep no place.
        for (const Expected& e : modal) {
            const WindowDescription* row = windows.FindModal(e.id);
            QVERIFY2(row, qPrintable(QString::number(int(e.id))));
            QCOMPARE(row->number, e.number);
            QCOMPARE(row->keepsPlace, e.keepsPlace);
        }
        // std::set::insert returns false in .second on a duplicate, so a repeated child number or
        // modal id fails at once.
        std::set<int> children;
        std::set<WindowId> ids;
        for (const WindowDescription& row : windows.Rows()) {
            if (row.kind == WindowKind::Child) {
                QVERIFY(IsChildWindowNumber(row.number));
                QVERIFY2(children.insert(row.number).second, "a child window number twice");
            } else {
                QVERIFY2(ids.insert(row.id).second, "a window name twice");
            }
        }
        // The child rows must be exactly these eight status windows, no more and no fewer.
        QCOMPARE(children, (std::set<int>{kGameSeisekiWin, kHomeWin, kPrahoukokuWin, kSensyuShosaiWin, kSensyuWin,
                                          kThisWeekWin, kTochiInfoWin, kVisualWindow}));
    }

    // The map's glossary names every window of the table, by its id and, for
    // a status window, its class, and every record; the files it names exist.
    void glossaryNamesEveryWindowAndRecord() {
        const QString map = SourceText(QStringLiteral("docs/architecture.md"));
        // The glossary runs from its heading to the next "## " heading, or to the end of the file
        // when none follows.
        const qsizetype start = map.indexOf(QStringLiteral("\n## Glossary\n"));
        QVERIFY2(start >= 0, "docs/architecture.md has no glossary");
        // Searching from start + 1 skips the glossary heading's own "\n## ".
        const qsizetype end = map.indexOf(QStringLiteral("\n## "), start + 1);
        QSet<QString> names;
        QStringList files;
        for (const QString& line : map.mid(start, end < 0 ? -1 : end - start).split(QLatin1Char('\n'))) {
            const QStringList cells = line.split(QLatin1Char('|'));
            // A markdown row such as "| a | b | c | d | e |" splits on '|' into seven cells, an
            // empty one at each end. Only rows whose first column starts with a backtick are read:
            // names come from that column, files from the fifth.
            if (cells.size() != 7 || !cells[1].trimmed().startsWith(QLatin1Char('`'))) continue;
            for (const QString& name : Captures(cells[1], QStringLiteral("`([^`]+)`"))) names.insert(name);
            files << Captures(cells[5], QStringLiteral("`([^`]+)`"));
        }

        // The ids and status windows as the sources write them, as many as
        // the table holds.
        const QString screen = SourceText(QStringLiteral("core/screen.h"));
        // Takes the enum's body up to its first "};"; the pattern then captures each indented name
        // that is followed by a comma.
        const QString ids = screen.mid(screen.indexOf(QStringLiteral("enum class WindowId {")));
        const QStringList idNames = Captures(ids.left(ids.indexOf(QStringLiteral("};"))), QStringLiteral("^\\s+(\\w+),"));
        const QStringList statusWindows =
            Captures(SourceText(QStringLiteral("shell/window_catalogue.cpp")), QStringLiteral("ChildOfFrame<(\\w+)>"));
        const QStringList records = Captures(SourceText(QStringLiteral("core/records.h")), QStringLiteral("^struct (\\w+) \\{"));
        std::set<WindowId> tableIds;
        int tableChildren = 0;
        for (const WindowDescription& d : WindowCatalogue()) {
            if (d.kind == WindowKind::Child) ++tableChildren;
            else tableIds.insert(d.id);
        }
        // Only counts are compared here: the enum must have as many names as the table has modal
        // ids, and the catalogue as many ChildOfFrame entries as child rows.
        QCOMPARE(idNames.size(), static_cast<qsizetype>(tableIds.size()));
        QCOMPARE(statusWindows.size(), tableChildren);
        QVERIFY(records.contains(QStringLiteral("SaveData")) && records.contains(QStringLiteral("SystemData")));

        // Every id, status window class and record struct must be named somewhere in the
        // glossary's first column.
        for (const QStringList& wanted : {idNames, statusWindows, records})
            for (const QString& name : wanted) QVERIFY2(names.contains(name), qPrintable(name + " has no row"));
        QVERIFY(!files.isEmpty());
        // Paths in the glossary are relative to the source tree.
        for (const QString& file : files)
            QVERIFY2(QFile::exists(QStringLiteral(RALLYMOOR_SOURCE_DIR "/") + file), qPrintable(file + " does not exist"));
    }

    // Id 200 lies past every id the game uses, so this shows the registry grows instead of writing
    // into a fixed-size table.
    void aNewNameBeyondTheOthersJoinsWithoutOverflow() {
        WindowRegistry windows(WindowCatalogue());
        const size_t before = windows.Rows().size();
        QVERIFY(!windows.Has(kTrialId));
        windows.Describe(PlacedModal<TrialWin>(kTrialId, kZimuWin));
        QVERIFY(windows.Has(kTrialId));
        QCOMPARE(windows.Rows().size(), before + 1);
        // Describing it again replaces the row.
        windows.Describe(PlacedModal<TrialWin>(kTrialId, kItemsWin));
        QCOMPARE(windows.Rows().size(), before + 1);
        QCOMPARE(windows.FindModal(kTrialId)->number, int(kItemsWin));
        // Versions is still present after the change, so the other rows are left alone.
        QVERIFY(windows.Has(WindowId::Versions));
    }

    void aNewModalWindowNeedsOnlyItsContentAndItsRow() {
        QTemporaryDir dir;
        Shell shell(fs::path(dir.path().toStdString()) / "Data", 60000, 4);
        // The row is described before the frame is shown, so the frame and game can open it by id.
        shell.windows().Describe(PlacedModal<TrialWin>(kTrialId, kZimuWin));
        shell.files().EnsureFiles();
        Game& g = shell.game();
        NewGame(g);
        g.Saves.TeamName = "東京";
        g.Saves.YourName = "山田";
        shell.ShowFrame();
        MainGameWIn* frame = shell.FrameWindow();
        // A new game starts with 3000万円, so the title can show the one-unit change the trial
        // window makes.
        QVERIFY(frame->windowTitle().endsWith(QStringLiteral("資金 3000万円")));

        // The zero-delay timer fires only once OpenModalAndRefresh has entered the dialog's modal
        // loop, so activeModalWidget is the trial window. seen shows the callback ran before the
        // open call returned.
        auto use = [&](std::function<void(TrialWin*)> act) {
            bool seen = false;
            QTimer::singleShot(0, [&] {
                auto* w = dynamic_cast<TrialWin*>(QApplication::activeModalWidget());
                QVERIFY(w);
                seen = true;
                act(w);
            });
            frame->OpenModalAndRefresh(kTrialId);
            QVERIFY(seen);
        };
        use([](TrialWin* w) {
            // The window is moved before it is accepted, so closing it stores the new place.
            w->move(70, 80);
            w->findChild<QPushButton*>()->click();
        });
        // The frame re-read the game and the place went into the settings.
        QVERIFY(frame->windowTitle().endsWith(QStringLiteral("資金 3001万円")));
        // The place is stored in twips: 70 pixels become 70 * kTwipsPerPixel in slot kZimuWin, the
        // number the row was given.
        QCOMPARE(g.SystemSaves.FormPosition[0][kZimuWin], 70 * kTwipsPerPixel);
        QCOMPARE(g.SystemSaves.FormPosition[1][kZimuWin], 80 * kTwipsPerPixel);
        use([](TrialWin* w) {
            // On the second opening the window must start where it was left.
            QCOMPARE(w->pos(), QPoint(70, 80));
            w->reject();
        });
        delete frame;
    }
};

// QTEST_MAIN creates the application and runs each private slot in declaration order.
QTEST_MAIN(WindowTableTest)
#include "window_table_test.moc"
