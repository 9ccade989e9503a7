// The match as a small animation: the artwork sheet of the court, the two
// figures in their two poses and the ball, drawn by the program once, and
// the three drawings a match makes on the match window's surface. The
// surface is the window's own QImage (RGB32 or ARGB32); these functions only
// draw on it, the window repaints.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace rm::ui {

// The sheet and the places of its pictures.
constexpr int kMatchSheetWidth = 440;
constexpr int kMatchSheetHeight = 900;
constexpr QRect kMatchCourtPicture{0, 0, 360, 270};
constexpr QRect kBallPicture{0, 270, 5, 5};
constexpr QRect kBallMask{5, 270, 5, 5};
constexpr int kFigureWidth = 40;
constexpr int kFigureHeight = 60;
constexpr int kFigureX = 360;      // the figures' column
constexpr int kFigureMaskX = 400;  // their masks, beside them
constexpr int kLeftFigureY = 0;    // the left side's team; the right side's below
constexpr int kRightFigureY = 300;
constexpr int kSecondPoseY = 60;  // added for the swing

// Where they go on the match window's surface.
constexpr QPoint kMatchCourtAt{120, 175};
constexpr int kNetLineX = 300;
constexpr QPoint kBallCentreAt{297, 307};  // the ball at offsets (0, 0)

// The sheet, drawn on first use (a QGuiApplication must exist).
const QImage& MatchSheet();
// The sheet drawn for a screen of `ratio` device pixels a pixel (SheetRatio):
// each place above times the ratio (DeviceRect).
const QImage& MatchSheet(double ratio);

// A figure's place on the surface and its rows on the sheet.
struct FigurePlace {
    QPoint at;
    QRect picture, mask;
};
FigurePlace PlayerSpritePlace(int row, bool nearNet, bool leftSide, bool secondPose);

// A surface with a device pixel ratio (DenseImage) is drawn from the sheet
// of that ratio, at the places below times the ratio.

// The court, covering earlier figures and ball.
void DrawMatchCourt(QImage& surface);
// One figure: row is the lane -1, 0 or 1; the near-net figure stands closer
// to the net; the second pose is the swing.
void DrawPlayerSprite(QImage& surface, int row, bool nearNet, bool leftSide, bool secondPose);
// The ball at offsets x along the court and y across it from its centre.
void DrawBall(QImage& surface, int x, int y);

}  // namespace rm::ui
