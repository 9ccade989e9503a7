// The two languages through the windows: the frame, the title, the settings,
// the about box, the status windows and the rules' messages in English hold
// no Japanese but the names typed; a change in the settings window reaches
// the frame at once and is kept; back in Japanese every text is what it was.
#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <variant>

#include "core/language.h"
#include "core/preferences.h"
#include "ui/settings_window.h"
#include "frame_fixture.h"
#include "japanese_shown.h"
#include "game/new_game.h"
#include "season/clock.h"
#include "season/game_end.h"
#include "season/year_end.h"
#include "shell/shell.h"
#include "shell/title_window.h"
#include "ui/date_window.h"
#include "ui/language.h"
#include "ui/this_week_window.h"
#include "ui/toolbar.h"
#include "ui/versions_window.h"

using namespace rm;
using rm::test::HasJapanese;
using rm::test::JapaneseShown;
using rm::test::FrameFixture;
namespace fs = std::filesystem;

namespace {

// What the player typed (and file names made of it), which every language
// shows as it is.
void CollectVerbatim(const Text& t, QStringList& out) {
    if (t.IsVerbatim()) out << QString::fromStdString(t.Source());
    for (const TextArg& a : t.Args()) {
        if (const auto* v = std::get_if<Verbatim>(&a.value())) out << QString::fromStdString(v->text);
        if (const auto* inner = std::get_if<std::shared_ptr<const Text>>(&a.value())) CollectVerbatim(**inner, out);
    }
}

QString WithoutTyped(const Text& t) {
    QString shown = ui::Shown(t);
    QStringList typed;
    CollectVerbatim(t, typed);
    for (const QString& v : typed) shown.remove(v);
    return shown;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(ui::UseLanguage(Language::kEnglish)); }
    void cleanup() { ui::UseLanguage(Language::kJapanese); }

    void frameAndStatusWindowsInEnglish();
    void titleSettingsAndAboutInEnglish();
    void seasonMessagesInEnglishAndJapanese();
    void settingsChangeTheLanguageAtOnce();
    void japaneseUnderTheCAndJapaneseLocales();
};

void LanguageTest::frameAndStatusWindowsInEnglish() {
    FrameFixture f;
    f.game.Saves.TeamName = "Aoba";
    f.game.Saves.YourName = "Sato";
    ui::MainGameWIn* frame = f.Open();
    QCOMPARE(frame->windowTitle(), QStringLiteral("Team Aoba · Manager Sato · Year 1, April week 1 · Funds ¥30M"));
    for (const QAction* a : frame->menuBar()->findChildren<QAction*>())
        QVERIFY2(!HasJapanese(a->text()), qPrintable(a->text()));
    QCOMPARE(frame->Menus().FSave->text(), QStringLiteral("Save and &quit"));
    for (int i = 0; i < ui::kToolbarButtons; ++i) QVERIFY(!HasJapanese(ui::ToolbarLabel(i)));
    for (int n : {ui::kHomeWin, ui::kThisWeekWin}) {
        QVERIFY(frame->OpenChild(n));
        QCOMPARE(JapaneseShown(frame->ChildFrameOf(n)), QStringList());
    }
    QCOMPARE(frame->Home()->DateSuchi(1)->text(), QStringLiteral("Funds ¥30M"));
}

void LanguageTest::titleSettingsAndAboutInEnglish() {
    QTemporaryDir dir;
    ui::Shell shell(fs::path(dir.path().toStdString()) / "Data", 3000, 7);
    shell.ShowTitle();
    QVERIFY(shell.TitleWindow());
    QCOMPARE(JapaneseShown(shell.TitleWindow()), QStringList());
    QCOMPARE(shell.TitleWindow()->PrevText(0), QStringLiteral("\r\nStart a new game"));

    ui::SetWIn settings(shell.app());
    // Each language is named in its own words; nothing else is Japanese.
    QCOMPARE(JapaneseShown(&settings), QStringList{QStringLiteral("日本語")});
    QVERIFY(settings.LanguageOption(Language::kEnglish)->isChecked());

    ui::Versions about(shell.app(), nullptr);
    QCOMPARE(JapaneseShown(&about), QStringList());
    // Its links, as ＨＰ and F1, lead to the English help page.
    QVERIFY2(about.HomeLink->Address().endsWith(QStringLiteral("/help/index.en.html")),
             qPrintable(about.HomeLink->Address()));
    shell.TitleWindow()->close();
}

// The messages of the evenings, the events and the season end, as the rules
// build them: in English no Japanese but from subjects still to be marked;
// in Japanese byte for byte what the rules have always said.
void LanguageTest::seasonMessagesInEnglishAndJapanese() {
    test::ScriptedScreen screen;
    Game g = MakeGame(screen, 5);
    NewGame(g);
    g.Saves.TeamName = "Aoba";
    g.Saves.YourName = "Sato";
    ClockState clock;
    const int until = g.Saves.Wilds.DateData + 48;
    while (g.Saves.Wilds.DateData < until)
        for (int h = 0; h < 24; ++h) HourlyStep(g, clock);
    g.Saves.Shikin = -1;
    YearEnd(g, {});  // bankrupt
    QTemporaryDir results;
    g.Saves.TeamName = "Aoba";
    GameEnd(g, fs::path(results.path().toStdString()));

    int messages = 0;
    int balances = 0;
    for (const Text& t : screen.texts) {
        QCOMPARE(ui::Shown(t).toStdString(), Render(t, Language::kEnglish, [](const Text& m) {
                     return QCoreApplication::translate(m.Context(), m.Source().c_str(), m.Note()).toStdString();
                 }));
        ++messages;
        QVERIFY2(!HasJapanese(WithoutTyped(t)), qPrintable(ui::Shown(t)));
        // The season's balance once read "ended with a Deficit of": the
        // caption's title put inside a sentence.
        const QString shown = ui::Shown(t);
        if (shown.startsWith(QStringLiteral("This season ended with"))) {
            QVERIFY2(shown.startsWith(QStringLiteral("This season ended with a deficit of ¥")), qPrintable(shown));
            ++balances;
        }
    }
    QVERIFY2(messages >= 10, qPrintable(QString::number(messages)));
    QVERIFY(balances >= 1);

    QVERIFY(ui::UseLanguage(Language::kJapanese));
    for (const Text& t : screen.texts) QCOMPARE(ui::Shown(t).toStdString(), Japanese(t));
}

void LanguageTest::settingsChangeTheLanguageAtOnce() {
    QVERIFY(ui::UseLanguage(Language::kJapanese));
    FrameFixture f;
    QTemporaryDir prefsDir;
    Preferences prefs;
    SaveFiles files{fs::path(prefsDir.path().toStdString())};
    ui::AppContext app{f.game, files, f.windows, {}, &prefs};
    ui::MainGameWIn* frame = f.Open();
    const QString japaneseCaption = frame->windowTitle();
    QCOMPARE(frame->Menus().FSave->text(), QStringLiteral("セーブして終了する(&Q)"));
    QVERIFY(frame->OpenChild(ui::kHomeWin) && frame->OpenChild(ui::kSensyuWin));
    const QPoint detailsAt = frame->ChildFrameOf(ui::kSensyuWin)->pos();
    frame->Home()->SetInterval(kDaySpeedMs);

    auto choose = [&app](Language l) {
        ui::SetWIn w(app);
        w.LanguageOption(l)->click();
        w.Command1->click();
        QCoreApplication::processEvents();
    };
    choose(Language::kEnglish);
    QCOMPARE(ui::ScreenLanguage(), Language::kEnglish);
    QCOMPARE(LanguageFrom(ReadPreferences(PreferencesPath(files.Dir())), Language::kJapanese), Language::kEnglish);
    QTRY_COMPARE(frame->Menus().FSave->text(), QStringLiteral("Save and &quit"));
    QVERIFY(!HasJapanese(frame->windowTitle().remove(QStringLiteral("東京")).remove(QStringLiteral("山田"))));
    // The date window puts itself into English and keeps its clock; a window
    // that cannot is built again at its place.
    QCOMPARE(frame->ChildFrameOf(ui::kHomeWin)->windowTitle(), QStringLiteral("Date/Weather/Funds"));
    QVERIFY(frame->Home()->ClockRunning());
    QVERIFY(frame->Child(ui::kSensyuWin));
    QCOMPARE(frame->ChildFrameOf(ui::kSensyuWin)->pos(), detailsAt);

    choose(Language::kJapanese);
    QTRY_COMPARE(frame->Menus().FSave->text(), QStringLiteral("セーブして終了する(&Q)"));
    QCOMPARE(frame->windowTitle(), japaneseCaption);
    QCOMPARE(frame->ChildFrameOf(ui::kHomeWin)->windowTitle(), QStringLiteral("日付/天気/資金"));
    QCOMPARE(ui::ToolbarLabel(0), QStringLiteral("翌週"));
    QCOMPARE(LanguageFrom(ReadPreferences(PreferencesPath(files.Dir())), Language::kEnglish), Language::kJapanese);
}

// As main() starts a player who has chosen nothing: the locale decides, and
// C and Japanese both give the frame exactly as it always was.
void LanguageTest::japaneseUnderTheCAndJapaneseLocales() {
    const QByteArray all = qgetenv("LC_ALL"), messages = qgetenv("LC_MESSAGES"), lang = qgetenv("LANG");
    for (const char* locale : {"C", "ja_JP.UTF-8"}) {
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", locale);
        QVERIFY(ui::UseLanguage(LanguageFrom(Preferences{}, SystemLanguage())));
        FrameFixture f;
        ui::MainGameWIn* frame = f.Open();
        QCOMPARE(frame->windowTitle().toStdString(),
                 std::string("チーム名 東京\u3000監督名 山田\u3000""1年目 4月 1週\u3000資金 3000万円"));
        QCOMPARE(frame->Menus().FErase->text(), QStringLiteral("このチームを消す(&E)"));
        QCOMPARE(frame->Home()->DateSuchi(0)->text(), QStringLiteral("1年目\n4月1週\n天気 晴れ   朝\u3000"));
    }
    qputenv("LC_ALL", all);
    qputenv("LC_MESSAGES", messages);
    qputenv("LANG", lang);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No catalogue folder: the English here is the one the program carries.
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
