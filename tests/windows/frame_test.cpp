#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QScrollBar>
#include <QtTest>

#include "core/save_codec.h"
#include "frame_fixture.h"
#include "ui/date_window.h"
#include "ui/toolbar.h"
#include "ui/web_address.h"

using namespace rm;
using rm::test::FrameFixture;

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void captionShowsTeamDateAndFunds();
    void opensWithStoredSizeCentred();
    void closeWhileClockRunsIsRefused();
    void closeWithClockStoppedAsksThenSaves();
    void failedSaveKeepsTheGameOpen();
    void eraseTeam_data();
    void eraseTeam();
    void toolbarReleaseOutsideRunsCommand();
    void toolbarButtonsWithoutWindowsAreDisabled();
    void sheetsForDenseScreensKeepTheirPlaces();
    void menusOpenWindowsThatExist();
    void modalDialogPausesClock();
    void anotherProgramDoesNotPauseClock();
    void gameEndedByClockClosesFrame();
    void helpMenuWithoutItsPageSaysWhereItShouldBe();
    void keysPlayersExpect();
    void toolbarButtonsAreMenuItemsWithKeys();
    void everyMenuLetterIsItsMenusOwn();
    void menuBarOpensFromTheKeyboard_data();
    void menuBarOpensFromTheKeyboard();
    void sizeIsKeptOnlyWhereTheFrameFits();
    void sizeForcedBySmallScreenIsNotKept();
    void smallFrameScrollsToItsStatusWindows();
};

// A test program has no help page beside it.
void FrameTest::helpMenuWithoutItsPageSaysWhereItShouldBe() {
    FrameFixture f;
    auto* frame = f.Open();
    frame->Menus().IHP->trigger();
    QCOMPARE(f.screen.messages.size(), size_t{1});
    QVERIFY(f.screen.messages[0].text.find("help/index.html") != std::string::npos);
}

// Ctrl+Q leaves as セーブして終了する does (asking first), F1 opens the help
// page as ＨＰ does, from an item that says it is help.
void FrameTest::keysPlayersExpect() {
    FrameFixture f;
    auto* frame = f.Open();
    const ui::GameMenus& m = frame->Menus();
    QCOMPARE(m.IHelp->text(), QStringLiteral("ヘルプ(&H)"));
    QCOMPARE(m.IHP->text(), QStringLiteral("ＨＰ(&P)"));
    QCOMPARE(m.IHelp->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(m.FSave->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));

    f.screen.answers = {false};
    QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.screen.questions.size(), size_t{1});
    QCOMPARE(f.screen.questions[0].text, std::string("保存して終了しますか？"));
    QVERIFY(frame->isVisible());

    QTest::keyClick(frame, Qt::Key_F1);
    QCOMPARE(f.screen.messages.size(), size_t{1});
    QVERIFY(f.screen.messages[0].text.find("help/index.html") != std::string::npos);
}

// Each toolbar button is a menu item: F2 to F9 from the left, the key in
// its tip and in the menu, the strip's faces greyed as the items are; the
// keys do what the buttons do.
void FrameTest::toolbarButtonsAreMenuItemsWithKeys() {
    FrameFixture f;
    f.screen.existing = {WindowId::GameSetWin, WindowId::ItemsWin};
    auto* frame = f.Open();
    const ui::GameMenus& m = frame->Menus();
    const std::array<QAction*, ui::kToolbarButtons> items{m.GNext, m.GPra,  m.GShiai, m.GItem,
                                                          m.FSet,  m.WZimu, m.GIti,   m.Titi};
    const std::array<const char*, ui::kToolbarButtons> keys{"F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
    for (int i = 0; i < ui::kToolbarButtons; ++i) {
        QAction* a = frame->ToolbarAction(i);
        QCOMPARE(a, items[static_cast<size_t>(i)]);
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(keys[static_cast<size_t>(i)])));
        QVERIFY(!a->associatedObjects().isEmpty());  // in a menu
        QCOMPARE(a->toolTip(), ui::PlainCaption(a->text()) + QStringLiteral(" (%1)").arg(keys[static_cast<size_t>(i)]));
        QCOMPARE(frame->Toolbar()->Spot(i)->toolTip(), a->toolTip());
        QCOMPARE(frame->Toolbar()->FaceShown(i),
                 a->isEnabled() ? ui::ToolbarFace::Released : ui::ToolbarFace::Disabled);
    }
    QCOMPARE(m.GNext->text(), QStringLiteral("翌週(&N)"));
    QCOMPARE(m.GNext->toolTip(), QStringLiteral("翌週 (F2)"));
    QVERIFY(m.GNext->isEnabled() && m.GShiai->isEnabled() && m.GItem->isEnabled());
    QVERIFY(!m.GPra->isEnabled() && !m.Titi->isEnabled());

    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F3);  // 練習: greyed, nothing opens
    QTest::keyClick(frame, Qt::Key_F5);  // 道具
    QCOMPARE(f.screen.opened, (std::vector<WindowId>{WindowId::ItemsWin}));
    QVERIFY(!frame->ClockRunning());
    QTest::keyClick(frame, Qt::Key_F2);  // 翌週
    QVERIFY(frame->ClockRunning());
    QCOMPARE(frame->Home()->Clock().intervalMs, kDaySpeedMs);
}

// Within a menu no two items share a letter, so one press of it chooses.
void FrameTest::everyMenuLetterIsItsMenusOwn() {
    FrameFixture f;
    auto* frame = f.Open();
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        QSet<QChar> letters;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            const qsizetype at = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
            const QChar letter = a->text().at(at + 1).toUpper();
            QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
            letters.insert(letter);
            if (a->menu()) walk(a->menu()->actions());
        }
    };
    walk(frame->menuBar()->actions());
}

void FrameTest::menuBarOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt alone") << int(Qt::Key_Alt);
}

// F10 opens the first menu; Alt pressed and let go alone highlights it, the
// arrows then open and walk the menus. Escape leaves either.
void FrameTest::menuBarOpensFromTheKeyboard() {
    QFETCH(int, key);
    FrameFixture f;
    auto* frame = f.Open();
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QMenuBar* bar = frame->menuBar();
    QTest::keyClick(frame, Qt::Key(key));
    QTRY_COMPARE(bar->activeAction(), bar->actions().value(0));
    if (key == Qt::Key_F10) {
        QTRY_COMPARE(QApplication::activePopupWidget(), bar->actions().value(0)->menu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame, Qt::Key_Escape);
    QTRY_VERIFY(!bar->activeAction());
}

// Sizes in logical pixels; decorations of 10 x 30 as a window manager adds.
void FrameTest::sizeIsKeptOnlyWhereTheFrameFits() {
    const QSize decorations(10, 30);
    const struct {
        QSize frame, forced, available;
        bool kept;
    } cases[] = {
        {{1100, 800}, {}, {1920, 1050}, true},             // the player's size on a large screen
        {{800, 560}, {}, {1920, 1050}, true},              // made small there by the player
        {{1034, 750}, {}, {1034, 750}, true},              // the first size with its decorations just fits
        {{1024, 720}, {}, {1033, 750}, false},             // a pixel too narrow for it
        {{1024, 720}, {}, {1366, 700}, false},             // a laptop with a panel
        {{1366, 700}, {1366, 700}, {1366, 700}, false},    // shrunk to that screen
        {{1920, 1050}, {1920, 1050}, {1920, 1050}, false}, // a larger size kept from a larger screen
        {{1500, 900}, {1920, 1050}, {1920, 1050}, true},   // changed by the player since
    };
    for (const auto& c : cases)
        QVERIFY2(ui::KeepsFrameSize(c.frame, c.forced, decorations, c.available) == c.kept,
                 qPrintable(QString("%1x%2 on %3x%4").arg(c.frame.width()).arg(c.frame.height())
                                .arg(c.available.width()).arg(c.available.height())));
}

// The offscreen screen (800 x 800) is narrower than the frame's first size:
// the frame opens as wide as the screen less room for a caption and borders
// (16 x 48) for this run, and the settings keep 1024 x 720.
void FrameTest::sizeForcedBySmallScreenIsNotKept() {
    FrameFixture f;
    f.game.SystemSaves.FormSize = {1024 * 15, 720 * 15, 0};
    auto* frame = f.Open();
    QCOMPARE(frame->size(), QSize(784, 720));
    f.screen.answers = {true};
    QVERIFY(frame->close());
    QCOMPARE(f.files.ReadSettings().FormSize, (std::array<int32_t, 3>{1024 * 15, 720 * 15, 0}));
}

// A frame smaller than the status windows' places scrolls to them, and a
// place kept while scrolled is the place in the whole status area.
void FrameTest::smallFrameScrollsToItsStatusWindows() {
    FrameFixture f;
    SystemData& sys = f.game.SystemSaves;
    f.game.SystemSaves.FormSize = {500 * 15, 400 * 15, 0};
    ui::FormVisibleOf(sys, ui::kThisWeekWin) = kTrue;
    sys.FormPosition[0][ui::kThisWeekWin] = 600 * 15;
    sys.FormPosition[1][ui::kThisWeekWin] = 450 * 15;
    auto* frame = f.Open();
    QCoreApplication::processEvents();
    QMdiArea* area = frame->ClientArea();
    QMdiSubWindow* week = frame->ChildFrameOf(ui::kThisWeekWin);
    QVERIFY(week);
    QVERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
    QCOMPARE(week->pos(), QPoint(600, 450));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(area->viewport()->rect().contains(week->geometry()));
    week->close();
    QCOMPARE(sys.FormPosition[0][ui::kThisWeekWin], 600 * 15);
    QCOMPARE(sys.FormPosition[1][ui::kThisWeekWin], 450 * 15);
}

void FrameTest::captionShowsTeamDateAndFunds() {
    FrameFixture f;
    auto* frame = f.Open();
    const QString expected = QStringLiteral("チーム名 東京　監督名 山田　1年目 4月 1週　資金 3000万円");
    QCOMPARE(frame->windowTitle(), expected);

    f.game.Saves.Shikin = -25;
    f.game.Saves.Wilds.DateData = 60;  // season 1, March week 4
    frame->RefreshStatus();
    QCOMPARE(frame->windowTitle(), QStringLiteral("チーム名 東京　監督名 山田　1年目 3月 4週　資金 -25万円"));
}

void FrameTest::opensWithStoredSizeCentred() {
    FrameFixture f;
    f.game.SystemSaves.FormSize = {500 * 15, 400 * 15, 0};
    auto* frame = f.Open();
    QCOMPARE(frame->size(), QSize(500, 400));
    const QRect screen = frame->screen()->availableGeometry();
    QVERIFY(qAbs(frame->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame->geometry().center().y() - screen.center().y()) <= 1);
    f.Discard();

    // A fresh settings file holds 0, 0: the frame still opens at a usable size.
    f.game.SystemSaves.FormSize = {0, 0, 0};
    frame = f.Open();
    QVERIFY(frame->width() >= 640 && frame->height() >= 480);
}

void FrameTest::closeWhileClockRunsIsRefused() {
    FrameFixture f;
    f.game.SystemSaves.FormSize = {640 * 15, 480 * 15, 0};
    auto* frame = f.Open();
    frame->RunToolbarCommand(0);  // 翌週
    QVERIFY(frame->ClockRunning());

    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    QCOMPARE(f.screen.questions.size(), size_t{0});
    QCOMPARE(f.screen.messages.size(), size_t{1});
    QCOMPARE(f.screen.messages[0].text, std::string("時計が止まってから終了してください。"));
    QCOMPARE(f.screen.messages[0].caption, std::string("ゲーム進行中"));
    QCOMPARE(f.screen.messages[0].fontSize, 12);
    QCOMPARE(f.titleShown, 0);
    // The settings were written all the same.
    const SystemData onDisk = f.files.ReadSettings();
    QCOMPARE(onDisk.FormSize[0], 640 * 15);
    QCOMPARE(onDisk.FormSize[1], 480 * 15);
    QCOMPARE(f.files.ReadSlot(2).TeamName, std::string());
}

void FrameTest::closeWithClockStoppedAsksThenSaves() {
    FrameFixture f;
    auto* frame = f.Open();
    QVERIFY(!frame->ClockRunning());

    f.screen.answers = {false};
    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    QCOMPARE(f.screen.questions.size(), size_t{1});
    QCOMPARE(f.screen.questions[0].text, std::string("保存して終了しますか？"));
    QCOMPARE(f.screen.questions[0].caption, std::string());
    QCOMPARE(f.screen.questions[0].fontSize, 12);
    QCOMPARE(f.SlotSize(), std::uintmax_t{0});

    f.screen.answers = {true};
    QVERIFY(frame->close());
    QCOMPARE(f.titleShown, 1);
    QCOMPARE(f.SlotSize(), std::uintmax_t{30686});
    QCOMPARE(f.files.ReadSlot(2).TeamName, std::string("東京"));
    f.Discard();
    QVERIFY(f.frame.isNull());
}

void FrameTest::failedSaveKeepsTheGameOpen() {
    FrameFixture f;
    auto* frame = f.Open();
    // A folder where the slot file should be: the write cannot replace it.
    std::filesystem::remove(f.files.SlotPath(2));
    std::filesystem::create_directory(f.files.SlotPath(2));

    f.screen.answers = {true};
    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    QCOMPARE(f.titleShown, 0);
    QVERIFY(!f.screen.messages.empty());
    QVERIFY(f.screen.messages.back().text.rfind("セーブできませんでした。", 0) == 0);

    std::filesystem::remove(f.files.SlotPath(2));
    f.screen.answers = {true};
    QVERIFY(frame->close());
    QCOMPARE(f.titleShown, 1);
    QCOMPARE(f.files.ReadSlot(2).TeamName, std::string("東京"));
}

void FrameTest::eraseTeam_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("no keeps the game") << false;
    QTest::newRow("yes frees the slot") << true;
}

void FrameTest::eraseTeam() {
    QFETCH(bool, answer);
    FrameFixture f;
    auto* frame = f.Open();
    frame->RunToolbarCommand(0);  // even with the clock running
    f.screen.answers = {answer};
    frame->Menus().FErase->trigger();

    QCOMPARE(f.screen.questions.size(), size_t{1});
    QCOMPARE(f.screen.questions[0].text, std::string("このチームを消しますか？"));
    QVERIFY(f.screen.messages.empty());
    if (!answer) {
        QVERIFY(frame->isVisible());
        QCOMPARE(f.game.Saves.TeamName, std::string("東京"));
        QCOMPARE(f.SlotSize(), std::uintmax_t{0});
        return;
    }
    QVERIFY(f.frame.isNull() || f.frame->IsClosing());
    QCOMPARE(f.titleShown, 1);
    QCOMPARE(f.SlotSize(), kEmptySaveSize + 4);  // only the manager's name is left
    QCOMPARE(f.files.ReadSlot(2).TeamName, std::string());
}

void FrameTest::toolbarReleaseOutsideRunsCommand() {
    FrameFixture f;
    f.screen.existing = {WindowId::PracMenuWin};
    auto* frame = f.Open();
    ui::ToolbarStrip* strip = frame->Toolbar();
    QWidget* spot = strip->Spot(1);
    QCOMPARE(spot->geometry(), QRect(85, 5, 70, 30));

    QTest::mousePress(spot, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(strip->FaceShown(1), ui::ToolbarFace::Pressed);
    QVERIFY(f.screen.opened.empty());
    QTest::mouseRelease(spot, Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(strip->FaceShown(1), ui::ToolbarFace::Released);
    QCOMPARE(f.screen.opened, std::vector<WindowId>{WindowId::PracMenuWin});

    // 翌週 starts the clock at day speed, opening the date window if needed.
    frame->ChildFrameOf(ui::kHomeWin)->close();
    QVERIFY(!frame->Home());
    QTest::mousePress(strip->Spot(0), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(strip->Spot(0), Qt::LeftButton, {}, QPoint(-50, 90));
    QVERIFY(frame->Home());
    QCOMPARE(frame->Home()->Clock().intervalMs, 20);
}

// A sheet drawn at twice the density, brought back to the plain size, is
// the plain sheet: the same faces in the same places, only sharper.
void FrameTest::sheetsForDenseScreensKeepTheirPlaces() {
    auto closeTo = [](const QImage& plain, const QImage& dense) {
        QImage down = dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32);
        const QImage one = plain.convertToFormat(QImage::Format_ARGB32);
        double diff = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QColor a = one.pixelColor(x, y), b = down.pixelColor(x, y);
                diff += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        return diff / (3.0 * one.width() * one.height()) < 12;  // of 255: edges differ, faces do not move
    };
    const QImage& toolbar = ui::ToolbarSheet(2);
    QCOMPARE(toolbar.size(), QSize(861 * 2, 270 * 2));
    QCOMPARE(toolbar.devicePixelRatio(), 2.0);
    QVERIFY(closeTo(ui::ToolbarSheet(), toolbar));
    QCOMPARE(ui::ClockFace(2).size(), QSize(81 * 2, 80 * 2));
    QVERIFY(closeTo(ui::ClockFace(), ui::ClockFace(2)));
    // A sheet shifted by a few pixels is told apart.
    QVERIFY(!closeTo(ui::ToolbarSheet(), ui::ToolbarSheet(2).copy(40, 0, 861 * 2, 270 * 2)));
}

void FrameTest::toolbarButtonsWithoutWindowsAreDisabled() {
    FrameFixture f;
    f.screen.existing = {WindowId::SetWIn};
    auto* frame = f.Open();
    ui::ToolbarStrip* strip = frame->Toolbar();
    for (int i = 0; i < ui::kToolbarButtons; ++i) {
        const bool usable = i == 0 || i == 4;
        QCOMPARE(strip->FaceShown(i), usable ? ui::ToolbarFace::Released : ui::ToolbarFace::Disabled);
    }
    QTest::mousePress(strip->Spot(2), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(strip->FaceShown(2), ui::ToolbarFace::Disabled);
    QTest::mouseRelease(strip->Spot(2), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.screen.opened.empty());
}

void FrameTest::menusOpenWindowsThatExist() {
    FrameFixture f;
    f.screen.existing = {WindowId::GameSetWin, WindowId::Versions};
    auto* frame = f.Open();
    const ui::GameMenus& m = frame->Menus();
    const std::vector<std::pair<QAction*, QString>> captions{
        {m.FErase, "このチームを消す"}, {m.FSave, "セーブして終了する"}, {m.FSet, "設定"},
        {m.Gsele, "選手選択"},         {m.GShousai, "選手詳細"},         {m.GIti, "選手一覧"},
        {m.GShiai, "試合申込み"},      {m.GPra, "練習設定"},             {m.GItem, "アイテム一覧"},
        {m.TShousai, "土地詳細"},      {m.Tkanri, "土地管理"},           {m.Titi, "土地一覧"},
        {m.TTenant, "テナント"},       {m.WZimu, "事務"},                {m.WPraHou, "練習報告"},
        {m.WHS, "日付・資金"},         {m.WSS, "試合成績"},              {m.WYotei, "予定"},
        {m.Iver, "バージョン"},        {m.IHP, "ＨＰ"},
    };
    // Each with its letter in brackets after the menu's own words.
    for (const auto& [action, caption] : captions) {
        QCOMPARE(ui::PlainCaption(action->text()), caption);
        QVERIFY2(action->text().contains(QRegularExpression(QStringLiteral("\\(&[A-Z]\\)$"))), qPrintable(action->text()));
    }

    QVERIFY(m.GShiai->isEnabled());
    QVERIFY(m.Iver->isEnabled());
    QVERIFY(!m.GPra->isEnabled());
    QVERIFY(!m.FSet->isEnabled());
    QVERIFY(m.WHS->isEnabled());
    QVERIFY(m.WYotei->isEnabled());
    QVERIFY(m.WSS->isEnabled());
    QVERIFY(m.FErase->isEnabled() && m.FSave->isEnabled() && m.IHP->isEnabled());

    m.GShiai->trigger();
    m.Iver->trigger();
    QCOMPARE(f.screen.opened, (std::vector<WindowId>{WindowId::GameSetWin, WindowId::Versions}));
}

void FrameTest::modalDialogPausesClock() {
    FrameFixture f;
    f.screen.existing = {WindowId::ItemsWin};
    auto* frame = f.Open();
    frame->RunToolbarCommand(0);
    QVERIFY(frame->Home()->TimerActive());

    bool pausedInside = false;
    int16_t tickInside = -1;
    f.screen.onOpen = [&](WindowId) {
        QDialog dialog(frame);
        QTimer::singleShot(0, &dialog, [&] {
            tickInside = frame->Home()->Clock().tick;
            pausedInside = !frame->ClockEnabled() && !frame->Home()->TimerActive();
        });
        // A message from the dialog comes and goes; the dialog is still in front.
        QTimer::singleShot(20, &dialog, [&] {
            QDialog message(&dialog);
            QTimer::singleShot(20, &message, &QDialog::accept);
            message.exec();
        });
        // Long enough for a dozen ticks, were the clock running.
        QTimer::singleShot(300, &dialog, [&] {
            if (frame->Home()->Clock().tick != tickInside || frame->ClockEnabled()) pausedInside = false;
            dialog.accept();
        });
        dialog.exec();
    };
    frame->RunToolbarCommand(3);  // 道具
    QVERIFY(pausedInside);
    QTRY_VERIFY(frame->ClockEnabled());
    QVERIFY(frame->Home()->TimerActive());
    QCOMPARE(frame->Home()->Clock().intervalMs, 20);
}

void FrameTest::anotherProgramDoesNotPauseClock() {
    FrameFixture f;
    auto* frame = f.Open();
    frame->RunToolbarCommand(0);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    QVERIFY(!frame->isActiveWindow());
    QTest::qWait(50);
    QVERIFY(frame->ClockEnabled());
    QVERIFY(frame->Home()->TimerActive());
}

void FrameTest::gameEndedByClockClosesFrame() {
    FrameFixture f;
    f.game.Saves.Wilds.DateData = 60;  // March week 4
    f.game.Saves.Wilds.TimesDate = 23;
    f.game.hooks.YearEnd = [](Game& g) { g.Saves.TeamName.clear(); };
    auto* frame = f.Open();
    QPointer<ui::HomeWin> home = frame->Home();
    // The first hour of a new date window lasts 21 ticks.
    for (int i = 0; i < 21 && home; ++i) home->Tick();
    QCOMPARE(f.titleShown, 1);
    QVERIFY(f.screen.questions.empty());
    QCOMPARE(f.files.ReadSlot(2).TeamName, std::string());
    QCOMPARE(f.files.ReadSlot(2).YourName, std::string("山田"));
}

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
