// The scale the game draws at. The windows are laid out in pixels, so the
// game runs at one factor for everything, with fonts and the style's
// measures as at 96 dots per inch times that factor: the desktop's own, in
// steps of a quarter, unless the frame would then not fit the screen, in
// which case the largest quarter step that fits (at least 1). A text
// therefore takes the same room in its control on every desktop, and a frame
// too large for the screen is never squeezed. The artwork is drawn at the
// factor, not scaled up from a picture at 1, so any quarter step stays sharp.
#pragma once

#include <QSize>
#include <memory>

class QApplication;

namespace rm::ui {

// The frame at its first size with room for a window manager's caption and
// borders, in logical pixels.
QSize RoomForFrame();

// The steps the factor takes.
constexpr double kScaleStep = 0.25;

// The largest factor in quarter steps from 1 up to desktopScale at which
// `needed` logical pixels fit `available` device pixels; 1 when none does.
double FittingScale(double desktopScale, QSize available, QSize needed);

// The player has set Qt's own scaling or font density (QT_SCALE_FACTOR,
// QT_FONT_DPI and their kin); the game then leaves Qt as the player set it.
bool ScaleSetByUser();

struct ScaleChoice {
    double factor = 1;
    // Qt runs at another factor or font density now and must start again.
    bool startAgain = false;
};
// What Qt made of the screen at its first start (device pixel ratio, logical
// dots per inch, available area in logical pixels) and what the game wants.
ScaleChoice ChooseScale(double ratio, double logicalDpi, QSize available);

// Starts Qt for the game: as the desktop asks (Qt rounds it to a whole
// factor and makes up the rest with the font density), and
// when that is not what ChooseScale wants, the program starts itself again
// at 96 dots per inch and the chosen factor (QT_FONT_DPI, QT_SCALE_FACTOR).
// Qt fixes both before any window, from a screen it only shows once started,
// and reads the font density once per process: hence a second process, on a
// desktop denser than 96 dots per inch only. That process clears the two
// again at once, so that programs the game opens get the desktop's own.
// Once per program.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// The desktop's density, in dots per inch, as the first start found it.
int DesktopDotsPerInch();

}  // namespace rm::ui
