#include "ui/screen_scale.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <unistd.h>

#include "ui/main_window.h"

namespace rm::ui {

namespace {

// Set for the second process: the desktop's dots per inch the first found.
constexpr char kStartedAgain[] = "RALLYMOOR_DESKTOP_DPI";
int desktopDpi = 96;

}  // namespace

QSize RoomForFrame() {
    // A caption bar and borders as common window managers draw them.
    constexpr int kBorders = 16, kCaption = 48;
    return {MainGameWIn::kDefaultWidth + kBorders, MainGameWIn::kDefaultHeight + kCaption};
}

double FittingScale(double desktopScale, QSize available, QSize needed) {
    // A desktop at 1.3 is a step of 1.25; the small allowance keeps 1.2499...
    // from a density of 119.99 dots per inch at 1.25.
    const int steps = static_cast<int>(std::floor(desktopScale / kScaleStep + 0.01));
    for (int n = steps; n * kScaleStep > 1; --n) {
        const double f = n * kScaleStep;
        if (needed.width() * f <= available.width() && needed.height() * f <= available.height()) return f;
    }
    return 1;
}

bool ScaleSetByUser() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO",
                             "QT_FONT_DPI"})
        if (qEnvironmentVariableIsSet(name)) return true;
    return false;
}

ScaleChoice ChooseScale(double ratio, double logicalDpi, QSize available) {
    // Qt rounds the desktop's factor and keeps the rest in the font density.
    const double desktop = ratio * logicalDpi / 96;
    ScaleChoice c;
    c.factor = FittingScale(desktop, (QSizeF(available) * ratio).toSize(), RoomForFrame());
    c.startAgain = std::abs(ratio - c.factor) > 0.01 || std::lround(logicalDpi) != 96;
    return c;
}

int DesktopDotsPerInch() { return desktopDpi; }

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt takes its own options out of argv; the second start needs them again.
    std::vector<std::string> given(argv, argv + argc);
    if (qEnvironmentVariableIsSet(kStartedAgain)) {
        desktopDpi = qEnvironmentVariableIntValue(kStartedAgain);
        auto app = std::make_unique<QApplication>(argc, argv);
        for (const char* name : {"QT_FONT_DPI", "QT_SCALE_FACTOR", kStartedAgain}) qunsetenv(name);
        return app;
    }
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return app;
    const double ratio = screen->devicePixelRatio();
    desktopDpi = static_cast<int>(std::lround(screen->logicalDotsPerInch() * ratio));
    if (ScaleSetByUser()) return app;
    const ScaleChoice choice = ChooseScale(ratio, screen->logicalDotsPerInch(), screen->availableGeometry().size());
    if (!choice.startAgain) return app;

    // The new process takes the place of this one, whose windows (none yet)
    // and connection to the display end with it. Should it fail to start,
    // the game goes on at the desktop's own factor.
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.factor));
    qputenv(kStartedAgain, QByteArray::number(desktopDpi));
    std::vector<char*> again;
    for (std::string& arg : given) again.push_back(arg.data());
    again.push_back(nullptr);
    execv(program.constData(), again.data());
    for (const char* name : {"QT_FONT_DPI", "QT_SCALE_FACTOR", kStartedAgain}) qunsetenv(name);
    return app;
}

}  // namespace rm::ui
