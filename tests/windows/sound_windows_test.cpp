// The game's sound as the windows use it: a match heard through its window,
// the chimes of messages, the choice in the speed window, and all of it with
// no audio device, as on a machine without sound.
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <fstream>

#include "../support/team.h"
#include "core/calendar.h"
#include "core/save_codec.h"
#include "ui/settings_window.h"
#include "frame_fixture.h"
#include "game/new_game.h"
#include "game/rules_wiring.h"
#include "matches/windows/match_window.h"
#include "season/clock.h"
#include "tools/sim_game.h"
#include "tools/sim_manager.h"
#include "ui/game_sound.h"
#include "ui/message_windows.h"
#include "ui/qt_screen.h"

using namespace rm;
using namespace rm::ui;
using rm::test::FrameFixture;

namespace {

constexpr int kToday = 13;

struct MatchFixture : FrameFixture {
    explicit MatchFixture(GameSound& sound) {
        test::BuildTeam(game.Saves, {.players = 6, .level = 150});
        game.Saves.Wilds.DateData = kToday;
        game.Saves.Wilds.TimesDate = 9;
        game.Saves.DiaryCell(kToday).Kind = 1;
        app.sound = &sound;
    }
};

// Plays a whole match in its window, tick by tick as its timer would; -1 when
// the window does not hold the sound in a match meanwhile.
int PlayMatch(MatchFixture& f) {
    MatchState m;
    GameWindows w(f.app, m);
    if (!f.app.sound->InMatch()) return -1;
    int ticks = 0;
    while (!m.closed && ticks < 200000) {
        w.Tick();
        ++ticks;
    }
    return m.closed ? ticks : -1;
}

// The simulator's manager playing the game, with the game's sound attached
// as the program attaches it: the screen's sounds and every match's.
class HeardManager : public sim::Manager, public MatchView {
public:
    explicit HeardManager(GameSound& sound) : sound_(sound) { ShowMatchesOn(*this); }
    void PlaySound(SoundCue cue) override { sound_.Play(cue); }  // both doors

private:
    GameSound& sound_;
};

// One season as the simulator plays it, hour by hour.
SaveData PlaySeason(sim::Manager& manager, uint64_t seed) {
    auto g = std::make_unique<Game>(MakeGame(manager, seed));
    manager.Attach(*g);
    StartNewGame(*g, "シム", "監督");
    IntroduceNewGame(*g);
    ClockState clock;
    const int season = YearOf(CurrentDate(g->Saves));
    while (YearOf(CurrentDate(g->Saves)) == season && !g->Saves.TeamName.empty()) {
        manager.Morning();
        do HourlyStep(*g, clock);
        while (g->Saves.Wilds.TimesDate != 6 && !g->Saves.TeamName.empty());
    }
    return g->Saves;
}

int BallSounds(const GameSound& s) {
    return s.Count(SoundCue::kServe) + s.Count(SoundCue::kStroke) + s.Count(SoundCue::kVolley);
}

}  // namespace

class SoundWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // No sound server, whatever this machine has.
        qputenv("PULSE_SERVER", "unix:/nonexistent/rallymoor-test");
    }

    void aMatchIsHeardThroughItsWindow() {
        GameSound sound({true, 60}, false);
        MatchFixture f(sound);
        QVERIFY(PlayMatch(f) > 0);
        QVERIFY(sound.Count(SoundCue::kServe) > 0);
        QVERIFY(sound.Count(SoundCue::kStroke) + sound.Count(SoundCue::kVolley) > 0);
        QVERIFY(sound.Count(SoundCue::kBounce) > 0);
        QVERIFY(sound.Count(SoundCue::kApplause) + sound.Count(SoundCue::kAceApplause) > 0);
        QVERIFY(sound.Count(SoundCue::kGameEnd) >= 9);  // three bouts of three games at least
        QCOMPARE(sound.Count(SoundCue::kMatchWon) + sound.Count(SoundCue::kMatchLost), 1);
        QCOMPARE(sound.Count(SoundCue::kMessageChime), 0);
        QVERIFY(!sound.InMatch());
    }

    void soundOffPlaysNothing() {
        GameSound sound({false, 60}, true);
        MatchFixture f(sound);
        QVERIFY(PlayMatch(f) > 0);
        for (SoundCue cue : kAllSoundCues) QCOMPARE(sound.Count(cue), 0);
        QCOMPARE(sound.state(), GameSound::State::kClosed);  // never opened
    }

    void messagesChimeOutsideAMatchOnly() {
        GameSound sound({true, 60}, false);
        QtScreen screen(30);
        screen.SetSound(&sound);
        screen.ShowMessage("a", "", 12);  // closes by itself
        QTimer::singleShot(20, [] {
            if (auto* q = dynamic_cast<MesQWin*>(QApplication::activeModalWidget())) q->No->click();
        });
        screen.AskYesNo("b", "", 12);
        QCOMPARE(sound.Count(SoundCue::kMessageChime), 2);
        screen.PlaySound(SoundCue::kWeekChime);
        QCOMPARE(sound.Count(SoundCue::kWeekChime), 1);

        sound.EnterMatch();
        screen.ShowMessage("c", "", 12);
        screen.PlaySound(SoundCue::kWeekChime);
        screen.PlaySound(SoundCue::kStroke);
        sound.LeaveMatch();
        QCOMPARE(sound.Count(SoundCue::kMessageChime), 2);
        QCOMPARE(sound.Count(SoundCue::kWeekChime), 1);
        QCOMPARE(sound.Count(SoundCue::kStroke), 1);
    }

    // As in CI: no device. The game starts its sound, learns there is none,
    // says so in one line and plays a whole match as before.
    void withoutADeviceTheGamePlaysSilentlyAndSaysSoOnce() {
        QStringList lines;
        GameSound sound({true, 60}, true, [&lines](const std::string& l) { lines << QString::fromStdString(l); });
        QVERIFY(sound.WaitUntilSettled(10000));
        QCOMPARE(sound.state(), GameSound::State::kSilent);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("rallymoor: ")) && !lines[0].contains('\n'), qPrintable(lines[0]));
        MatchFixture f(sound);
        QVERIFY(PlayMatch(f) > 0);
        QVERIFY(BallSounds(sound) > 0);
        sound.Preview(SoundCue::kMessageChime, {true, 100});
        QCOMPARE(lines.size(), 1);
    }

    // What Qt's audio backend writes when the sound server is missing or
    // refuses (seen with PULSE_SERVER=tcp:127.0.0.1:1: the QString quoted);
    // the game's own line says it, so these stay off stderr, and other lines pass.
    void theAudioBackendsOwnLinesAreKeptOffStderr_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("kept");
        QTest::newRow("quoted") << QStringLiteral("\"PulseAudioService: Connection failure: Connection refused\"") << true;
        QTest::newRow("plain") << QStringLiteral("PulseAudioService: pa_context_connect() failed") << true;
        QTest::newRow("stream") << QStringLiteral("\"Stream error: Connection terminated\"") << true;
        QTest::newRow("no device") << QStringLiteral("No audio device detected") << true;
        QTest::newRow("another") << QStringLiteral("QWidget::setTabOrder: 'first' and 'second' are in different windows")
                                 << false;
        QTest::newRow("only mentions it") << QStringLiteral("a line about PulseAudioService") << false;
    }
    void theAudioBackendsOwnLinesAreKeptOffStderr() {
        QFETCH(QString, line);
        QFETCH(bool, kept);
        QCOMPARE(GameSound::FromAudioBackend(line), kept);
    }

    // A season with every cue sent to an output that found no device: it is
    // the season played without sound, byte for byte.
    void aSeasonWithoutADeviceIsTheSeasonAsBefore() {
        QStringList lines;
        GameSound sound({true, 60}, true, [&lines](const std::string& l) { lines << QString::fromStdString(l); });
        HeardManager heard(sound);
        const SaveData withSound = PlaySeason(heard, 17);
        sim::Manager plain;
        const SaveData without = PlaySeason(plain, 17);
        QVERIFY(EncodeSave(withSound) == EncodeSave(without));
        QCOMPARE(sound.Count(SoundCue::kWeekChime), 48);
        QVERIFY(sound.Count(SoundCue::kMatchWon) + sound.Count(SoundCue::kMatchLost) > 5);
        QVERIFY(BallSounds(sound) > 1000);
        QVERIFY(sound.WaitUntilSettled(10000));
        QCOMPARE(sound.state(), GameSound::State::kSilent);
        QCOMPARE(lines.size(), 1);
    }

    void speedWindowKeepsTheSoundChoice() {
        GameSound sound({true, 60}, false);
        FrameFixture f;
        f.app.sound = &sound;
        Preferences prefs = Preferences::Parse("language=ja\n");
        f.app.prefs = &prefs;
        const std::filesystem::path file = PreferencesPath(f.files.Dir());
        std::filesystem::remove(file);
        {
            SetWIn w(f.app);
            QVERIFY(w.SoundOn->isChecked());
            QCOMPARE(w.Volume->value(), 60);
            // The speeds keep their row above the new one, OK and キャンセル below it.
            w.show();
            QVERIFY(w.Optionsh(50)->geometry().bottom() < w.SoundOn->geometry().top());
            QVERIFY(w.SoundOn->geometry().bottom() < w.Command1->geometry().top());
            w.Volume->setValue(35);
            w.SoundOn->setChecked(false);
            QVERIFY(!w.Volume->isEnabled());
            w.Command2->click();  // キャンセル: nothing changes
        }
        QCOMPARE(sound.Settings(), (SoundSettings{true, 60}));
        QVERIFY(!std::filesystem::exists(file));
        {
            SetWIn w(f.app);
            w.Volume->setValue(35);
            w.SoundOn->setChecked(false);
            w.Command1->click();
        }
        QCOMPARE(sound.Settings(), (SoundSettings{false, 35}));
        QCOMPARE(SoundSettingsFrom(ReadPreferences(file)), (SoundSettings{false, 35}));
        QCOMPARE(ReadPreferences(file).Get("language"), std::optional<std::string>("ja"));
        QVERIFY(f.screen.messages.empty());
        SetWIn again(f.app);
        QVERIFY(!again.SoundOn->isChecked());
        QCOMPARE(again.Volume->value(), 35);
    }

    void aChoiceThatCannotBeWrittenIsTold() {
        GameSound sound({true, 60}, false);
        const std::string blocker = QDir::tempPath().toStdString() + "/rallymoor-sound-blocker";
        std::ofstream(blocker) << "a file where the data folder should be";
        test::ScriptedQtScreen screen;
        Game game(screen, 1);
        SaveFiles files(std::filesystem::path(blocker) / "Data");
        WindowRegistry windows(WindowCatalogue());
        Preferences prefs;
        AppContext app{game, files, windows, {}, &prefs, &sound};
        SetWIn w(app);
        w.Volume->setValue(80);
        w.Command1->click();
        QCOMPARE(sound.Settings().volume, 80);  // heard for the rest of the run
        QCOMPARE(screen.messages.size(), size_t{1});
        QCOMPARE(screen.messages[0].text, std::string(kSoundSettingsNotSaved));
        std::filesystem::remove(blocker);
    }
};

QTEST_MAIN(SoundWindowsTest)
#include "sound_windows_test.moc"
