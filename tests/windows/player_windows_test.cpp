/*
 * Tests for the player windows: the radar chart's drawing, checked pixel by pixel, and the player
 * grid (SensyuShosaiWin), the details window (SensyuWin), the practice report (PrahoukokuWin) and
 * the practice menu, each driven through its buttons, keys and clicks. Each test builds a fresh
 * FrameFixture, fills the save with MakeTeam and opens windows as children of the frame. It then
 * checks the save data and the texts, sizes and colours the windows show, and calls RefreshAll
 * after changing the save behind a window's back. The English tests hold an InEnglish for their
 * whole body, so Japanese is restored even when a check fails and leaves the test early.
 */
#include <QImage>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QGroupBox>
#include <QtTest>
#include <functional>

#include "frame_fixture.h"
#include "japanese_shown.h"
#include "game/careful_manager.h"
#include "players/coaches.h"
#include "players/player_list.h"
#include "players/practice_menus.h"
#include "players/scouting.h"
#include "players/study_abroad.h"
#include "players/training_camp.h"
#include "players/windows/camp_abroad_windows.h"
#include "players/windows/coach_window.h"
#include "players/windows/coach_points_window.h"
#include "players/windows/player_list_window.h"
#include "players/windows/practice_window.h"
#include "players/windows/practice_report_window.h"
#include "players/windows/scout_windows.h"
#include "players/windows/player_grid_window.h"
#include "players/windows/player_details_window.h"
#include "ui/radar_chart_widget.h"
#include "ui/language.h"

using namespace rm;
using rm::test::HasJapanese;
using rm::test::JapaneseShown;
using namespace rm::ui;
using rm::test::FrameFixture;

namespace {

// Yellowish and Whitish split on blue alone: a pixel with red and green above 200 is yellowish
// below blue 200 and whitish above it, so no pixel is both.
bool Yellowish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 200; }
bool Whitish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }
// The captions' pink.
bool Pinkish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 180 && qBlue(c) < 180; }

// n players in slots 0..n-1 with two-character names, the first five regulars.
void MakeTeam(SaveData& s, int n) {
    // Slots from n onwards keep what the fixture gave them, so a test that dismisses a player or
    // clears all slots does it by assigning a default TennisPlayer.
    for (int i = 0; i < n; ++i) {
        TennisPlayer& p = s.Players[static_cast<size_t>(i)];
        // The two name numbers cycle in 1..49 and 1..60, so twenty slots get twenty different
        // names and neither number is ever 0.
        p.NameNum = {static_cast<int16_t>(i % 49 + 1), static_cast<int16_t>(i % 60 + 1)};
        // Point[1..6] (100 to 200) are the six values the radar chart draws, as
        // gridShowsStrengthRestAndRegulars compares; Point[0] is the strength bar's value, which
        // tests overwrite per slot.
        p.Point = {150, 100, 120, 140, 160, 180, 200, 0, 50};
        p.Skill[0] = 200;
        // Shown as age 18 by the grid, the details window and the abroad window, as the checks
        // below expect.
        p.Age = -17;
        p.PaySlary = 3000;
        // Regular numbers 1..5 go to slots 0..4; 0 marks a bench player, which gives slots 4 and 5
        // different name fills.
        p.Regular = static_cast<uint8_t>(i < 5 ? i + 1 : 0);
    }
}

// isHidden rather than isVisible, so a child counts as shown even while its window is not on
// screen; only an explicit hide makes it false.
bool Shown(const QWidget* w) { return !w->isHidden(); }

// The fill a test compares is the palette's Window colour, which the windows set as a widget's
// background.
QColor Fill(const QWidget* w) { return w->palette().color(QPalette::Window); }

// Every label with a text has the room its text needs.
void VerifyNothingClipped(const QWidget* window) {
    // Empty, word-wrapped and hidden labels are skipped; a wrapped label's size hint is not the
    // width of its text on one line.
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->wordWrap() || l->isHidden()) continue;
        // Width against the size hint, height against one line of the font, and the whole label
        // inside the window's rectangle.
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        QVERIFY2(l->height() >= l->fontMetrics().height(), qPrintable(l->text()));
        QVERIFY2(window->rect().contains(l->geometry()), qPrintable(l->text()));
    }
    // Buttons need the text's advance plus 6 pixels of room.
    for (const QPushButton* b : window->findChildren<QPushButton*>())
        QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 6, qPrintable(b->text()));
}

// The English catalogue of this build for one test, Japanese again after it.
struct InEnglish {
    // The catalogue folder is set before the switch, since UseLanguage needs the English catalogue
    // of this build to load.
    InEnglish() {
        SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
        // ok records whether the switch worked; each test checks it before relying on English
        // texts.
        ok = UseLanguage(Language::kEnglish);
    }
    // Restoring Japanese in the destructor means the next test starts in Japanese even if a
    // QVERIFY returned from the middle of this one.
    ~InEnglish() { UseLanguage(Language::kJapanese); }
    bool ok = false;
};

// The focus is set first, as the grid's keypad and hidden keys are tested on a window that has the
// keyboard.
void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->setFocus();
    QTest::keyClick(w, key, mods);
}

}  // namespace

// Each slot builds its own fixture and windows, so the only state shared between tests is the
// language, which InEnglish puts back.
class PlayerWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void radarChartAt250CoversTheFrame();
    void radarChartAtZeroCollapsesToTheCentre();
    void radarCaptionsStandClearAtEverySize();
    void gridShowsStrengthRestAndRegulars();
    void practiceAdvice();
    void doubleClickAndEveryoneRest();
    void selectionFollowsClicksAndKeypad();
    void clickBeyondLastPlayerOnlyRefreshesDetails();
    void dismissedPlayerLeavesTheGrid();
    void hiddenKeysNeedTheSequence();
    void gridButtonsOpenTheirWindows();
    void detailsArrowsAndRestToggle();
    void detailsCloseButtonClearsTheFlag();
    void reportTexts();
    void windowsLeaveNothingClipped();
    void reportRebuiltInEnglish();
    void windowsAndMessagesInEnglish();
};

// At 250 on all six axes the value polygon lies on the frame; the chart is 160 pixels for 2400
// units, so corner coordinates are divided by 15 to find pixels.
void PlayerWindowsTest::radarChartAt250CoversTheFrame() {
    HexaGraph g;
    QCOMPARE(g.size(), QSize(160, 160));
    g.MakeGraph(250, 250, 250, 250, 250, 250);
    const QImage img = g.grab().toImage();
    // Midpoints of the six frame edges: the value polygon lies on top of the
    // white frame there.
    const auto frame = RadarFrameCorners();
    for (size_t k = 0; k < 6; ++k) {
        const RadarPoint& a = frame[k];
        const RadarPoint& b = frame[(k + 1) % 6];
        // An edge's midpoint in units, halved from its two corners, then turned into a pixel at 15
        // units per pixel.
        const QPoint mid(int((a.x + b.x) / 2 / 15), int((a.y + b.y) / 2 / 15));
        QVERIFY2(Yellowish(img.pixel(mid)), qPrintable(QString("edge %1").arg(k)));
    }
    // Inside the frame the chart stays blue.
    QCOMPARE(QColor(img.pixel(70, 50)), QColor(0, 0, 255));
}

// At zero the polygon shrinks to the centre (80, 80) of the 160-pixel chart; any yellow pixel more
// than 3 pixels away on either axis counts as a fault.
void PlayerWindowsTest::radarChartAtZeroCollapsesToTheCentre() {
    HexaGraph g;
    g.MakeGraph(0, 0, 0, 0, 0, 0);
    const QImage img = g.grab().toImage();
    int yellowFar = 0, white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (Yellowish(c) && !Whitish(c) && (std::abs(x - 80) > 3 || std::abs(y - 80) > 3)) ++yellowFar;
            if (Whitish(c)) ++white;
        }
    QCOMPARE(yellowFar, 0);
    // More than 200 whitish pixels show the frame is still drawn while the values are empty.
    QVERIFY(white > 200);  // the frame is still there
}

// The small charts of the match window are laid out like the large ones of
// the player windows: every caption whole inside the chart and clear of the
// white frame. Clear means at most one caption pixel in thirty within three
// pixels of the frame; the large chart has about one in a hundred, captions
// on the corners of a small chart one in fifteen.
void PlayerWindowsTest::radarCaptionsStandClearAtEverySize() {
    // 160 is the player windows' chart and 108 a small one; each is sized before MakeGraph so the
    // captions are laid out for that side.
    for (int side : {160, 108}) {
        HexaGraph g;
        g.resize(side, side);
        g.MakeGraph(100, 100, 100, 100, 100, 100);
        const QImage img = g.grab().toImage();
        int pink = 0, atTheEdge = 0, nearFrame = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (!Pinkish(img.pixel(x, y))) continue;
                ++pink;
                // A pink pixel on the top row, the bottom row or the right column means a caption
                // is cut by the chart's border.
                if (y == 0 || y == img.height() - 1 || x == img.width() - 1) ++atTheEdge;
                bool near = false;
                // A caption pixel is near the frame when any whitish pixel lies within 3 pixels on
                // both axes, in the 7 by 7 square around it.
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const QPoint n(x + dx, y + dy);
                        near = near || (img.rect().contains(n) && Whitish(img.pixel(n)));
                    }
                nearFrame += near;
            }
        const QString which = QString("%1: %2 of %3 near the frame, %4 at the edge")
                                  .arg(side).arg(nearFrame).arg(pink).arg(atTheEdge);
        // More than 100 pink pixels proves the captions were drawn at all, so the ratio below is
        // not passed by an empty chart.
        QVERIFY2(pink > 100, qPrintable(which));
        QVERIFY2(atTheEdge == 0, qPrintable(which));
        // One in thirty: with 300 caption pixels, at most 10 may be near the frame.
        QVERIFY2(nearFrame * 30 <= pink, qPrintable(which));
    }
}

// Seven players with their Point[0] set to 30, 31 and -4 give the bar colours and widths checked
// below; slot 6 rests.
void PlayerWindowsTest::gridShowsStrengthRestAndRegulars() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 7);
    s.Players[0].Point[0] = 30;
    s.Players[1].Point[0] = 31;
    s.Players[2].Point[0] = -4;
    s.Players[6].Breaking = kTrue;
    auto* frame = f.Open();
    auto* w = qobject_cast<SensyuShosaiWin*>(frame->OpenChild(kSensyuShosaiWin));
    QVERIFY(w);
    QCOMPARE(frame->ChildFrameOf(kSensyuShosaiWin)->windowTitle(), QStringLiteral("選手情報"));
    // Opening the grid sets its FormVisible flag, index 4.
    QCOMPARE(f.game.SystemSaves.FormVisible[4], kTrue);

    // Slots 0 and 1 sit on either side of a colour step, at 30 and 31.
    QCOMPARE(Fill(w->ForceT(0)), QColor(255, 0, 0));
    QCOMPARE(Fill(w->ForceT(1)), QColor(255, 128, 0));
    QCOMPARE(w->ForceT(1)->width(), 10);      // 31 × 5 units
    QCOMPARE(w->Tairyuku(1)->width(), 67);    // 200 × 5 units
    // The negative strength of slot 2 gives a bar of no width, and opening the window writes the
    // value back to the save as 0.
    QCOMPARE(w->ForceT(2)->width(), 0);
    QCOMPARE(s.Players[2].Point[0], int16_t(0));
    QVERIFY(Shown(w->PraOr(6)));
    QVERIFY(!Shown(w->PraOr(5)));
    // Slot 20 is past the team, so its rest mark is the legend's and stays shown.
    QVERIFY(Shown(w->PraOr(20)));  // the legend's mark
    QCOMPARE(Fill(w->NameSection(4)), QColor(203, 192, 255));
    QCOMPARE(Fill(w->NameSection(5)), QColor(255, 192, 192));
    // Slot 7 is empty: no name, and its bars are hidden rather than drawn at zero.
    QCOMPARE(w->NameSection(0)->text(), QString::fromStdString(PlayerFullName(s, 0)));
    QCOMPARE(w->NameSection(7)->text(), QString());
    QVERIFY(!Shown(w->ForceT(7)));
    QVERIFY(!Shown(w->Tairyuku(7)));
    // Opening selects slot 0.
    QVERIFY(Shown(w->Elected(0)));
    // Force(0..3) are the selected player's condition, position, salary and age; the salary text
    // is built from PaySlary 3000.
    QCOMPARE(w->Force(0)->text(), QStringLiteral("状態　普通"));
    QCOMPARE(w->Force(2)->text(), QStringLiteral("年俸 3000万円"));
    QCOMPARE(w->Force(3)->text(), QStringLiteral("18歳"));
    QCOMPARE(w->Force(1)->text(), QStringLiteral("後衛"));
    // The chart shows Point[1..6] of slot 0 as set by MakeTeam.
    QCOMPARE(w->Graphs()->Lines(), RadarCorners({100, 120, 140, 160, 180, 200}));
}

// おすすめ fills every row with the careful manager's menu; nothing is
// written before OK, and a row can still be changed after it.
void PlayerWindowsTest::practiceAdvice() {
    // PracMenuWin is built directly from the app, not opened through the frame.
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 7);
    PracMenuWin w(f.app);
    QVERIFY(!w.Advice->accessibleName().isEmpty());
    QVERIFY(w.Advice->focusPolicy() & Qt::TabFocus);
    // The advice is computed from the same save before the click, so the menus it fills can be
    // compared row by row.
    const PracticeChoices advised = careful::AdvisedMenus(s);
    w.Advice->click();
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(w.Choices().pending[i], advised.pending[i]);
        QCOMPARE(w.MenuSelect[i]->currentIndex(), int(advised.pending[i]));
        // PracMenu stays 0 in the save: the advice only fills the pending choices.
        QCOMPARE(s.Players[i].PracMenu, uint8_t(0));
    }
    // activated, not a change of index, is what the window listens to, so the signal is emitted by
    // hand.
    emit w.MenuSelect[0]->activated(int(kPowerPractice));
    QCOMPARE(w.Choices().pending[0], int16_t(kPowerPractice));
}

// A double click on a name toggles that player's Breaking flag and its rest mark with it.
void PlayerWindowsTest::doubleClickAndEveryoneRest() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 6);
    s.Players[3].Breaking = kTrue;
    auto* w = qobject_cast<SensyuShosaiWin*>(f.Open()->OpenChild(kSensyuShosaiWin));
    QVERIFY(Shown(w->PraOr(3)));
    QTest::mouseDClick(w->NameSection(3), Qt::LeftButton);
    QCOMPARE(s.Players[3].Breaking, kFalse);
    QVERIFY(!Shown(w->PraOr(3)));
    QTest::mouseDClick(w->NameSection(3), Qt::LeftButton);
    QCOMPARE(s.Players[3].Breaking, kTrue);
    QVERIFY(Shown(w->PraOr(3)));

    // Every slot with a player rests afterwards; slot 6, outside a team of six, gets no mark.
    QTest::mouseClick(w->Command3(), Qt::LeftButton);  // 全員休み
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(s.Players[static_cast<size_t>(i)].Breaking, kTrue);
        QVERIFY(Shown(w->PraOr(i)));
    }
    QVERIFY(!Shown(w->PraOr(6)));
}

// On the keypad 2 and 8 move one slot down and up, 6 and 4 five slots on and back; a move that
// would leave the team is ignored.
void PlayerWindowsTest::selectionFollowsClicksAndKeypad() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 20);
    s.Players[17].Trouble = 2;
    auto* w = qobject_cast<SensyuShosaiWin*>(f.Open()->OpenChild(kSensyuShosaiWin));

    // Slot 0 has nothing above it, so the selection stays 0.
    PressKey(w, Qt::Key_8, Qt::KeypadModifier);  // up from slot 0: nothing
    QCOMPARE(w->SelectedPlayer(), int16_t(0));
    PressKey(w, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(w->SelectedPlayer(), int16_t(1));
    PressKey(w, Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(w->SelectedPlayer(), int16_t(6));
    PressKey(w, Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(w->SelectedPlayer(), int16_t(1));
    QVERIFY(Shown(w->Elected(1)));
    QVERIFY(!Shown(w->Elected(6)));

    QTest::mouseClick(w->NameSection(17), Qt::LeftButton);
    QCOMPARE(w->SelectedPlayer(), int16_t(17));
    QCOMPARE(w->Force(0)->text(), QStringLiteral("状態　ケガ"));
    // 17 + 5 = 22 is past the last of 20 players, so the selection stays 17.
    PressKey(w, Qt::Key_6, Qt::KeypadModifier);  // 22 is beyond the players
    QCOMPARE(w->SelectedPlayer(), int16_t(17));
    QVERIFY(Shown(w->Elected(17)));

    // The keypad still works while a button has the focus.
    w->Command1()->setFocus();
    // The key goes to the button, not the grid, and still moves 17 to 16.
    QTest::keyClick(w->Command1(), Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(w->SelectedPlayer(), int16_t(16));
}

// Slot 3 is selected in the grid before the details window opens, yet the details window starts at
// slot 0.
void PlayerWindowsTest::clickBeyondLastPlayerOnlyRefreshesDetails() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 6);
    auto* frame = f.Open();
    auto* grid = qobject_cast<SensyuShosaiWin*>(frame->OpenChild(kSensyuShosaiWin));
    QTest::mouseClick(grid->NameSection(3), Qt::LeftButton);
    auto* details = qobject_cast<SensyuWin*>(frame->OpenChild(kSensyuWin));
    QVERIFY(details);
    QCOMPARE(details->PlayerIndNum(), int16_t(0));  // opened by itself: slot 0

    const auto chart = grid->Graphs()->Lines();
    s.Players[3].Trouble = 1;  // changed behind both windows' backs
    // Slot 12 is past a team of six: the grid keeps slot 3 selected and its labels and chart
    // untouched, while the details window is moved to slot 3 and refilled, so the save's change
    // shows there only.
    QTest::mouseClick(grid->NameSection(12), Qt::LeftButton);
    QCOMPARE(grid->SelectedPlayer(), int16_t(3));
    QVERIFY(Shown(grid->Elected(3)));
    QCOMPARE(grid->Force(0)->text(), QStringLiteral("状態　普通"));  // labels untouched
    QCOMPARE(grid->Graphs()->Lines(), chart);
    QCOMPARE(details->PlayerIndNum(), int16_t(3));
    QCOMPARE(details->Force(15)->text(), QStringLiteral("状態　ケガ"));  // but refilled
}

// The selected last player is dismissed: his chart and labels go with him,
// and the last player left is shown.
void PlayerWindowsTest::dismissedPlayerLeavesTheGrid() {
    // Slot 5 gets Trouble and agility 250 so that the chart and labels that take over after the
    // dismissal differ from slot 6's.
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 7);
    s.Players[5].Trouble = 1;
    s.Players[5].Point[kAgility] = 250;
    auto* frame = f.Open();
    auto* grid = qobject_cast<SensyuShosaiWin*>(frame->OpenChild(kSensyuShosaiWin));
    QTest::mouseClick(grid->NameSection(6), Qt::LeftButton);
    const auto dismissedChart = grid->Graphs()->Lines();
    QCOMPARE(grid->Force(0)->text(), QStringLiteral("状態　普通"));

    // Clearing slot 6 dismisses the last, selected player; the refresh moves the selection to slot
    // 5, the last one left.
    s.Players[6] = TennisPlayer{};
    frame->RefreshAll();
    QCOMPARE(grid->SelectedPlayer(), int16_t(5));
    QVERIFY(Shown(grid->Elected(5)));
    QVERIFY(!Shown(grid->Elected(6)));
    QCOMPARE(grid->Force(0)->text(), QStringLiteral("状態　ケガ"));
    QVERIFY(grid->Graphs()->Lines() != dismissedChart);
    // Agility 250 reaches the frame's bottom corner: 1200 + 950.
    QCOMPARE(grid->Graphs()->Lines()[2].y, 2150.0);
}

void PlayerWindowsTest::hiddenKeysNeedTheSequence() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 6);
    s.Wilds.DateData = 100;
    auto* w = qobject_cast<SensyuShosaiWin*>(f.Open()->OpenChild(kSensyuShosaiWin));
    const auto letter = [](char c) { return Qt::Key(Qt::Key_A + (c - 'A')); };

    PressKey(w, Qt::Key_S);
    // S before the sequence leaves the fixture's starting funds of 3000.
    QCOMPARE(s.Shikin, 3000);
    for (char c : HiddenCommands::kSequence) PressKey(w, letter(c));
    PressKey(w, Qt::Key_Q);  // any other key disarms
    PressKey(w, Qt::Key_I);
    QCOMPARE(s.Wilds.DateData, int16_t(100));
    QVERIFY(f.screen.messages.empty());

    for (char c : HiddenCommands::kSequence) PressKey(w, letter(c));
    PressKey(w, Qt::Key_2, Qt::KeypadModifier);  // keypad keys keep it armed
    PressKey(w, Qt::Key_S);
    QCOMPARE(s.Shikin, 1003000);
    QCOMPARE(s.Wilds.DateData, int16_t(35));
    PressKey(w, Qt::Key_I);
    QCOMPARE(s.Wilds.DateData, int16_t(13));
    QCOMPARE(int(f.screen.messages.size()), 2);
    QCOMPARE(f.screen.messages[0].text, std::string("OKs"));
    QCOMPARE(f.screen.messages[1].text, std::string("OK"));
    QCOMPARE(f.screen.messages[1].caption, std::string());
    // The second message has no caption and a font size of 14.
    QCOMPARE(f.screen.messages[1].fontSize, 14);
}

// Buttons 2 and 4 are enabled only when the screen reports their windows exist; their clicks are
// recorded in the scripted screen's opened list.
void PlayerWindowsTest::gridButtonsOpenTheirWindows() {
    FrameFixture f;
    MakeTeam(f.game.Saves, 6);
    auto* frame = f.Open();
    auto* w = qobject_cast<SensyuShosaiWin*>(frame->OpenChild(kSensyuShosaiWin));
    QVERIFY(!w->Command2()->isEnabled());
    QVERIFY(!w->Command4()->isEnabled());

    f.screen.existing = {WindowId::RegurarSetWin, WindowId::PlayerSetWin};
    frame->RefreshAll();
    QVERIFY(w->Command2()->isEnabled());
    QTest::mouseClick(w->Command2(), Qt::LeftButton);
    QTest::mouseClick(w->Command4(), Qt::LeftButton);
    QCOMPARE(f.screen.opened, (std::vector<WindowId>{WindowId::RegurarSetWin, WindowId::PlayerSetWin}));

    // 選手詳細 opens the details at the selected player.
    QTest::mouseClick(w->NameSection(4), Qt::LeftButton);
    // The details window is not open before the button, so the click must open it at the selected
    // slot.
    QVERIFY(!frame->Child(kSensyuWin));
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    auto* details = qobject_cast<SensyuWin*>(frame->Child(kSensyuWin));
    QVERIFY(details);
    QCOMPARE(details->PlayerIndNum(), int16_t(4));
    // Slot 4 is shown as No.5: the number is one-based.
    QCOMPARE(details->Force(8)->text(), QString::fromStdString("No.5　" + PlayerFullName(f.game.Saves, 4)));
    // Index 5 is the details window's visible flag.
    QCOMPARE(f.game.SystemSaves.FormVisible[5], kTrue);
}

// Command1 steps to the next player and Command2 back; each is greyed at its end of the team.
void PlayerWindowsTest::detailsArrowsAndRestToggle() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 6);
    auto* frame = f.Open();
    auto* grid = qobject_cast<SensyuShosaiWin*>(frame->OpenChild(kSensyuShosaiWin));
    auto* w = qobject_cast<SensyuWin*>(frame->OpenChild(kSensyuWin));
    QCOMPARE(frame->ChildFrameOf(kSensyuWin)->windowTitle(), QStringLiteral("選手詳細"));
    // At slot 0 the backward button is greyed.
    QVERIFY(!w->Command2()->isEnabled());
    QVERIFY(w->Command1()->isEnabled());
    QCOMPARE(w->Force(15)->text(), QStringLiteral("状態　健康"));
    QCOMPARE(w->Force(0)->text(), QStringLiteral("年齢 18歳"));
    QCOMPARE(w->Force(10)->width(), 75);
    QCOMPARE(w->Line1()->x(), 118);
    QCOMPARE(w->Force(21)->text(), QStringLiteral("100"));
    QCOMPARE(w->Force(36)->width(), 200);
    QCOMPARE(w->Force(4)->text(), QStringLiteral("B"));
    // Force(4) is a grade letter whose text colour is checked.
    QCOMPARE(w->Force(4)->palette().color(QPalette::WindowText), QColor(194, 0, 0));

    // Five steps from slot 0 reach slot 5, the last of six, where forward is greyed.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(w->Command1(), Qt::LeftButton);
    QCOMPARE(w->PlayerIndNum(), int16_t(5));
    QVERIFY(!w->Command1()->isEnabled());
    QVERIFY(w->Command2()->isEnabled());
    QTest::mouseClick(w->Command2(), Qt::LeftButton);
    QCOMPARE(w->PlayerIndNum(), int16_t(4));

    // The grid still has slot 0 selected; its refresh leaves the details
    // window on the player it was stepped to.
    QCOMPARE(grid->SelectedPlayer(), int16_t(0));
    // Command4 toggles the shown player's rest flag, and its text says what the next click will
    // do.
    QCOMPARE(w->Command4()->text(), QStringLiteral("休ませる"));
    QTest::mouseClick(w->Command4(), Qt::LeftButton);
    QCOMPARE(w->PlayerIndNum(), int16_t(4));
    QCOMPARE(s.Players[4].Breaking, kTrue);
    QCOMPARE(w->Command4()->text(), QStringLiteral("練習させる"));
    // The grid's rest mark for slot 4 changes too, so the toggle refreshes the other windows as
    // well.
    QVERIFY(Shown(grid->PraOr(4)));  // the whole status was refreshed
    QTest::mouseClick(w->Command4(), Qt::LeftButton);
    QCOMPARE(s.Players[4].Breaking, kFalse);
    QCOMPARE(w->Command4()->text(), QStringLiteral("休ませる"));

    // With nobody left to rest the button is greyed, as the rule refuses.
    for (auto& p : s.Players) p = TennisPlayer{};
    // With every slot empty there is nobody to rest, and the refresh greys Command4.
    frame->RefreshAll();
    QVERIFY(!w->Command4()->isEnabled());
}

void PlayerWindowsTest::detailsCloseButtonClearsTheFlag() {
    FrameFixture f;
    MakeTeam(f.game.Saves, 6);
    auto* frame = f.Open();
    auto* w = qobject_cast<SensyuWin*>(frame->OpenChild(kSensyuWin));
    QCOMPARE(f.game.SystemSaves.FormVisible[5], kTrue);
    QTest::mouseClick(w->Command3(), Qt::LeftButton);
    // The closed window is deleted through the event loop, so deferred deletes are run before
    // checking it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frame->Child(kSensyuWin));
    // Closing with the button clears the flag that opening set.
    QCOMPARE(f.game.SystemSaves.FormVisible[5], kFalse);
}

// CommentData[0] is the injured list, shown in Yotei(3), and CommentData[1] the improved list,
// shown in Yotei(0); with both empty each shows the no-report text.
void PlayerWindowsTest::reportTexts() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 6);
    s.Wilds.CoachPoint = 7;
    auto* frame = f.Open();
    auto* w = qobject_cast<PrahoukokuWin*>(frame->OpenChild(kPrahoukokuWin));
    QCOMPARE(frame->ChildFrameOf(kPrahoukokuWin)->windowTitle(), QStringLiteral("練習報告"));
    QCOMPARE(w->Yotei(3)->text(), QStringLiteral("報告はありません"));
    QCOMPARE(w->Yotei(0)->text(), QStringLiteral("報告はありません"));
    QCOMPARE(w->CoachPoint()->text(), QStringLiteral("7P"));
    // Command1 stays greyed until the screen reports HuriwakeWin exists.
    QVERIFY(!w->Command1()->isEnabled());

    s.CommentData[0] = "田中 拓也(3)　";
    s.CommentData[1] = "鈴木 正平　佐藤 正人　";
    // A hired coach in slot 6 fills F with its grade letter and colour.
    s.Coaches[6] = {{3, 4}, {0, 230, 0}, {}, 30000, kTrue};
    s.Wilds.CoachPoint = 12;
    f.screen.existing = {WindowId::HuriwakeWin};
    frame->RefreshAll();
    QCOMPARE(w->Yotei(3)->text(), QStringLiteral("田中 拓也(3)　"));
    QCOMPARE(w->Yotei(0)->text(), QStringLiteral("鈴木 正平　佐藤 正人　"));
    // Personal shows the first name of the improved list.
    QCOMPARE(w->Personal()->text(), QStringLiteral("鈴木 正平"));
    QCOMPARE(w->F()->text(), QStringLiteral("A"));
    QCOMPARE(w->F()->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QCOMPARE(w->CoachPoint()->text(), QStringLiteral("12P"));
    QVERIFY(w->Command1()->isEnabled());

    // A long list breaks between names, never inside one.
    std::string many;
    // Twelve names, each ending in an ideographic space, make a list longer than the box.
    for (int i = 0; i < 12; ++i) many += PlayerFullName(s, i % 6) + "　";
    s.CommentData[1] = many;
    frame->RefreshAll();
    const QStringList lines = w->Yotei(0)->text().split('\n');
    QVERIFY(lines.size() > 2);
    // Joining the lines back gives the saved text unchanged, and each line ends in U+3000, so
    // every break falls after a name.
    QCOMPARE(lines.join(QString()), QString::fromStdString(many));
    for (const QString& line : lines) QVERIFY2(line.endsWith(QChar(0x3000)), qPrintable(line));

    // An evening the camp strengthened says so over the players it helped.
    s.CommentData[1] = "鈴木 正平　";
    // CampOfReport 1 puts the camp's sentence, possibly over several lines, above the names; the
    // last line is the names alone.
    f.game.CampOfReport = 1;
    frame->RefreshAll();
    const QStringList campLines = w->Yotei(0)->text().split('\n');
    QCOMPARE(campLines.mid(0, campLines.size() - 1).join(QString()), QStringLiteral("合宿で練習の効果が10％上がりました。"));
    QCOMPARE(campLines.last(), QStringLiteral("鈴木 正平　"));
    // Each line of the camp's sentence fits the box's width.
    for (const QString& line : campLines)
        QVERIFY2(w->Yotei(0)->fontMetrics().horizontalAdvance(line) <= w->Yotei(0)->width(), qPrintable(line));
    QCOMPARE(w->Yotei(3)->text(), QStringLiteral("田中 拓也(3)　"));
    // Setting it back to 0 removes the sentence on the next refresh.
    f.game.CampOfReport = 0;
    frame->RefreshAll();
    QCOMPARE(w->Yotei(0)->text(), QStringLiteral("鈴木 正平　"));

    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    QCOMPARE(f.screen.opened, std::vector<WindowId>{WindowId::HuriwakeWin});
}

// The longest salary, a five-digit coach point count and an injured player give the widest texts
// the three windows can show.
void PlayerWindowsTest::windowsLeaveNothingClipped() {
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 20);
    for (auto& p : s.Players) p.PaySlary = 99999999;  // the longest salary text
    s.Players[0].Trouble = 1;
    s.Coaches[10] = {{44, 43}, {0, 252, 0}, {}, 100000, kTrue};
    s.Wilds.CoachPoint = 10000;  // five digits with a strong coach
    auto* frame = f.Open();
    // Each window is opened through the frame and checked on its own labels and buttons.
    for (int n : {kSensyuShosaiWin, kSensyuWin, kPrahoukokuWin}) {
        ChildWindow* w = frame->OpenChild(n);
        QVERIFY(w);
        VerifyNothingClipped(w);
    }
    // The points have their line to themselves, clear of 振分け.
    auto* report = qobject_cast<PrahoukokuWin*>(frame->Child(kPrahoukokuWin));
    QCOMPARE(report->CoachPoint()->text(), QStringLiteral("10000P"));
    // The point count and button 1 must not overlap, even at five digits.
    QVERIFY(!report->CoachPoint()->geometry().intersects(report->Command1()->geometry()));
    // The chart at its full 2400 units, inside the window.
    auto* grid = qobject_cast<SensyuShosaiWin*>(frame->Child(kSensyuShosaiWin));
    QCOMPARE(grid->Graphs()->size(), QSize(160, 160));
    QVERIFY(grid->rect().contains(grid->Graphs()->geometry()));
}

// The save keeps the report's texts in Japanese; in English the report window rebuilds them from
// the names it can read.
void PlayerWindowsTest::reportRebuiltInEnglish() {
    InEnglish english;
    QVERIFY(english.ok);
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 6);
    auto* frame = f.Open();
    auto* w = qobject_cast<PrahoukokuWin*>(frame->OpenChild(kPrahoukokuWin));
    QCOMPARE(w->Yotei(3)->text(), QStringLiteral("Nothing to report"));

    // The save keeps the report in Japanese; the screen reads each name, and
    // keeps as saved what no catalogue name reads as.
    struct Case {
        std::string injured, improved;
        QString injuredShown, improvedShown;
    };
    // Each case is injured text, improved text, then what each shows; the third case's texts are
    // kept as saved.
    const Case cases[] = {
        {"田中 拓也(3)　", "鈴木 徹雄　 ジェームス　", "Takuya Tanaka (3)   ", "Tetsuo Suzuki   James   "},
        {"鈴木 徹雄(12)　 森   透 (1)　", " 金   剛 　", "Tetsuo Suzuki (12)   Toru Mori (1)   ", "Tsuyoshi Kim   "},
        // Bytes from elsewhere: an unknown name, weeks that are no number,
        // a name without its gap.
        {"山田 太郎(3)　田中 拓也(x)　", "田中 拓也", "山田 太郎(3)　田中 拓也(x)　", "田中 拓也"},
    };
    for (const Case& c : cases) {
        s.CommentData[0] = c.injured;
        s.CommentData[1] = c.improved;
        frame->RefreshAll();
        QCOMPARE(w->Yotei(3)->text(), c.injuredShown);
        QCOMPARE(w->Yotei(0)->text(), c.improvedShown);
    }
    // Only the two texts of the last case, which no catalogue name reads, remain in Japanese.
    QCOMPARE(JapaneseShown(frame->ChildFrameOf(kPrahoukokuWin)), QStringList({"山田 太郎(3)　田中 拓也(x)　", "田中 拓也"}));

    // The camp's line, whole within the box's width.
    s.CommentData[1] = "田中 拓也　";
    f.game.CampOfReport = 2;
    frame->RefreshAll();
    const QStringList lines = w->Yotei(0)->text().split('\n');
    // An English line break replaces a space, so the lines are joined with one to compare the
    // whole sentence.
    QCOMPARE(lines.mid(0, lines.size() - 1).join(' '), QStringLiteral("The camp made practice 20% more effective."));
    QCOMPARE(lines.last(), QStringLiteral("Takuya Tanaka   "));
    for (const QString& line : lines)
        QVERIFY2(w->Yotei(0)->fontMetrics().horizontalAdvance(line) <= w->Yotei(0)->width(), qPrintable(line));
}

// The three grid windows are opened through the frame and checked for Japanese, then nine more are
// built directly from the app.
void PlayerWindowsTest::windowsAndMessagesInEnglish() {
    InEnglish english;
    QVERIFY(english.ok);
    FrameFixture f;
    SaveData& s = f.game.Saves;
    MakeTeam(s, 20);
    s.Players[0].Trouble = 2;
    s.Players[1].Breaking = kTrue;
    s.Level = 5;
    s.Coaches[3] = {{3, 4}, {0, 170, 0}, {}, 1000, kTrue};
    // Coaches 1..10 get name numbers so that every coach row has a name to read.
    for (int c = 1; c <= 10; ++c) s.Coaches[static_cast<size_t>(c)].NameNum = {static_cast<uint8_t>(c + 10), static_cast<uint8_t>(c + 20)};
    // Two scouted players are copies of team slots, so the scout's result shows names from the
    // catalogue.
    s.SkautPlayer[0] = s.Players[2];
    s.SkautPlayer[1] = s.Players[3];
    s.CommentData[0] = PlayerFullName(s, 0) + "(2)　";
    auto* frame = f.Open();
    for (int n : {kSensyuShosaiWin, kSensyuWin, kPrahoukokuWin}) {
        QVERIFY(frame->OpenChild(n));
        const QStringList japanese = JapaneseShown(frame->ChildFrameOf(n));
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QStringLiteral(" | "))));
    }
    {
        PracMenuWin prac(f.app);
        ElectCoach coach(f.app);
        HuriwakeWin points(f.app);
        PlayerSetWin list(f.app);
        kaikoWin dismissal(f.app);
        IraiWin request(f.app);
        SkautWIn result(f.app);
        GasyuElectWin camp(f.app);
        ChRyugaku abroad(f.app);
        for (const QWidget* w : std::initializer_list<const QWidget*>{&prac, &coach, &points, &list, &dismissal,
                                                                      &request, &result, &camp, &abroad})
            QVERIFY2(JapaneseShown(w).isEmpty(), qPrintable(JapaneseShown(w).join(QStringLiteral(" | "))));
        QCOMPARE(prac.Personal->text(), QStringLiteral("Tatsuya Ono"));  // 小野 達也
        QCOMPARE(abroad.Force->text(), QStringLiteral("Takuya Tanaka  Age 18  Base"));
    }

    // The rules' questions and messages, names in their readings.
    Game& g = f.game;
    PlayerListState first;
    ScoutMarks marks;
    marks.marked[0] = true;
    const std::function<void()> actions[] = {
        [&] { HireCoach(g, 5); },
        [&] { DismissPlayer(g, first); },
        [&] { ChangePosition(g, first); },
        [&] { DecideCamp(g, 1); },
        [&] { RequestScout(g, {}); },
        [&] { DeclineScouted(g); },
        [&] { SendAbroad(g, {0, 2}); },
        [&] { DeclineAbroad(g); },
        [&] { ReturnFromAbroad(g); },  // back to a team of 19
        [&] {
            DismissCoach(g.Saves);
            ConfirmPracticeChoices(g, BeginPracticeChoices(g.Saves));
        },
    };
    // The answers are consumed in order by the rules' questions as the actions below ask them.
    f.screen.answers = {true, false, true, false, false, false, true, false};
    for (const auto& act : actions) act();
    // Each action is expected to put at least two texts on the screen, ten actions giving at least
    // twenty.
    QVERIFY(f.screen.texts.size() >= 2 * std::size(actions));
    for (const Text& t : f.screen.texts) QVERIFY2(!HasJapanese(Shown(t)), qPrintable(Shown(t)));
    // The first text is the question from HireCoach(g, 5).
    QCOMPARE(Shown(f.screen.texts[0]), QStringLiteral("Hire Toshihiko Kaneko as coach.\r\nAre you sure?"));
}

QTEST_MAIN(PlayerWindowsTest)
#include "player_windows_test.moc"
