// A whole first season played in English through the program's windows: the
// start in the language kept in the preferences, a new game with typed names
// (one the game cannot save first), the practice menus, a practice match
// watched to its end and the official competitions entered, the clock run
// week by week through the season's end into the next April, every toolbar
// button and menu item, and the 99th season's end with its farewell. Every window shown on the way is read: each
// top-level window, message and question, with its caption and its labels,
// buttons, fields, lists, table cells, headings, chart texts, tooltips and
// menus. A Japanese character in any of them, outside the names the player
// typed, is noted with its window, and all of them are listed before the
// test fails, so the list serves as what is left to translate.
//
//   RALLYMOOR_WALK_LANGUAGE=ja plays the same walk in Japanese: no text is
//   read for Japanese, and the walk must still reach every step.
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/calendar.h"
#include "core/cp932.h"
#include "core/language.h"
#include "core/preferences.h"
#include "ui/settings_window.h"
#include "japanese_shown.h"
#include "matches/windows/entry_window.h"
#include "player_input.h"
#include "players/team_queries.h"
#include "season/game_end.h"
#include "season/season_history.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/date_window.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/message_windows.h"
#include "ui/toolbar.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"
#include "way_out.h"

using namespace rm;
using namespace rm::ui;
using rm::test::IsJapanese;
using rm::test::PressToolbar;
using rm::test::Type;
using rm::test::WayOut;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 17;
// What the player types: a team name in Japanese, which every language
// shows as typed, and a manager's name in Latin letters.
const QString kTeam = QStringLiteral("青葉台");
const QString kManager = QStringLiteral("Sato");
// An emoji: CP932, in which the save keeps names, has none.
const QString kUnsavableTeam = QStringLiteral("青葉台\U0001F3BE");
constexpr int kWeeksPerSeason = 48;

bool English() { return qEnvironmentVariable("RALLYMOOR_WALK_LANGUAGE", QStringLiteral("en")) == QLatin1String("en"); }

QString ClassName(const QObject* o) {
    return QString::fromLatin1(o->metaObject()->className()).remove(QStringLiteral("rm::ui::"));
}

// Every text the player reads, by the window it is read in.
class JapaneseFinder {
public:
    // What is shown as it was typed, longest first.
    QStringList typed;
    // window -> its texts that hold Japanese, each once, in the order seen
    QMap<QString, QStringList> found;
    int windowsRead = 0;

    // A top-level window: its own texts, its menus and every control shown in it.
    void Read(QWidget* top) {
        if (!top || !top->isVisible()) return;
        ++windowsRead;
        // Captions change with what a window shows (money, a size): a
        // window is named by its class, its caption read as one of its texts.
        const QString where = ClassName(top);
        Check(where, QStringLiteral("caption"), top->windowTitle());
        if (auto* frame = qobject_cast<MainGameWIn*>(top)) {
            for (int i = 0; i < kToolbarButtons; ++i) Check(where, QStringLiteral("toolbar face"), ToolbarLabel(i));
            for (QAction* a : frame->menuBar()->actions()) ReadMenu(where, a);
        }
        ReadControl(where, top);
        // The settings name each language in its own words.
        const QWidget* japaneseOption = nullptr;
        if (auto* settings = qobject_cast<SetWIn*>(top)) japaneseOption = settings->LanguageOption(Language::kJapanese);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // A table's headings are read with its cells.
            if (!w->isVisible() || w == japaneseOption || qobject_cast<QHeaderView*>(w)) continue;
            // A status window inside the frame counts as a window of its own.
            QString in = where;
            for (QWidget* p = w; p && p != top; p = p->parentWidget())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
                    in = where.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" › ") +
                         (sub->widget() ? ClassName(sub->widget()) : ClassName(sub));
                    break;
                }
            ReadControl(in, w);
        }
    }

    // Every top-level window shown now.
    void ReadAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w)) Read(w);
    }

    int Count() const {
        int n = 0;
        for (const QStringList& texts : found) n += texts.size();
        return n;
    }

private:
    void Check(const QString& where, const QString& what, QString text) {
        for (const QString& t : typed) text.remove(t);
        const QList<uint> points = text.toUcs4();
        if (std::none_of(points.begin(), points.end(), [](uint u) { return IsJapanese(u); })) return;
        QString line = what + QStringLiteral(": ") + text;
        line.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        QStringList& texts = found[where];
        if (!texts.contains(line)) texts << line;
    }

    void ReadMenu(const QString& where, QAction* a) {
        Check(where, QStringLiteral("menu"), a->text());
        Check(where, QStringLiteral("menu tooltip"), a->toolTip() == QString(a->text()).remove(QLatin1Char('&'))
                                                         ? QString() : a->toolTip());
        if (a->menu())
            for (QAction* sub : a->menu()->actions()) ReadMenu(where, sub);
    }

    void ReadControl(const QString& where, QWidget* w) {
        const QString kind = ClassName(w);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) Check(where, QStringLiteral("caption"), sub->windowTitle());
        Check(where, kind + QStringLiteral(" tooltip"), w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) Check(where, kind, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) Check(where, kind, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) Check(where, kind, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            Check(where, kind, e->text());
            Check(where, kind, e->placeholderText());
        }
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) Check(where, kind, c->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) Check(where, kind, tabs->tabText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(); ++c)
                Check(where, kind + QStringLiteral(" heading"), m->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < m->rowCount(); ++r) {
                Check(where, kind + QStringLiteral(" heading"), m->headerData(r, Qt::Vertical).toString());
                for (int c = 0; c < m->columnCount(); ++c)
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        Check(where, kind + QStringLiteral(" cell"), m->data(m->index(r, c), role).toString());
            }
        }
        if (auto* chart = qobject_cast<QChartView*>(w); chart && chart->chart()) {
            Check(where, QStringLiteral("chart"), chart->chart()->title());
            for (QAbstractAxis* axis : chart->chart()->axes()) {
                Check(where, QStringLiteral("chart axis"), axis->titleText());
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                    for (const QString& c : categories->categories()) Check(where, QStringLiteral("chart axis"), c);
            }
            for (QAbstractSeries* series : chart->chart()->series())
                Check(where, QStringLiteral("chart series"), series->name());
        }
    }
};

}  // namespace

class EnglishWalkTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Shell> shell_;
    JapaneseFinder finder_;
    bool english_ = English();

    fs::path DataDir() const { return fs::path(dir_.path().toStdString()) / "Data"; }
    Game& G() { return shell_->game(); }
    SaveData& S() { return shell_->game().Saves; }
    MainGameWIn* Frame() { return shell_->FrameWindow(); }

    // Answers what comes as a player who only wants out, reading each window
    // the first time it comes.
    std::unique_ptr<WayOut> Answering() {
        auto out = std::make_unique<WayOut>(G());
        out->onFirstSight = [this](QWidget* w) { Read(w); };
        return out;
    }
    void Read(QWidget* w) {
        if (english_) finder_.Read(w);
    }
    void ReadAll() {
        if (english_) finder_.ReadAll();
    }

    // From 翌週 to the next morning, whatever the hours bring answered; the
    // first match of the walk is watched to its end, tick by tick, and read
    // as it plays.
    bool watchNextMatch_ = true;
    bool watchedToTheEnd_ = false;
    int messagesThisWeek_ = 0;
    void PlayWeek() {
        auto out = Answering();
        messagesThisWeek_ = 0;
        out->onFirstSight = [this](QWidget* w) {
            messagesThisWeek_ += dynamic_cast<MessageLook*>(w) != nullptr;
            Read(w);
        };
        out->answer = [this](QWidget* w, int) {
            auto* match = qobject_cast<GameWindows*>(w);
            if (!match || !watchNextMatch_) return false;
            match->GameTimer.stop();
            for (int i = 0; i < 400 && match->isVisible(); ++i) match->Tick();
            if (match->isVisible()) {
                Read(match);
            } else {
                watchNextMatch_ = false;
                watchedToTheEnd_ = true;
            }
            return true;
        };
        QCoreApplication::processEvents();
        PressToolbar(Frame(), 0);  // 翌週
        QVERIFY(Frame()->ClockRunning());
        HomeWin* home = Frame()->Home();
        for (int guard = 0; guard < 24 * 40 && home->ClockRunning(); ++guard) home->Tick();
        QVERIFY(!home->ClockRunning());
        QVERIFY2(out->stuck.isEmpty(), qPrintable(out->stuck.join(", ")));
        QCoreApplication::processEvents();
        ReadAll();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        // The files of a finished game are named after the team, in Japanese
        // in every language: a message names them as they are on the disk.
        const std::string team = kTeam.toStdString();
        finder_.typed = {QString::fromStdString(ResultsFileName(team)),
                         QString::fromStdString(ResultsFileName(team, kHistorySuffix)), kTeam, kManager};
        // The language as a player who chose it in the settings left it, and
        // taken as the program takes it at its start.
        fs::create_directories(DataDir());
        std::ofstream(PreferencesPath(DataDir())) << "language=" << (english_ ? "en" : "ja") << "\n";
        const Language language = LanguageFrom(ReadPreferences(PreferencesPath(DataDir())), SystemLanguage());
        QCOMPARE(language, english_ ? Language::kEnglish : Language::kJapanese);
        QVERIFY(UseLanguage(language));
        shell_ = std::make_unique<Shell>(DataDir(), 60000, kSeed);
    }
    void cleanupTestCase() { shell_.reset(); }

    // The title, the new-game window, a name the save cannot hold refused,
    // the introduction and the practice settings, left by hiring a coach.
    void newGame() {
        shell_->ShowTitle();
        QVERIFY(shell_->TitleWindow());
        Read(shell_->TitleWindow());
        auto out = Answering();
        shell_->TitleWindow()->SaveData[0]->click();
        NewGameWin* win = shell_->NewGameWindow();
        QVERIFY(win && win->isVisible());
        Read(win);

        int before = out->windowsSeen;
        Type(win->NameText[0], kUnsavableTeam);
        Type(win->NameText[1], kManager);
        win->Command1->click();  // はじめる！: refused
        QCOMPARE(out->windowsSeen, before + 1);
        QVERIFY(win->isVisible() && !Frame());

        win->NameText[0]->clear();
        Type(win->NameText[0], kTeam);
        Read(win);
        win->Command1->click();
        QTRY_VERIFY(!shell_->NewGameWindow() && !shell_->TitleWindow());
        QVERIFY2(out->stuck.isEmpty(), qPrintable(out->stuck.join(", ")));
        QVERIFY(Frame() && Frame()->isVisible());
        QCOMPARE(S().TeamName, kTeam.toStdString());
        QVERIFY(HiredCoach(S()) != 0);
        QCOMPARE(Frame()->windowTitle().startsWith(QStringLiteral("チーム名 ")), !english_);
        // Every status window open, so each is read every week.
        for (int n = kFirstChildWindow; n <= kLastChildWindow; ++n) Frame()->OpenChild(n);
        QCoreApplication::processEvents();
        ReadAll();
    }

    // 練習: a menu for the whole team, confirmed.
    void training() {
        const uint8_t menuBefore = S().Players[0].PracMenu;
        bool confirmed = false;
        auto out = Answering();
        out->answer = [&](QWidget* w, int) {
            auto* practice = qobject_cast<PracMenuWin*>(w);
            if (!practice || confirmed) return false;
            const size_t menu = menuBefore == 3 ? 2 : 3;
            practice->Command1[menu]->click();
            Read(practice);
            confirmed = true;
            practice->Command2->click();  // OK
            return true;
        };
        PressToolbar(Frame(), 1);
        QVERIFY(confirmed);
        QVERIFY(S().Players[0].PracMenu != menuBefore);
        QVERIFY(out->stuck.isEmpty());
    }

    // 試合: next week's practice match at the lowest level, then each
    // official competition that takes an entry now.
    void matchesBooked() {
        const auto book = [&](const std::function<void(GameSetWin*)>& pick) {
            auto out = Answering();
            out->answer = [&, done = false](QWidget* w, int) mutable {
                auto* booking = qobject_cast<GameSetWin*>(w);
                if (!booking || done) return false;
                done = true;
                pick(booking);
                return true;
            };
            PressToolbar(Frame(), 2);
            QVERIFY(out->stuck.isEmpty());
        };
        book([](GameSetWin* w) {
            w->PGCom[0]->click();
            QVERIFY(w->Command1->isEnabled());
            w->Command1->click();
        });
        QCOMPARE(S().DiaryCell(CurrentDate(S()) + 1).Kind != 0, true);
        for (size_t k = 1; k < 5; ++k)
            book([k](GameSetWin* w) {
                if (w->GameKind[k]->isEnabled()) w->GameKind[k]->click();
                else w->Command2->click();
            });
    }

    // The clock through the whole first season and the next April's first week.
    void aSeasonAndItsEnd() {
        const int lastWeek = kFirstWeek + kWeeksPerSeason;
        while (S().Wilds.DateData <= lastWeek) {
            const int week = S().Wilds.DateData;
            PlayWeek();
            if (QTest::currentTestFailed()) return;
            QVERIFY2(Frame(), qPrintable(QStringLiteral("the game ended in week %1").arg(week)));
            QCOMPARE(int(S().Wilds.DateData), week + 1);
            // The season's end speaks: its result, the money, the new budget.
            if (week == lastWeek - 1) QVERIFY(messagesThisWeek_ >= 3);
        }
        QVERIFY(watchedToTheEnd_);
        QCOMPARE(int(S().Wilds.DateData), lastWeek + 1);
    }

    // Every toolbar button and menu item that opens a window.
    void everyWindowOfTheFrame() {
        for (int button = 1; button < kToolbarButtons; ++button) {
            auto out = Answering();
            PressToolbar(Frame(), button);
            QVERIFY(out->stuck.isEmpty());
        }
        const GameMenus& m = Frame()->Menus();
        for (QAction* a : {m.FSet, m.GIti, m.GShiai, m.GPra, m.GItem, m.Tkanri, m.Titi, m.TTenant, m.WZimu, m.WNendo,
                           m.Iver}) {
            if (!a || !a->isEnabled()) continue;
            auto out = Answering();
            a->trigger();
            QVERIFY2(out->stuck.isEmpty(), qPrintable(a->text()));
        }
        QCoreApplication::processEvents();
        ReadAll();
    }

    // The 99th season's last week: the farewell says where the results went
    // in the screen's language, and the title comes back; the results file
    // is the Japanese record in CP932 whatever the language.
    void theLastSeasonsEnd() {
        S().Wilds.DateData = kLastWeek;
        S().Shikin = 1000000;  // not bankrupt first
        QStringList messages;
        auto out = Answering();
        out->onFirstSight = [&](QWidget* w) {
            if (auto* m = dynamic_cast<MessageLook*>(w)) messages << m->Text();
            Read(w);
        };
        PressToolbar(Frame(), 0);
        const QPointer<HomeWin> home = Frame()->Home();
        for (int guard = 0; guard < 24 * 40 && home && home->ClockRunning(); ++guard) home->Tick();
        QTRY_VERIFY(!shell_->FrameWindow() && shell_->TitleWindow());
        QVERIFY(out->stuck.isEmpty());
        Read(shell_->TitleWindow());
        const QString where = messages.filter(english_ ? QStringLiteral("were written to")
                                                       : QStringLiteral("書き出しました")).value(0);
        QVERIFY2(where.contains(QString::fromStdString(dir_.path().toStdString())), qPrintable(messages.join(" | ")));

        const fs::path results = fs::path(dir_.path().toStdString()) / ResultsFileName(kTeam.toStdString());
        QVERIFY(where.contains(QString::fromStdString(results.filename().string())));
        std::ifstream file(results, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        QVERIFY(!bytes.empty());
        QVERIFY(Utf8ToCp932(Cp932ToUtf8(bytes)) == bytes);
        QVERIFY(Cp932ToUtf8(bytes).rfind("チーム名 青葉台", 0) == 0);
    }

    // The list of every Japanese text, by window, then the verdict.
    void nothingJapaneseShown() {
        if (!english_) QSKIP("the Japanese walk reads no text for Japanese");
        QVERIFY(finder_.windowsRead > 100);
        for (auto it = finder_.found.cbegin(); it != finder_.found.cend(); ++it) {
            qWarning().noquote() << QStringLiteral("%1: %2 texts").arg(it.key()).arg(it.value().size());
            for (const QString& t : it.value()) qWarning().noquote() << QStringLiteral("    ") + t;
        }
        QVERIFY2(finder_.found.isEmpty(), qPrintable(QStringLiteral("%1 texts in %2 windows hold Japanese")
                                                         .arg(finder_.Count())
                                                         .arg(finder_.found.size())));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
    EnglishWalkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "english_walk_test.moc"
