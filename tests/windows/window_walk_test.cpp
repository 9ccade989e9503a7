// Every window the game has, walked once on a new game and once on an odd
// record continued from the title: each modal window of the window table,
// each status window inside the frame, every menu item and toolbar button.
// Each opens and is drawn without crashing and closes, and a window that
// remembers its place comes back where it was moved. Windows join the walk
// with their row in the table.
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "game/new_game.h"
#include "game/save_check.h"
#include "grounds/windows/building_choice_window.h"
#include "players/team_queries.h"
#include "matches/windows/match_window.h"
#include "players/windows/coach_window.h"
#include "players/windows/practice_window.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/child_window.h"
#include "ui/main_window.h"
#include "ui/message_windows.h"
#include "ui/toolbar.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"
#include "way_out.h"

Q_DECLARE_METATYPE(rm::SaveData)

using namespace rm;
using namespace rm::ui;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 11;

// Every modal window that comes is answered as a player who only wants out
// does (way_out.h), and noted as it was first seen. Leaving the practice
// settings without a coach is tried first: it must be refused.
class WayOut {
public:
    explicit WayOut(Game& game) : out_(game) {
        out_.onFirstSight = [this](QWidget* w) {
            const bool message = dynamic_cast<MessageLook*>(w) != nullptr;
            seen.append({w->windowTitle(), w->pos(), message});
            w->grab();  // drawn once, whatever the record holds
            if (!message && onFirstWindow) std::exchange(onFirstWindow, nullptr)(w);
        };
        out_.answer = [this, &game](QWidget* w, int) {
            if (auto* practice = qobject_cast<PracMenuWin*>(w); practice && HiredCoach(game.Saves) == 0) {
                practice->reject();
                practiceRefused = practice->isVisible();
            }
            return false;
        };
    }

    struct Seen {
        QString title;
        QPoint pos;
        bool message;
    };
    QList<Seen> seen;
    // Runs on the first window that is not a message or a question.
    std::function<void(QWidget*)> onFirstWindow;
    const QStringList& stuck() const { return out_.stuck; }
    bool practiceRefused = false;

    const Seen* FirstWindow() const {
        for (const Seen& s : seen)
            if (!s.message) return &s;
        return nullptr;
    }

private:
    rm::test::WayOut out_;
};

SaveData NamedNewGame() {
    SilentScreen quiet;
    Game g(quiet, kSeed);
    NewGame(g);
    g.Saves.TeamName = "東京";
    g.Saves.YourName = "山田";
    return g.Saves;
}

// A record at the edges of what the game stores: a full team of twenty, all
// injured and half of them resting, no coach, deep in debt, the last season's
// April, abilities at 0 and 255, the points at their cap, long texts.
SaveData OddRecord() {
    SaveData s = NamedNewGame();
    s.TeamName = "とても長い名前のテニスチーム・ワールドクラス選抜メンバーズ";
    s.YourName = "名無しの権兵衛さん";
    s.Shikin = -987654321;
    s.Level = 5;
    s.Items = {0, 4, 4, 4, 4, 4, 4};
    s.Wilds.DateData = 13 + 98 * 48 + 3;  // 99年目4月4週
    s.Wilds.WeatherData = 2;
    s.Wilds.CoachPoint = 10000;
    std::string injured, improved;
    for (int i = 0; i < 20; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        if (i >= 6) p = s.Players[static_cast<size_t>(i % 6)];
        p.NameNum = {static_cast<int16_t>(i * 7 % 49 + 1), static_cast<int16_t>(i * 11 % 65 + 1)};
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
        p.Age = static_cast<int16_t>(i % 2 ? -35 : 83);
        p.Trouble = static_cast<uint8_t>(i % 10 + 1);
        p.Breaking = i % 2 ? kTrue : kFalse;
        p.Point[0] = 0;
        for (int k = 1; k <= 6; ++k) p.Point[static_cast<size_t>(k)] = static_cast<int16_t>(i % 2 ? 255 : 0);
        p.Point[8] = 400;
        p.PracMenu = static_cast<uint8_t>(i % 7);
        injured += PlayerFullName(s, i) + "(" + std::to_string(p.Trouble) + ")　";
        improved += PlayerFullName(s, i) + "　";
    }
    s.CommentData[0] = injured;
    s.CommentData[1] = improved;
    return s;
}

QString Name(WindowId id) { return QStringLiteral("window id %1").arg(static_cast<int>(id)); }

}  // namespace

class WindowWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Shell> shell_;

    Game& G() { return shell_->game(); }
    MainGameWIn* Frame() { return shell_->FrameWindow(); }

    // Opens the window as the game does, moves it, closes it; when its row
    // keeps a place, opens it again and finds it there.
    void WalkModal(const WindowDescription& row, QPoint place) {
        const WindowId id = row.id;
        const bool noCoach = HiredCoach(G().Saves) == 0;
        const bool practice = id == WindowId::PracMenuWin || id == WindowId::PracMenuWinNoClose;
        // The match day shows its windows only on a day with a match.
        const bool matchDay = id == WindowId::MatchDay;
        if (matchDay) G().Saves.DiaryCell(CurrentDate(G().Saves)).Kind = 1;
        {
            WayOut out(G());
            out.onFirstWindow = [place](QWidget* w) { w->move(place); };
            G().OpenWindow(id);
            QVERIFY2(out.stuck().isEmpty(), qPrintable(Name(id) + ": " + out.stuck().join(", ")));
            const WayOut::Seen* first = out.FirstWindow();
            QVERIFY2(first, qPrintable(Name(id) + " showed no window"));
            // The pre-match screen, the first of the match day, has no caption.
            QVERIFY2(!first->title.isEmpty() || matchDay, qPrintable(Name(id)));
            if (practice && noCoach) {
                QVERIFY2(out.practiceRefused, "the practice settings were left without a coach");
                QVERIFY(HiredCoach(G().Saves) != 0);
            }
        }
        if (!row.keepsPlace) return;
        const size_t number = static_cast<size_t>(row.number);
        const SystemData& sys = G().SystemSaves;
        QCOMPARE(sys.FormPosition[0][number], place.x() * kTwipsPerPixel);
        QCOMPARE(sys.FormPosition[1][number], place.y() * kTwipsPerPixel);
        WayOut again(G());
        G().OpenWindow(id);
        QVERIFY(again.FirstWindow());
        QCOMPARE(again.FirstWindow()->pos, place);
    }

    // Opens the status window as the menu does (the map has no menu item),
    // closes it as the user does, and opens it again at the moved place.
    void WalkChild(int number, QAction* menu, QPoint place) {
        const QString name = QStringLiteral("child window %1").arg(number);
        auto open = [&] {
            if (menu) menu->trigger();
            else Frame()->OpenChild(number);
        };
        SystemData& sys = G().SystemSaves;
        const size_t flag = static_cast<size_t>(number - 20);
        const bool exists = shell_->windows().HasChild(number);
        if (menu) QCOMPARE(menu->isEnabled(), exists);
        if (!exists) {
            QVERIFY2(!Frame()->OpenChild(number), qPrintable(name));
            return;
        }
        open();
        QMdiSubWindow* sub = Frame()->ChildFrameOf(number);
        QVERIFY2(sub && sub->isVisible() && Frame()->Child(number), qPrintable(name));
        QVERIFY2(!sub->windowTitle().isEmpty(), qPrintable(name));
        QVERIFY2(!sub->grab().isNull(), qPrintable(name));
        QCOMPARE(sys.FormVisible[flag], kTrue);
        sub->move(place);
        sub->close();
        QVERIFY2(!Frame()->Child(number), qPrintable(name));
        QCOMPARE(sys.FormVisible[flag], kFalse);
        QCOMPARE(sys.FormPosition[0][static_cast<size_t>(number)], place.x() * kTwipsPerPixel);

        open();
        QVERIFY2(Frame()->Child(number), qPrintable(name));
        QCOMPARE(Frame()->ChildFrameOf(number)->pos(), place);
        QCOMPARE(sys.FormVisible[flag], kTrue);
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanup() {
        shell_.reset();
        dir_.reset();
    }

    void everyWindow_data() {
        QTest::addColumn<SaveData>("record");
        QTest::newRow("new game") << NamedNewGame();
        QTest::newRow("odd record") << OddRecord();
    }
    void everyWindow() {
        QFETCH(SaveData, record);
        QVERIFY(IsPlayable(record));
        dir_ = std::make_unique<QTemporaryDir>();
        shell_ = std::make_unique<Shell>(fs::path(dir_->path().toStdString()) / "Data", 60000, kSeed);
        const WindowRegistry& windows = shell_->windows();
        // The about box and the speed window are in the walk.
        QVERIFY(windows.Has(WindowId::Versions) && windows.Has(WindowId::SetWIn));
        shell_->files().EnsureFiles();
        shell_->files().WriteSlot(1, record);

        // Continued from the title, as a player does.
        shell_->ShowTitle();
        {
            WayOut out(G());
            shell_->TitleWindow()->SaveData[1]->click();
            QVERIFY(out.stuck().isEmpty());
        }
        QVERIFY(Frame() && Frame()->isVisible());
        QCOMPARE(G().Saves.TeamName, record.TeamName);

        const GameMenus& m = Frame()->Menus();
        const std::vector<std::pair<int, QAction*>> children = {
            {kGameSeisekiWin, m.WSS}, {kHomeWin, m.WHS},     {kPrahoukokuWin, m.WPraHou}, {kSensyuShosaiWin, m.Gsele},
            {kSensyuWin, m.GShousai}, {kThisWeekWin, m.WYotei}, {kTochiInfoWin, m.TShousai}, {kVisualWindow, nullptr},
        };
        int walked = 0;
        for (const auto& [number, menu] : children) {
            WalkChild(number, menu, QPoint(8 + 9 * (number - 20), 6 + 7 * (number - 20)));
            walked += windows.HasChild(number);
        }
        QVERIFY(walked >= 5);
        QVERIFY(!Frame()->grab().isNull());

        // Every modal row of the table; the practice settings go last:
        // leaving them without a coach hires one.
        std::vector<const WindowDescription*> modals;
        for (const WindowDescription& row : windows.Rows())
            if (row.kind == WindowKind::Modal) modals.push_back(&row);
        std::stable_partition(modals.begin(), modals.end(), [](const WindowDescription* row) {
            return row->id != WindowId::PracMenuWin && row->id != WindowId::PracMenuWinNoClose;
        });
        walked = 0;
        for (const WindowDescription* row : modals) {
            const int i = static_cast<int>(row->id);
            // Places apart from one another that keep the widest windows on
            // the offscreen screen (800 wide).
            WalkModal(*row, QPoint(30 + 7 * (i % 12), 20 + 7 * (i % 12)));
            ++walked;
        }
        QVERIFY(walked >= 6);

        // Every menu item and toolbar button that is offered opens its window.
        const std::vector<std::pair<QAction*, WindowId>> menus = {
            {m.FSet, WindowId::SetWIn},         {m.GIti, WindowId::PlayerSetWin}, {m.GShiai, WindowId::GameSetWin},
            {m.GPra, WindowId::PracMenuWin},    {m.GItem, WindowId::ItemsWin},    {m.Tkanri, WindowId::TochiWin},
            {m.Titi, WindowId::WholeTochiWin},  {m.TTenant, WindowId::TennantBuilt}, {m.WZimu, WindowId::ZimuWin},
            {m.Iver, WindowId::Versions},
        };
        for (const auto& [action, id] : menus) {
            QCOMPARE(action->isEnabled(), windows.Has(id));
            if (!action->isEnabled()) continue;
            WayOut out(G());
            action->trigger();
            QVERIFY2(out.FirstWindow() && out.stuck().isEmpty(), qPrintable(action->text()));
        }
        for (int button = 1; button < kToolbarButtons; ++button) {
            const bool offered = windows.Has(ToolbarWindow(button));
            QCOMPARE(Frame()->Toolbar()->FaceShown(button) != ToolbarFace::Disabled, offered);
            if (!offered) continue;
            WayOut out(G());
            QWidget* spot = Frame()->Toolbar()->Spot(button);
            QTest::mousePress(spot, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseRelease(spot, Qt::LeftButton, {}, QPoint(10, 10));
            QVERIFY2(out.FirstWindow() && out.stuck().isEmpty(), qPrintable(QString::number(button)));
        }

        // Left with the save question; what the walk leaves is a game the
        // title can load again.
        {
            WayOut out(G());
            m.FSave->trigger();
            QCOMPARE(out.seen.size(), 1);
            QCOMPARE(out.seen[0].title, QString());
        }
        QTRY_VERIFY(!Frame());
        QVERIFY(shell_->TitleWindow());
        const SaveData saved = shell_->files().ReadSlot(1);
        QCOMPARE(saved.TeamName, record.TeamName);
        QVERIFY(IsPlayable(saved));
        QVERIFY(shell_->TitleWindow()->PrevText(1).startsWith(QString::fromStdString(record.TeamName)));
    }
};

QTEST_MAIN(WindowWalkTest)
#include "window_walk_test.moc"
