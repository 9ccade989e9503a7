#include "shell/game_command_line.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/command_line.h"

namespace rm::ui {

namespace {

constexpr const char* kUsage =
    "Usage: rallymoor [--help | --version] [Qt's options, such as -platform NAME]\n"
    "Rallymoor: a tennis team management game in Japanese and English. You run a\n"
    "tennis team season after season: practice, coaches, matches, money, land and\n"
    "courts. The language follows the system's until one is chosen in the settings.\n"
    "How to play: the help page, from the menu 情報 → ＨＰ (Info → Home page).\n"
    "\n"
    "Options:\n"
    "  -h, --help           print this help and exit\n"
    "      --version        print the version and exit\n"
    "  -platform NAME       Qt's platform plugin (xcb, wayland, offscreen); Qt's other\n"
    "                       options (-style, -reverse, -session ...) are taken too\n"
    "\n"
    "Files:\n"
    "  Data/                the four save slots and the settings, beside the program\n"
    "                       when that folder can be written, otherwise in\n"
    "                       ~/.local/share/Rallymoor/Data/ (the about box, 情報 →\n"
    "                       バージョン (Info → About), shows which)\n";
constexpr const char* kUsageJapanese =
    "使い方: rallymoor [--help | --version] [Qt のオプション (-platform NAME など)]\n"
    "Rallymoor: 日本語と英語のテニスチーム経営ゲームです。監督としてチームを\n"
    "年度ごとに育てます（練習、コーチ、試合、資金、土地、コート）。言語は\n"
    "設定で選ぶまでシステムの言語に従います。遊び方はヘルプ（情報 → ＨＰ）へ。\n"
    "\n"
    "オプション:\n"
    "  -h, --help           この説明を表示して終了します\n"
    "      --version        バージョンを表示して終了します\n"
    "  -platform NAME       Qt のプラットフォーム (xcb, wayland, offscreen)。Qt の\n"
    "                       ほかのオプション (-style, -reverse, -session ...) も使えます\n"
    "\n"
    "ファイル:\n"
    "  Data/                四つのセーブと設定。プログラムの隣に書き込めればそこに、\n"
    "                       できなければ ~/.local/share/Rallymoor/Data/ に置きます\n"
    "                       （どちらかは 情報 → バージョン に表示されます）\n";
constexpr ProgramText kProgram{"rallymoor", kUsage, kUsageJapanese};

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held;

constexpr char kWaylandThenX[] = "wayland;xcb";
// Marks the platform as the game's choice, for the second start too.
constexpr char kPlatformChosen[] = "RALLYMOOR_PLATFORM_CHOSEN";
// The game asked for Wayland first, with X to fall back on.
bool waylandFirst = false;

// Qt's remarks on a Wayland it could not reach, once X has answered: the
// game chose to try it, the player did not.
bool OnTheWaylandTried(const HeldMessage& m) {
    return m.category.startsWith("qt.qpa.plugin") || m.category.startsWith("qt.qpa.wayland") ||
           m.text.contains(QLatin1String("wl_display")) || m.text.contains(QLatin1String("wayland"), Qt::CaseInsensitive);
}
QtMessageHandler passedOn = nullptr;

// The line for a platform that could not start. Qt names the display it
// could not reach in a message of its own before the fatal one.
std::string NoDisplayLine(const QString& fatal) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return "rallymoor: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QString why = fatal.section(QLatin1Char('\n'), 0, 0);
    for (const HeldMessage& m : held)
        if (m.category.startsWith("qt.qpa")) {
            why = m.text;
            break;
        }
    return "rallymoor: cannot open the game's window: " + why.simplified().toStdString();
}

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category), text});
        return;
    }
    std::fprintf(stderr, "%s\n", NoDisplayLine(text).c_str());
    std::_Exit(1);
}

void LetHeldMessagesThrough() {
    qInstallMessageHandler(passedOn);
    const bool fellBackToX = waylandFirst && QGuiApplication::platformName() != QLatin1String("wayland");
    for (const HeldMessage& m : held) {
        if (fellBackToX && OnTheWaylandTried(m)) continue;
        // A message without a category is Qt's "default" one, which the
        // message pattern leaves unnamed.
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.isEmpty() ? "default" : m.category.constData());
        if (passedOn)
            passedOn(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
    }
    held.clear();
}

// Qt's own options, which the application takes before the game sees its
// arguments (with one dash or two, a value after "=" or as the next argument).
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"session", true}, {"display", true}, {"geometry", true}, {"title", true}, {"name", true},
    {"icon", true}, {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};

// The first argument that is neither one of Qt's options nor its value, so
// that a wrong argument is refused before any display is looked for.
std::optional<std::string_view> FirstArgumentNotQts(const std::vector<std::string_view>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        if (a.size() < 2 || a[0] != '-') return args[i];
        a.remove_prefix(a.substr(0, 2) == "--" ? 2 : 1);
        const size_t equals = a.find('=');
        const std::string_view name = a.substr(0, equals);
        const QtOption* option = nullptr;
        for (const QtOption& o : kQtOptions)
            if (o.name == name) option = &o;
        if (!option) return args[i];
        if (option->takesValue && equals == std::string_view::npos) ++i;
    }
    return std::nullopt;
}

bool PlatformGiven(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-platform" || a == "--platform" || a.substr(0, 10) == "-platform=" || a.substr(0, 11) == "--platform=")
            return true;
    }
    return false;
}

}  // namespace

bool PreferWaylandThenX(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kPlatformChosen)) {  // the second start: the first chose
        waylandFirst = qgetenv("QT_QPA_PLATFORM") == kWaylandThenX;
        return true;
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        PlatformGiven(argc, argv))
        return false;
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    const bool wayland = QFileInfo::exists(plugins + QStringLiteral("libqwayland-generic.so")) ||
                         QFileInfo::exists(plugins + QStringLiteral("libqwayland-egl.so"));
    qputenv("QT_QPA_PLATFORM", wayland ? QByteArray(kWaylandThenX) : QByteArray("xcb"));
    waylandFirst = wayland;
    qputenv(kPlatformChosen, "1");
    return true;
}

void ForgetPlatformChoice() {
    if (!qEnvironmentVariableIsSet(kPlatformChosen)) return;
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv(kPlatformChosen);
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const std::optional<int> done = AnswerHelpOrVersion(args, kProgram, std::cout)) return done;
    if (const std::optional<std::string_view> bad = FirstArgumentNotQts(args))
        return CommandLineError(kProgram, "unknown argument: " + std::string(*bad), std::cerr);
    passedOn = qInstallMessageHandler(HoldDuringStart);
    return std::nullopt;
}

std::optional<int> FinishCommandLine(int argc, char** argv) {
    if (argc > 1) {
        // The refusal is the one line: Qt's remarks on a start that goes no further are dropped.
        held.clear();
        LetHeldMessagesThrough();
        return CommandLineError(kProgram, "unknown argument: " + std::string(argv[1]), std::cerr);
    }
    LetHeldMessagesThrough();
    return std::nullopt;
}

}  // namespace rm::ui
