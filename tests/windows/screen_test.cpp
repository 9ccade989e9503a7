// Messages, questions, fonts, window places and the about box.
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QAccessible>
#include <QtTest>

#include "../rules/scripted_screen.h"
#include "game/title_rules.h"
#include "modal_replies.h"
#include "text_fit.h"
#include "shell/window_catalogue.h"
#include "ui/fonts.h"
#include "ui/line_breaks.h"
#include "ui/qt_screen.h"
#include "ui/screen_scale.h"
#include "ui/text_width.h"
#include "ui/versions_window.h"
#include "ui/web_address.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;
using rm::test::Click;
using rm::test::Key;
using rm::test::Leave;
using rm::test::ModalReplies;

// Qt Test fixture: QTEST_MAIN runs each private slot as one test, and a slot ending in _data
// supplies the rows that the slot of the same name fetches with QFETCH. Most tests drive modal
// windows, so they script replies with ModalReplies or QTimer::singleShot, which run inside the
// modal loop while the call that opened the window is still blocked.
class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void messageShowsItsTextInTheMessageLook() {
        // The 5000 here is long enough that the scripted click, not the screen's own timer, is
        // what closes the message.
        QtScreen screen(5000);
        // Each modal window that opens takes the next scripted reply, and what it showed (caption,
        // text, font, colour, size) is recorded in seen, one entry per window met.
        ModalReplies replies({Click("閉じる")});
        // The CR LF pair is passed through unchanged, as the comparison of seen.text shows.
        screen.ShowMessage("一行目\r\n二行目", "題", 14);
        QCOMPARE(replies.seen.size(), 1);
        const auto& seen = replies.seen[0];
        QCOMPARE(seen.caption, QStringLiteral("題"));
        QCOMPARE(seen.text, QStringLiteral("一行目\r\n二行目"));
        // The third argument of ShowMessage becomes the message font's point size.
        QCOMPARE(seen.font.pointSize(), 14);
        QVERIFY(seen.font.bold());
        QCOMPARE(seen.colour, QColor(0, 0, 192));
        // Only a lower bound is checked, so a larger font or longer text may grow the window
        // without failing the test.
        QVERIFY(seen.size.width() >= 237 && seen.size.height() >= 127);
        // ShowMessage blocks until the message closes, so once it returns no message is reported
        // as showing.
        QVERIFY(!screen.ShowingMessage());
    }

    void messageClosesByItselfAndByEscape() {
        // A 150 ms screen: with no reply the message must close by itself shortly after that.
        QtScreen screen(150);
        {
            // An empty script still records the window, so seen counts it even though nothing is
            // clicked.
            ModalReplies replies;  // nobody answers
            QElapsedTimer t;
            t.start();
            screen.ShowMessage("放っておく", "", 12);
            // The lower bound sits a little under 150 to allow for timer granularity; the upper
            // bound shows the timer, not a long wait, closed it.
            QVERIFY(t.elapsed() >= 140);
            QVERIFY(t.elapsed() < 5000);
            QCOMPARE(replies.seen.size(), 1);
        }
        // With a 5000 ms timer, returning in under 4000 ms can only come from the Escape key.
        QtScreen patient(5000);
        ModalReplies replies({Key(Qt::Key_Escape)});
        QElapsedTimer t;
        t.start();
        patient.ShowMessage("Escape で閉じる", "", 12);
        QVERIFY(t.elapsed() < 4000);
    }

    // A player who turned it on in the settings keeps every message until
    // closing it; the setting is read from the preferences at each message.
    void messagesWaitWhenThePlayerAsks() {
        SilentScreen quiet;
        Game game(quiet, 1);
        // Save files go to a folder under the system temporary path, shared by the tests that
        // build a Game.
        SaveFiles files(QDir::tempPath().toStdString() + "/rm_screen_test");
        WindowRegistry windows(WindowCatalogue());
        Preferences prefs = Preferences::Parse("messages_wait=on");
        // The preferences are passed by pointer, so reassigning prefs later changes what the
        // screen reads without calling SetApp again.
        AppContext app{game, files, windows, {}, &prefs};
        // Without the wait setting this screen would close a message after 100 ms; the check at
        // 600 ms proves it stayed.
        QtScreen screen(100);
        screen.SetApp(&app);
        bool stayed = false;
        // The timer fires inside the modal loop of the ShowMessage call below, while the message
        // is still up.
        QTimer::singleShot(600, [&] {
            MeSForm* form = screen.ShowingMessage();
            stayed = form && form->isVisible() && !form->ClosesByItself();
            // Clicking the close button is what ends the wait; without it ShowMessage would not
            // return.
            if (form) form->Command1->click();
        });
        screen.ShowMessage("待つ", "", 12);
        QVERIFY(stayed);

        // Assigning through the same object the context points to turns the setting off for the
        // next message only if it is read at each message.
        prefs = Preferences::Parse("messages_wait=off");
        QElapsedTimer t;
        t.start();
        // No reply is scripted, so only the 100 ms timer can close this message, well inside the
        // 500 ms bound.
        ModalReplies nobody;
        screen.ShowMessage("閉じる", "", 12);
        QVERIFY(t.elapsed() < 500);
    }

    // A screen reader is told of a message or a question as it opens, named
    // by its text.
    void messagesAndQuestionsAreAlerts() {
        QtScreen screen(5000);
        QString messageName, questionName;
        QAccessible::Role messageRole = QAccessible::NoRole, questionRole = QAccessible::NoRole;
        // A zero timer runs once the modal loop is running, when the message is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            messageName = iface->text(QAccessible::Name);
            messageRole = iface->role();
            qobject_cast<MeSForm*>(w)->Command1->click();
        });
        screen.ShowMessage("一行目\r\n二行目", "", 12);
        QCOMPARE(messageRole, QAccessible::AlertMessage);
        // The accessible name joins the lines with a single space in place of the CR LF pair.
        QCOMPARE(messageName, QStringLiteral("一行目 二行目"));

        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            questionName = iface->text(QAccessible::Name);
            questionRole = iface->role();
            // Answering No makes AskYesNo return false below.
            qobject_cast<MesQWin*>(w)->No->click();
        });
        QVERIFY(!screen.AskYesNo("消しますか？", "確認", 12));
        QCOMPARE(questionRole, QAccessible::AlertMessage);
        // A question's accessible name is its caption, a colon and a space, then its text.
        QCOMPARE(questionName, QStringLiteral("確認: 消しますか？"));
    }

    void newMessageReplacesTheShowingOne() {
        // If the second message failed to replace the first, the first would stay until this 3000
        // ms timer.
        QtScreen screen(3000);  // bounds the wait should the replacement fail
        // Leave() answers nothing, leaving the first message open so the timer can show the second
        // over it; the click closes the second.
        ModalReplies replies({Leave(), Click("閉じる")});
        bool olderHidden = false;
        QTimer::singleShot(50, [&] {
            // QPointer turns null if the older form is deleted, so olderHidden holds whether it
            // was hidden or destroyed.
            QPointer<MeSForm> older = screen.ShowingMessage();
            QVERIFY(older && older->isVisible());
            // This nested call runs its own modal loop and returns only after the second message
            // is closed.
            screen.ShowMessage("二つ目", "", 12);
            olderHidden = older && !older->isVisible();
        });
        QElapsedTimer t;
        t.start();
        screen.ShowMessage("一つ目", "", 12);
        // The outer call returns well before its 3000 ms timer, so the replacement closed the
        // first message too.
        QVERIFY(t.elapsed() < 2500);
        QVERIFY(olderHidden);
        QCOMPARE(replies.seen.size(), 2);
        QCOMPARE(replies.seen[1].text, QStringLiteral("二つ目"));
    }

    // A question whose yes destroys (erasing a slot, dismissing a player)
    // takes no as its default; Escape is no in every question. The keys go
    // where a keyboard sends them: to the button holding the focus.
    void questionAnswers_data() {
        // how indexes the replies array in questionAnswers: 0 and 1 click a button, 2 presses
        // Escape, 3 and 5 send a key to the focused button, 4 sends Return to the window, 6 sends
        // Backtab then Return to the focus.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("destroys");
        QTest::addColumn<bool>("answer");
        QTest::newRow("はい") << 0 << false << true;
        QTest::newRow("いいえ") << 1 << false << false;
        QTest::newRow("Escape answers no") << 2 << false << false;
        QTest::newRow("Enter answers yes") << 3 << false << true;
        QTest::newRow("Enter to the window answers yes") << 4 << false << true;
        QTest::newRow("space answers yes") << 5 << false << true;
        QTest::newRow("destroying: はい") << 0 << true << true;
        QTest::newRow("destroying: Escape answers no") << 2 << true << false;
        // Return sent to the focused button presses No, since No holds the focus in a destroying
        // question.
        QTest::newRow("destroying: Enter answers no") << 3 << true << false;
        QTest::newRow("destroying: Enter to the window answers no") << 4 << true << false;
        QTest::newRow("destroying: space answers no") << 5 << true << false;
        // Backtab moves the focus from No to Yes, and Return then presses Yes.
        QTest::newRow("destroying: Tab then Enter answers yes") << 6 << true << true;
    }
    void questionAnswers() {
        QFETCH(int, how);
        QFETCH(bool, destroys);
        QFETCH(bool, answer);
        // Builds a reply that sends each key to whatever holds the focus at that moment, re-read
        // before every key so a focus move by one key is followed by the next; with no focus
        // widget the window itself gets the key.
        auto toFocus = [](QList<int> keys) {
            return [keys](QWidget* w) {
                for (int key : keys) {
                    QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
                    QTest::keyClick(focus, static_cast<Qt::Key>(key));
                }
            };
        };
        // The order must match the how values in the data rows; only index 4 sends its key to the
        // window itself.
        const rm::test::Reply replies[] = {Click("はい"),
                                           Click("いいえ"),
                                           Key(Qt::Key_Escape),
                                           toFocus({Qt::Key_Return}),
                                           Key(Qt::Key_Return),
                                           toFocus({Qt::Key_Space}),
                                           toFocus({Qt::Key_Backtab, Qt::Key_Return})};
        QtScreen screen;
        bool defaultIsNo = false;
        ModalReplies script({[&](QWidget* w) {
            auto* question = qobject_cast<MesQWin*>(w);
            QVERIFY(question);
            // Read before the reply runs, while the question is still in its opening state.
            defaultIsNo = question->No->isDefault() && !question->Yes->isDefault();
            replies[how](w);
        }});
        // A destroying question sets No as its default, so the same keys give the opposite answer
        // to a plain question.
        const bool said = destroys ? screen.AskBeforeDestroying("本当にデータを消しますか？", "", 12)
                                   : screen.AskYesNo("よろしいですか？", "", 12);
        QCOMPARE(said, answer);
        QCOMPARE(defaultIsNo, destroys);
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].text, destroys ? QStringLiteral("本当にデータを消しますか？") : QStringLiteral("よろしいですか？"));
    }

    // The introduction stays until it is closed, where other messages close
    // by themselves.
    void messageUntilClosedStays() {
        // A normal message on this screen would close itself after 100 ms, well before the check
        // at 600 ms.
        QtScreen screen(100);
        bool stillOpen = false;
        ModalReplies script({[&](QWidget* w) {
            // With w as the context object Qt drops the timer if the window is destroyed first,
            // and the QPointer guards the lambda as well.
            QTimer::singleShot(600, w, [&stillOpen, p = QPointer<QWidget>(w)] {
                stillOpen = p && p->isVisible();
                if (p) Click("閉じる")(p);
            });
        }});
        QElapsedTimer t;
        t.start();
        screen.ShowMessageUntilClosed("説明", "説明１", 10);
        QVERIFY(stillOpen);
        // The elapsed time past 550 ms shows the call stayed blocked until the click, not the 100
        // ms timer.
        QVERIFY(t.elapsed() >= 550);
    }

    void questionCloseBoxDoesNothing() {
        QtScreen screen;
        bool stillOpen = false;
        ModalReplies script({[&](QWidget* w) {
            // Asking the question to close is refused, so it stays visible and the click on いいえ
            // still has a window to act on.
            w->close();
            stillOpen = w->isVisible();
            Click("いいえ")(w);
        }});
        QCOMPARE(screen.AskYesNo("閉じられますか？", "", 12), false);
        QVERIFY(stillOpen);
    }

    void questionAskedOverAQuestionWaitsForItsOwnAnswer() {
        QtScreen screen;
        bool inner = false;
        // At 50 ms, inside the first question's modal loop, a second question opens over it.
        QTimer::singleShot(50, [&] { inner = screen.AskYesNo("二つ目", "", 12); });
        QPointer<QWidget> first;
        bool firstStillOpen = false;
        // The first question is met twice: when it opens (kept open, unanswered) and again once
        // the inner question closes and it is the active modal widget again, when the third reply
        // answers it no.
        ModalReplies script({[&](QWidget* w) { first = w; },
                             [&](QWidget* w) {
                                 // The outer question must still be visible while the inner one
                                 // waits for its answer.
                                 firstStillOpen = first && first->isVisible();
                                 Click("はい")(w);
                             },
                             Click("いいえ")});
        QCOMPARE(screen.AskYesNo("一つ目", "", 12), false);
        QVERIFY(inner);
        QVERIFY(firstStillOpen);
        QCOMPARE(script.seen.size(), 3);
        QCOMPARE(script.seen[1].text, QStringLiteral("二つ目"));
        QCOMPARE(script.seen[2].text, QStringLiteral("一つ目"));
    }

    void fontsShowJapanese() {
        // Kanji, kana, full-width and half-width letters, a circled digit and Latin letters, so
        // each font is checked over every kind of letter the game shows.
        const QString sample = QStringLiteral("閉じるはいいえ～①データ新しく始める資金万円ｺﾞｼｯｸ説明１Rallymoor！！");
        // The fractional 14.25 point size is included alongside whole sizes.
        for (const QFont& f : {GothicFont(12), DisplayFont(12), DisplayFont(14.25)}) {
            QFontMetrics fm(f);
            for (char32_t c : sample.toUcs4())
                QVERIFY2(fm.inFontUcs4(c), qPrintable(QFontInfo(f).family() + QChar(c)));
        }
        QVERIFY(GothicFont(12).bold());
        // Two unknown family names map to the same fallback family.
        QCOMPARE(JapaneseFamily(QStringLiteral("No Such Face")), JapaneseFamily(QStringLiteral("Another Face")));
        QVERIFY(QFontDatabase::writingSystems(JapaneseFamily(QStringLiteral("No Such Face")))
                    .contains(QFontDatabase::Japanese));
    }

    // 123 pixels store as 1845 and 45 as 675, that is 15 twips a pixel, and reading them back
    // gives the same pixels.
    void placesRoundTripInTwips() {
        SystemData sys;
        QWidget w;
        w.resize(200, 100);
        w.move(123, 45);
        // Index 0 of FormPosition holds x, index 1 holds y, each per window constant.
        StoreFormPosition(&w, sys, kZimuWin);
        QCOMPARE(sys.FormPosition[0][kZimuWin], 1845);
        QCOMPARE(sys.FormPosition[1][kZimuWin], 675);
        QWidget again;
        again.resize(200, 100);
        RestoreFormPosition(&again, sys, kZimuWin);
        QCOMPARE(again.pos(), QPoint(123, 45));
    }

    // A new settings file holds 0, 0 for every place: such a window opens
    // centred over the window in front (on the 800 x 800 offscreen screen),
    // and wholly on the screen when that window reaches past its edge.
    void neverPlacedOpensCentredOverTheWindowInFront() {
        SystemData sys;
        QWidget alone;
        alone.resize(200, 100);
        RestoreFormPosition(&alone, sys, kZimuWin);
        // No window is in front, so it is centred on the 800 x 800 screen: (800 - 200) / 2 = 300
        // and (800 - 100) / 2 = 350.
        QCOMPARE(alone.pos(), QPoint(300, 350));

        const struct {
            QRect front;
            QPoint expected;
        } cases[] = {
            {{50, 60, 400, 300}, {150, 160}},
            {{500, 600, 400, 300}, {600, 700}},  // centred it would reach x 800, y 800
        };
        for (const auto& c : cases) {
            QWidget front;
            front.setGeometry(c.front);
            front.show();
            // Waiting for exposure makes the front window's geometry real before the dialog is
            // placed against it.
            QVERIFY(QTest::qWaitForWindowExposed(&front));
            // A Qt::Dialog with a parent is a separate window, so the front window is what it
            // centres over.
            QWidget dialog(&front, Qt::Dialog);
            dialog.resize(200, 100);
            RestoreFormPosition(&dialog, sys, kZimuWin);
            QCOMPARE(dialog.pos(), c.expected);
        }
    }

    // What Qt makes of a desktop at its first start (a whole factor, rounded,
    // and the rest in the font density) and the factor the game takes, in
    // quarter steps: the frame with room for a caption (1040 x 768 logical
    // pixels) must fit the screen's available pixels.
    void scaleTakesQuarterStepsThatLetTheFrameFit() {
        // Worked example, 3840x2160 at 300 %: 1280 x 720 available at ratio 3 is 3840 x 2160
        // device pixels; the frame's 768 at factor 3 is 2304, too tall, while 2.75 gives 2112 and
        // fits. In every row startAgain is false exactly where the factor equals the ratio and the
        // density is 96.
        const struct {
            const char* desktop;
            double ratio, dpi;
            QSize available;
            ScaleChoice expected;
        } cases[] = {
            {"1920x1080 at 100 %", 1, 96, {1920, 1080}, {1, false}},
            {"1920x1080 at 110 %", 1, 106, {1920, 1080}, {1, true}},
            {"1920x1080 at 125 %", 1, 120, {1920, 1080}, {1.25, true}},
            {"1920x1080 with a panel at 125 %", 1, 120, {1920, 1040}, {1.25, true}},
            {"1920x1080 at 150 %", 2, 72, {960, 540}, {1.25, true}},
            {"1920x1080 at 200 %", 2, 96, {960, 540}, {1.25, true}},
            {"1366x768 at 100 %", 1, 96, {1366, 768}, {1, false}},
            {"1366x768 at 125 %", 1, 120, {1366, 768}, {1, true}},
            {"1600x1000 at 125 %", 1, 120, {1600, 1000}, {1.25, true}},
            {"2560x1440 at 150 %", 2, 72, {1280, 720}, {1.5, true}},
            {"2560x1440 at 200 %", 2, 96, {1280, 720}, {1.75, true}},
            {"3840x2160 at 150 %", 2, 72, {1920, 1080}, {1.5, true}},
            {"3840x2160 at 175 %", 2, 84, {1920, 1080}, {1.75, true}},
            {"3840x2160 at 200 %", 2, 96, {1920, 1080}, {2, false}},
            {"3840x2160 with a panel at 200 %", 2, 96, {1920, 1040}, {2, false}},
            {"5120x2880 at 300 %", 3, 96, {1706, 960}, {3, false}},
            {"3840x2160 at 300 %", 3, 96, {1280, 720}, {2.75, true}},
        };
        for (const auto& c : cases) {
            const ScaleChoice got = ChooseScale(c.ratio, c.dpi, c.available);
            // On failure the message shows the desktop row and the factor that was chosen.
            QVERIFY2(got.factor == c.expected.factor && got.startAgain == c.expected.startAgain,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.desktop)).arg(got.factor)));
        }
    }

    // Texts too wide for a label's line break after their sentences, or else
    // into even lines; none leaves one or two letters on a line of their own.
    void longTextsBreakAtSensiblePlaces() {
        const QFont font = DisplayFaceFont(9);  // 12 pixels a letter
        // The width of 17 copies of one wide letter, about 17 x 12 = 204 pixels.
        const int width = QFontMetrics(font).horizontalAdvance(QString(17, QChar(0x3042)));
        // Six letters fit the width, so the text is returned unchanged.
        QCOMPARE(BreakForWidth(QStringLiteral("売り地です。"), font, width), QStringLiteral("売り地です。"));
        // Nineteen letters do not fit, so the break goes after the first sentence's full stop.
        QCOMPARE(BreakForWidth(QStringLiteral("屋外のコートです。雨の日は使えません。"), font, width),
                 QStringLiteral("屋外のコートです。\n雨の日は使えません。"));
        // The first line of 18 letters is broken after its sentence, and the newline already in
        // the text is kept.
        QCOMPARE(BreakForWidth(QStringLiteral("工事をしています。もうすぐ完成します\n照明付き"), font, width),
                 QStringLiteral("工事をしています。\nもうすぐ完成します\n照明付き"));
        // One sentence of 35 letters: three lines, as Qt would need, of about 12.
        const QString sentence = QStringLiteral("トレーニング室で特別トレーニングを行うことによって練習効果が上がります。");
        // Thirty-five letters at 17 a line need three lines, so they are spread evenly rather than
        // filled to the width.
        const QStringList lines = BreakForWidth(sentence, font, width).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        // Joined back together the lines must give the sentence exactly, so no letter is lost or
        // added.
        QCOMPARE(lines.join(QString()), sentence);
        for (const QString& line : lines) QVERIFY2(line.size() >= 10 && line.size() <= 14, qPrintable(line));
    }

    // A control keeps the width it was drawn with while its texts fit it, and
    // otherwise grows for the widest as the fit test measures it: a framed
    // name cell to the least width that holds it, a button to the width its
    // style pads a text to.
    void widthGrowsOnlyForTextsThatNeedIt() {
        QWidget window;
        window.resize(800, 200);
        auto* cell = new QLabel(&window);
        cell->setFont(DisplayFaceFont(11, true));
        cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* button = new QPushButton(&window);
        button->setFont(DisplayFont(11));
        button->move(0, 60);
        window.show();
        const QString shortText = QStringLiteral("山田 太郎"), longText = QStringLiteral("Withdraw from the Japan Championship");
        // Resizes the control to the width and a height of 28, runs the fit checker over it and
        // returns what it found not to fit.
        auto misfits = [](QWidget* control, int width) {
            control->resize(width, 28);
            rm::test::fit::Checker fits;
            fits.Walk(control);
            return fits.misfits;
        };
        // The short text fits the 400 pixels drawn, so the width is kept.
        QCOMPARE(WidthFor(400, cell, {shortText}), 400);
        // From 20 pixels the cell grows to the least width that holds the widest of the texts.
        const int cellWidth = WidthFor(20, cell, {shortText, longText});
        cell->setText(longText);
        QCOMPARE(misfits(cell, cellWidth), QStringList());
        // One pixel less leaves exactly one misfit, which shows the width found is the least.
        QCOMPARE(misfits(cell, cellWidth - 1).size(), 1);

        QCOMPARE(WidthFor(400, button, {shortText}), 400);
        const int buttonWidth = WidthFor(20, button, {shortText, longText});
        button->setText(longText);
        // The button's width is the one its style's size hint gives for the long text.
        QCOMPARE(buttonWidth, button->sizeHint().width());
        QCOMPARE(misfits(button, buttonWidth), QStringList());
    }

    void placeOffEveryScreenComesBack_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("far left and up") << -100000 << -100000;
        QTest::newRow("far right and down") << 100000 << 100000;
        // With a height of 100, a top at -95 leaves only the bottom five rows on the screen.
        QTest::newRow("only the bottom edge shows") << 10 << -95;
        QTest::newRow("title bar under the screen") << 10 << 5000;
    }
    void placeOffEveryScreenComesBack() {
        QFETCH(int, x);
        QFETCH(int, y);
        SystemData sys;
        // Places are stored in twips, so the pixel values are converted before storing.
        sys.FormPosition[0][kTochiWin] = x * kTwipsPerPixel;
        sys.FormPosition[1][kTochiWin] = y * kTwipsPerPixel;
        QWidget w;
        w.resize(200, 100);
        RestoreFormPosition(&w, sys, kTochiWin);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole window, not only its corner, must lie inside the screen's available area.
        QVERIFY2(screen.contains(QRect(w.pos(), w.size())), qPrintable(QString("%1,%2").arg(w.x()).arg(w.y())));
    }

    // A child widget's place is measured from its parent's top-left corner, not from the screen.
    void childPlacesMeasureFromTheParent() {
        QWidget parent;
        parent.resize(400, 300);
        parent.move(50, 60);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QWidget child(&parent);
        child.resize(100, 80);
        SystemData sys;
        sys.FormPosition[0][kHomeWin] = 30 * kTwipsPerPixel;
        sys.FormPosition[1][kHomeWin] = 20 * kTwipsPerPixel;
        RestoreFormPosition(&child, sys, kHomeWin);
        // The stored 30, 20 come back as coordinates inside the parent.
        QCOMPARE(child.pos(), QPoint(30, 20));
        child.move(70, 90);
        StoreFormPosition(&child, sys, kHomeWin);
        QCOMPARE(sys.FormPosition[0][kHomeWin], 70 * kTwipsPerPixel);

        // Beyond a parent made small, but where a frame as large as the
        // screen shows it: kept, the frame scrolls to it.
        sys.FormPosition[0][kHomeWin] = 600 * kTwipsPerPixel;
        sys.FormPosition[1][kHomeWin] = 500 * kTwipsPerPixel;
        RestoreFormPosition(&child, sys, kHomeWin);
        // The parent is only 400 x 300, but 600 + 100 and 500 + 80 still fall inside an 800 x 800
        // frame, so the place is kept.
        QCOMPARE(child.pos(), QPoint(600, 500));
        // Beyond any frame on the 800 x 800 screen (a damaged file): brought back.
        sys.FormPosition[0][kHomeWin] = 5000 * kTwipsPerPixel;
        RestoreFormPosition(&child, sys, kHomeWin);
        // An x of 5000 is beyond any frame, so x is brought back to 800 - 100 = 700 while y stays
        // 500.
        QCOMPARE(child.pos(), QPoint(700, 500));
    }

    void tallWindowPlacedLowComesWhollyOnScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        struct Case {
            QSize size;
            QPoint wanted, expected;
        } cases[] = {
            // The practice settings of twenty players, placed low earlier.
            {{624, screen.height() - 40}, {100, 300}, {100, screen.bottom() - (screen.height() - 40) + 1}},
            // Partly off the right edge: moved left just enough.
            {{300, 200}, {screen.right() - 100, 50}, {screen.right() - 300 + 1, 50}},
            // Wholly on the screen: left where it was.
            {{300, 200}, {40, 30}, {40, 30}},
            // Taller than the screen: its top-left corner stays on it.
            {{300, screen.height() + 50}, {20, 300}, {20, screen.top()}},
        };
        for (const Case& c : cases) {
            SystemData sys;
            sys.FormPosition[0][kPracMenuWin] = c.wanted.x() * kTwipsPerPixel;
            sys.FormPosition[1][kPracMenuWin] = c.wanted.y() * kTwipsPerPixel;
            QWidget w;
            w.resize(c.size);
            RestoreFormPosition(&w, sys, kPracMenuWin);
            QCOMPARE(w.pos(), c.expected);
        }
    }

    void aboutBoxShowsVersionAndRemembersItsPlace() {
        SilentScreen quiet;
        Game game(quiet, 1);
        SaveFiles files(QDir::tempPath().toStdString() + "/rm_screen_test");
        WindowRegistry windows(WindowCatalogue());
        AppContext app{game, files, windows};
        QtScreen screen;
        // Before SetApp the screen has no game and offers no windows.
        QVERIFY(!screen.HasWindow(WindowId::Versions));  // no game, no windows
        screen.SetApp(&app);
        QVERIFY(screen.HasWindow(WindowId::Versions));

        SystemData& sys = game.SystemSaves;
        StampSettings(sys);
        // The about box should open at 150, 90 pixels, stored here in twips.
        sys.FormPosition[0][kVersions] = 150 * kTwipsPerPixel;
        sys.FormPosition[1][kVersions] = 90 * kTwipsPerPixel;
        bool seen = false;
        // The zero timer runs inside the modal loop of OpenWindow, while the about box is the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<Versions*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("ゲームについて"));
            QCOMPARE(box->VersionLabel->text(), QStringLiteral("～Ver.1.14～"));
            QVERIFY(box->HomeLink->text().startsWith(QStringLiteral("ホームページ　クリック↓\n")));
            QVERIFY(box->SpareLink->text().startsWith(QStringLiteral("繋がらないときは　↓\n")));
            QCOMPARE(box->pos(), QPoint(150, 90));
            // Moving before closing lets the test check that the close stores the new place.
            box->move(200, 100);
            box->Command1->click();
        });
        // OpenWindow blocks until the box is closed, so seen and the stored place are checked
        // afterwards.
        screen.OpenWindow(WindowId::Versions);
        QVERIFY(seen);
        QCOMPARE(sys.FormPosition[0][kVersions], 200 * kTwipsPerPixel);
        QCOMPARE(sys.FormPosition[1][kVersions], 100 * kTwipsPerPixel);
    }

    void linkToAMissingHelpPageSaysWhereItShouldBe() {
        // A test program has no help page beside it: the player is told where
        // the page belongs, and no address outside the machine is named.
        test::ScriptedScreen said;
        Game game(said, 1);
        SaveFiles files(QDir::tempPath().toStdString() + "/rm_screen_test");
        WindowRegistry windows(WindowCatalogue());
        AppContext app{game, files, windows};
        // The box is built directly, not opened through the screen, so clicking a link does not
        // block.
        Versions box(app);
        QTest::mouseClick(box.HomeLink, Qt::LeftButton);
        QCOMPARE(said.messages.size(), size_t(1));
        const std::string& text = said.messages[0].text;
        QVERIFY(text.find("help/index.html") != std::string::npos);
        QVERIFY(text.find("http") == std::string::npos);
        // Both links lead to the same address.
        QCOMPARE(box.SpareLink->Address(), box.HomeLink->Address());
    }

    // Each language opens its own page where there is one, the Japanese
    // page where not; the program's own folder comes before an installed
    // copy's pages.
    void helpPageIsFoundBesideOrInstalled() {
        // The temporary folder and all the pages made in it are removed when root goes out of
        // scope.
        QTemporaryDir root;
        // The layout: a program folder with both languages beside it, a usr/bin program with a
        // Japanese page installed under usr/share, an old folder with only a Japanese page, and an
        // English page under share at the root.
        for (const char* page : {"both/help/index.html", "both/help/index.en.html", "usr/bin/rallymoor",
                                 "usr/share/rallymoor/help/index.html", "old/help/index.html",
                                 "share/rallymoor/help/index.en.html"}) {
            const QString path = root.path() + QLatin1Char('/') + QLatin1String(page);
            // mkpath makes every missing parent folder of the page.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile f(path);
            // Opening for writing creates an empty file; only its existence matters.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const struct {
            const char* program;
            Language language;
            const char* page;  // empty: none
        } cases[] = {
            {"both", Language::kJapanese, "both/help/index.html"},
            {"both", Language::kEnglish, "both/help/index.en.html"},
            {"usr/bin", Language::kJapanese, "usr/share/rallymoor/help/index.html"},
            {"usr/bin", Language::kEnglish, "usr/share/rallymoor/help/index.html"},
            {"old", Language::kEnglish, "old/help/index.html"},
            {"", Language::kEnglish, ""},
        };
        for (const auto& c : cases) {
            // canonicalFilePath resolves links in the temporary path so the comparison is with the
            // same form HelpPageFile is expected to return.
            const QString expected =
                *c.page ? QFileInfo(root.path() + QLatin1Char('/') + QLatin1String(c.page)).canonicalFilePath() : QString();
            QCOMPARE(HelpPageFile(root.path() + QLatin1Char('/') + QLatin1String(c.program), c.language), expected);
        }
    }
};

// QTEST_MAIN creates the application and runs each test slot; the moc include is needed because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
