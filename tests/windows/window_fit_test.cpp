// Every text of every window fits its control, on a desktop of the density
// asked for: the title, the new-game window, the frame with all eight status
// windows (the map among them), every modal window of the window table, the
// match day's three windows and every message and question they show, on a
// new game and on a club some seasons on.
//
// The program starts as the game does (StartApplication: the factor that
// fits, fonts as at 96 dots per inch) on an offscreen desktop it describes
// itself:
//   RALLYMOOR_FIT_DENSITY  the desktop's density in percent (100 = 96 dpi)
//   RALLYMOOR_FIT_SCREEN   its size, default 1920x1080
//   RALLYMOOR_FIT_LANGUAGE en: the game's own English (this build's catalogue)
//   RALLYMOOR_FIT_TRANSLATIONS  further .qm files, separated by ':', installed
//                          before any window is made
//   RALLYMOOR_FIT_SHOTS    a folder for a picture of every window measured
// Each misfit is one line: the window, the control, its text and why.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/calendar.h"
#include "core/record_codes.h"
#include "game/new_game.h"
#include "game/save_check.h"
#include "grounds/windows/building_choice_window.h"
#include "grounds/windows/land_selection.h"
#include "grounds/windows/land_management_window.h"
#include "matches/windows/match_window.h"
#include "players/name_catalogue.h"
#include "players/team_queries.h"
#include "players/windows/coach_window.h"
#include "players/windows/practice_window.h"
#include "shell/new_game_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "text_fit.h"
#include "way_out.h"
#include "ui/click_label.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/message_windows.h"
#include "ui/screen_scale.h"
#include "ui/window_registry.h"

Q_DECLARE_METATYPE(rm::SaveData)

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 11;

// The offscreen desktop's size, as main describes it.
QSize describedScreen;

int DensityPercent() {
    const int percent = qEnvironmentVariableIntValue("RALLYMOOR_FIT_DENSITY");
    return percent > 0 ? percent : 100;
}

// Collects the misfits of every window it is shown, once each, while the
// modal windows are answered as a player who only wants out does (way_out.h).
// The match window is measured while it plays for a while, then ended by the
// quick result.
class Inspector {
public:
    explicit Inspector(Game& game) : out_(game) {
        out_.onFirstSight = [this](QWidget* w) {
            Measure(w);
            if (!qobject_cast<GameWindows*>(w)) Explore(w);
        };
        // Points, games, calls and bouts come and go while it plays.
        out_.answer = [this](QWidget* w, int times) {
            auto* match = qobject_cast<GameWindows*>(w);
            if (!match || times >= 200) return false;
            Measure(match);
            return true;
        };
    }

    QStringList misfits;
    const QStringList& stuck() const { return out_.stuck; }
    int windowsSeen() const { return out_.windowsSeen; }

    void Measure(QWidget* w) {
        for (const QString& m : rm::test::TextsThatDoNotFit(w))
            if (!misfits.contains(m)) misfits << m;
        // To look at what was measured: RALLYMOOR_FIT_SHOTS=folder.
        const QString folder = qEnvironmentVariable("RALLYMOOR_FIT_SHOTS");
        if (folder.isEmpty()) return;
        const QImage picture = w->grab().toImage();
        if (lastShot_.value(w) == picture) return;
        lastShot_[w] = picture;
        const QString name = QString::fromLatin1(w->metaObject()->className()).remove(QStringLiteral("rm::ui::"));
        picture.save(QDir(folder).filePath(QStringLiteral("%1-%2-%3.png").arg(DensityPercent()).arg(++shots_).arg(name)));
    }

    // A window's texts change with what is picked in it (a plot, a tenant,
    // a coach, a category, a speed): each choice is picked once and the
    // window measured again. Picking selects; nothing is bought by it.
    void Explore(QWidget* w) {
        QList<QPointer<QWidget>> choices;
        for (ClickLabel* label : w->findChildren<ClickLabel*>()) choices << label;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isCheckable()) choices << b;
        if (auto* land = qobject_cast<TochiWin*>(w))
            for (QPushButton* plot : land->TochiS) choices << plot;
        for (const QPointer<QWidget>& choice : choices) {
            if (!choice || !choice->isVisible() || !choice->isEnabled() || !w->isVisible()) continue;
            QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
            if (w->isVisible()) Measure(w);
        }
    }

private:
    static inline int shots_ = 0;
    QHash<const QWidget*, QImage> lastShot_;
    rm::test::WayOut out_;
};

SaveData NewClub() {
    SilentScreen quiet;
    Game g(quiet, kSeed);
    NewGame(g);
    g.Saves.TeamName = "港北テニスクラブ";
    g.Saves.YourName = "山田太郎";
    return g.Saves;
}

// Numbers of the catalogue's longest names, longest first: as Japanese
// writes them, or by their readings in any other language.
std::vector<int16_t> LongestNames(std::string (*names)(int), std::string (*readings)(int), int count) {
    std::vector<int16_t> numbers;
    for (int16_t n = 1; n < 150; ++n)
        if (!names(n).empty()) numbers.push_back(n);
    const auto shown = ScreenLanguage() == Language::kJapanese ? names : readings;
    std::stable_sort(numbers.begin(), numbers.end(), [shown](int16_t a, int16_t b) {
        return QString::fromStdString(shown(a)).size() > QString::fromStdString(shown(b)).size();
    });
    numbers.resize(std::min<size_t>(numbers.size(), static_cast<size_t>(count)));
    return numbers;
}

// A club some seasons on, with the widest texts its windows show in play: a
// full team of the longest names, hurt and rested, abilities of three
// digits, every building, item and tenant, sponsors, records of three-digit
// wins, money in 億, long reports, a two-digit season.
SaveData SeasonedClub() {
    SaveData s = NewClub();
    s.Level = 5;
    s.Shikin = 1234567;  // 123億4567万円
    s.Items = {0, kItemOwned, kItemOwned, kItemOwned, kItemOwned, kItemOwned, kItemOwned};
    s.Wilds.DateData = 13 + 47 * 48 + 40;  // 48年目, late in the season
    s.Wilds.CoachPoint = 9999;
    s.Wilds.Tenant = {kHospital, kConvenienceStore, kTennisSchool};
    const std::vector<int16_t> families = LongestNames(FamNames, FamReading, 20),
                                 given = LongestNames(FirNames, FirReading, 20);
    std::string injured, improved;
    for (size_t i = 0; i < 20; ++i) {
        TennisPlayer& p = s.Players[i];
        p = s.Players[i % 6];
        p.NameNum = {families[i % families.size()], given[(i * 7) % given.size()]};
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
        p.Age = static_cast<int16_t>(i % 2 ? -34 : 28);
        p.Trouble = static_cast<uint8_t>(i % 4 == 0 ? 12 : 0);
        p.Breaking = i % 3 == 0 ? kTrue : kFalse;
        p.PaySlary = 12345;
        for (int k = 1; k <= 6; ++k) p.Point[static_cast<size_t>(k)] = static_cast<int16_t>(180 + (i * 13 + k * 7) % 76);
        p.Point[0] = static_cast<int16_t>(i % 5 == 0 ? 3 : 200);
        p.PracMenu = static_cast<uint8_t>(i % 7);
        if (p.Trouble) injured += PlayerFullName(s, static_cast<int>(i)) + "(12)　";
        improved += PlayerFullName(s, static_cast<int>(i)) + "　";
    }
    s.CommentData[0] = injured;
    s.CommentData[1] = improved;
    s.Coaches[9].Elects = kTrue;
    // Coaches of the longest names as well.
    for (size_t c = 1; c < s.Coaches.size(); ++c) s.Coaches[c].NameNum = {static_cast<uint8_t>(families[c % 20]), static_cast<uint8_t>(given[(c * 3) % 20])};
    const int16_t kinds[] = {kIndoorCourt, kIndoorCourt, kLitOutdoorCourt, kLitOutdoorCourt, kOffice,
                             kOutdoorCourt, kTrainingRoom, kBuildingSite, kOutdoorCourt};
    for (size_t i = 0; i < s.CoatData.size(); ++i)
        s.CoatData[i] = {kinds[i], static_cast<int16_t>(kinds[i] <= kLastCourtKind && i % 2 ? 64 : kNewCondition)};
    s.CoatData[7].CoatCondi = 3 * 10 + kIndoorCourt;  // an indoor court, three weeks from done
    for (size_t c = 0; c < s.Games.size(); ++c) s.Games[c] = {static_cast<int16_t>(123 + c), 45, 98765, kTrue, kTrue};
    for (size_t k = 0; k < 2; ++k) s.Sponsors[k].Agreed = kTrue;
    return s;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Shell> shell_;

    Game& G() { return shell_->game(); }
    MainGameWIn* Frame() { return shell_->FrameWindow(); }

    // Every misfit is told on a line of its own before the test fails.
    static void Expect(const Inspector& seen, const QString& where) {
        QVERIFY2(seen.stuck().isEmpty(), qPrintable(where + ": stuck in " + seen.stuck().join(", ")));
        for (const QString& m : seen.misfits) qWarning().noquote() << m;
        QVERIFY2(seen.misfits.isEmpty(), qPrintable(QStringLiteral("%1: %2 texts do not fit").arg(where).arg(seen.misfits.size())));
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // The desktop's density reached Qt, and the game's fonts are as at 96
        // dots per inch all the same: 9 points are 12 pixels of the layout.
        const int dpi = 96 * DensityPercent() / 100;
        QCOMPARE(DesktopDotsPerInch(), dpi);
        // The factor the game chose for that desktop, quarter steps and all,
        // is the one Qt runs at.
        QCOMPARE(qApp->devicePixelRatio(), ChooseScale(1, dpi, describedScreen).factor);
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
        QCOMPARE(QFontInfo(DisplayFaceFont(9)).pixelSize(), 12);
    }
    void cleanup() {
        shell_.reset();
        dir_.reset();
    }

    void everyWindowFits_data() {
        QTest::addColumn<SaveData>("record");
        QTest::newRow("new club") << NewClub();
        QTest::newRow("seasoned club") << SeasonedClub();
    }
    void everyWindowFits() {
        QFETCH(SaveData, record);
        QVERIFY2(IsPlayable(record), CheckSave(record).empty() ? "" : CheckSave(record).front().c_str());
        dir_ = std::make_unique<QTemporaryDir>();
        shell_ = std::make_unique<Shell>(fs::path(dir_->path().toStdString()) / "Data", 60000, kSeed);
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(1, record);
        G().SystemSaves.GameSpeed = 2;

        shell_->ShowTitle();
        QVERIFY(QTest::qWaitForWindowExposed(shell_->TitleWindow()));
        {
            Inspector seen(G());
            seen.Measure(shell_->TitleWindow());
            shell_->TitleWindow()->SaveData[0]->click();  // a free slot: the new-game window
            QVERIFY(shell_->NewGameWindow() && QTest::qWaitForWindowExposed(shell_->NewGameWindow()));
            seen.Measure(shell_->NewGameWindow());
            shell_->NewGameWindow()->reject();  // back to the title
            Expect(seen, QStringLiteral("title and new game"));
        }
        QTRY_VERIFY(shell_->TitleWindow() && shell_->TitleWindow()->isVisible());
        {
            Inspector seen(G());
            shell_->TitleWindow()->SaveData[1]->click();  // continued, as a player does
            Expect(seen, QStringLiteral("continuing"));
        }
        QVERIFY(Frame() && Frame()->isVisible());

        // The frame at its first size with every status window open, each
        // player of the grid and each category of the results picked, and
        // each plot picked on the map (the land information shows its name
        // and upkeep).
        for (int n = kFirstChildWindow; n <= kLastChildWindow; ++n) Frame()->OpenChild(n);
        QCoreApplication::processEvents();
        {
            Inspector seen(G());
            seen.Measure(Frame());
            seen.Explore(Frame());
            for (int plot = 0; plot < kPlots; ++plot) {
                SelectPlot(Land(shell_->app()), plot);
                Frame()->RefreshAll();
                seen.Measure(Frame());
            }
            Expect(seen, QStringLiteral("the frame"));
        }

        // Every modal window of the table; the practice settings last
        // (leaving them without a coach hires one); the match day on a day
        // with a match.
        std::vector<const WindowDescription*> modals;
        for (const WindowDescription& row : shell_->windows().Rows())
            if (row.kind == WindowKind::Modal) modals.push_back(&row);
        std::stable_partition(modals.begin(), modals.end(), [](const WindowDescription* row) {
            return row->id != WindowId::PracMenuWin && row->id != WindowId::PracMenuWinNoClose;
        });
        // A club some seasons on has their history: every stage and a money
        // line from a debt to the cap.
        if (YearOf(CurrentDate(G().Saves)) > 1)
            for (int season = 1; season < YearOf(CurrentDate(G().Saves)); ++season) {
                SeasonRow row{season, 1 + season % 5, season % 7 == 0 ? -123456 : int64_t{season} * season * 450000,
                              20, 123, 45, 98765, {}};
                for (int k = 1; k <= kOfficialCompetitions; ++k)
                    row.bestRound[static_cast<size_t>(k - 1)] = static_cast<uint8_t>(season % 6 == 0 ? 0 : 10 * k + 1 + (season + k) % 5);
                G().History.rows.push_back(row);
            }
        int seenWindows = 0;
        for (const WindowDescription* row : modals) {
            if (row->id == WindowId::MatchDay) G().Saves.DiaryCell(CurrentDate(G().Saves)).Kind = 1;
            Inspector seen(G());
            G().OpenWindow(row->id);
            seenWindows += seen.windowsSeen();
            Expect(seen, QStringLiteral("window id %1").arg(static_cast<int>(row->id)));
        }
        QVERIFY(seenWindows >= static_cast<int>(modals.size()));

        Inspector seen(G());
        Frame()->Menus().FSave->trigger();
        Expect(seen, QStringLiteral("leaving"));
    }
};

int main(int argc, char** argv) {
    // The offscreen desktop: its size and density as a display reports them.
    const int percent = DensityPercent();
    QString size = qEnvironmentVariable("RALLYMOOR_FIT_SCREEN", QStringLiteral("1920x1080"));
    const QStringList wh = size.split(QLatin1Char('x'));
    describedScreen = QSize(wh.value(0).toInt(), wh.value(1).toInt());
    const QString config = QDir::temp().filePath(QStringLiteral("rallymoor-fit-%1.json").arg(QCoreApplication::applicationPid()));
    if (!qEnvironmentVariableIsSet("RALLYMOOR_DESKTOP_DPI")) {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 2;
        file.write(QStringLiteral(R"({"screens": [{"name": "fit", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                  R"("logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(wh.value(0).toInt())
                       .arg(wh.value(1).toInt())
                       .arg(96 * percent / 100)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    // As the game starts: this program may start itself again here.
    const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    QFile::remove(config);
    UseJapaneseFaceByDefault();
    const QString language = qEnvironmentVariable("RALLYMOOR_FIT_LANGUAGE");
    if (!language.isEmpty()) {
        const std::optional<Language> l = LanguageFromCode(language.toStdString());
        SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
        if (!l || !UseLanguage(*l)) {
            qCritical("no catalogue for %s in %s", qPrintable(language), RALLYMOOR_BUILD_TRANSLATIONS);
            return 2;
        }
    }
    std::vector<std::unique_ptr<QTranslator>> languages;
    for (const QString& path : qEnvironmentVariable("RALLYMOOR_FIT_TRANSLATIONS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(path)) {
            qCritical("cannot load %s", qPrintable(path));
            return 2;
        }
        QCoreApplication::installTranslator(t.get());
        languages.push_back(std::move(t));
    }
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_fit_test.moc"
