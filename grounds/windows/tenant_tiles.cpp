// The tenants beyond the road: empty ground and the six businesses. Each has
// a silhouette and colour of its own and its name on a sign, so that the
// column reads at a glance by day and by night.
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include "core/record_codes.h"
#include "grounds/windows/tile_painting.h"
#include "ui/art_kit.h"

namespace rm::ui::tiles {

using namespace art;

namespace {

// A fully transparent colour (alpha 0), given as the last colour argument of SignText for the roof
// "H" and the pylon's "24".
const QColor kNoInk(0, 0, 0, 0);

// The tenant's name as its sign spells it: the same words as the tenant
// window in Japanese, a translation may shorten them to fit the board.
Text Sign(int kind) {
    // Only the five tenants that carry a board have words here. Every other kind falls to the
    // default and gets an empty Text; neither Goddess nor EmptyGround calls Sign.
    switch (kind) {
        case kHospital: return RM_TEXT_NOTE("grounds", "病院", "sign");
        case kShop: return RM_TEXT_NOTE("grounds", "ショップ", "sign");
        case kConvenienceStore: return RM_TEXT_NOTE("grounds", "コンビ二", "sign");
        case kApartments: return RM_TEXT_NOTE("grounds", "マンション", "sign");
        case kTennisSchool: return RM_TEXT_NOTE("grounds", "テニス養成学校", "sign");
        default: return {};
    }
}

// Lays a cols × rows block of equal panes over area, each pane centred in its cell, and asks
// LitWindow(seed, n) whether to light it. A distinct seed per block keeps the blocks from lighting
// in step. The daylight and night branches call Grid with the same seed and area, so each pane is
// asked about with the same arguments in both layers.
void Grid(QPainter& p, Layer layer, unsigned seed, const QRectF& area, int cols, int rows, QSizeF pane,
          bool skipMiddleBottom = false) {
    const double dx = area.width() / cols, dy = area.height() / rows;
    int n = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, ++n) {
            // With skipMiddleBottom set, the bottom row loses its centre pane: one pane when cols
            // is odd (cols 5 skips c = 2), the two middle panes when cols is even (cols 4 skips c
            // = 1 and 2). The continue still runs the loop's ++n, so the remaining panes keep the
            // same index n they would have in a full grid.
            if (skipMiddleBottom && r == rows - 1 && (c == cols / 2 || (cols % 2 == 0 && c == cols / 2 - 1))) continue;
            // The pane is centred in its cell. For example, area width 48 with 3 columns gives dx
            // = 16, so a 10-wide pane starts (16 − 10) / 2 = 3 into each cell, at x 21, 37 and 53
            // when area.left() is 18.
            const QRectF w(area.left() + c * dx + (dx - pane.width()) / 2,
                           area.top() + r * dy + (dy - pane.height()) / 2, pane.width(), pane.height());
            Window(p, w, layer, LitWindow(seed, n));
        }
}

// Daylight draws the whole park. Any other layer draws only the lamp's light, at the same head as
// the daylight lamp post.
void EmptyGround(QPainter& p, Layer layer) {
    if (layer == Layer::Daylight) {
        Lawn(p);
        // A small park: a path, trees, a bench and a bed of flowers.
        QPainterPath path;
        // The path enters at the left edge at y 78 and leaves at the right edge, x 160, at y 70.
        // The flat cap keeps its ends square against the tile edges.
        path.moveTo(0, 78);
        path.cubicTo(50, 60, 100, 96, 160, 70);
        p.setPen(QPen(kPath, 8, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        Flowers(p, QRectF(58, 20, 40, 12), 5);
        Tree(p, {28, 52}, 12);
        Tree(p, {128, 44}, 13);
        Tree(p, {104, 110}, 10);
        ShadedRect(p, QRectF(40, 96, 22, 4), kWood, 1, 1);
        p.setPen(QPen(kOutline, 1.2));
        p.drawLine(QPointF(42, 100), QPointF(42, 104));
        p.drawLine(QPointF(60, 100), QPointF(60, 104));
        p.setPen(QPen(kOutline, 1.6));
        // A lamp post rising from y 86 to its head at (73, 60, 6, 5). The night branch puts its
        // glow and bulb on that head.
        p.drawLine(QPointF(76, 86), QPointF(76, 64));
        ShadedRect(p, QRectF(73, 60, 6, 5), QColor(240, 240, 220), 1, 1);
    } else {
        Glow(p, {76, 64}, 22, QColor(255, 230, 160, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 244, 200));
        p.drawRoundedRect(QRectF(73.5, 60.5, 5, 4), 1, 1);
    }
}

// The rectangles are shared by both branches so the night lights land exactly on the daylight
// building. Any layer other than Daylight paints only what shines: the four window blocks, the red
// cross, the sign, the door, and the ambulance's roof light.
void Hospital(QPainter& p, Layer layer) {
    const QRectF roof(14, 10, 132, 20), wall(14, 30, 132, 66);
    const QRectF cross(70, 33, 20, 18), sign(64, 54, 32, 12), door(68, 78, 24, 18);
    const QColor accent(80, 170, 150);
    // Draws a plus inside the cross box. The vertical bar is 5 wide and runs from 2 below the top
    // to 2 above the bottom (14 tall in the 18-high box). The horizontal bar is 5 tall and spans
    // width − 6 = 14. Daylight passes kSignRed and night a brighter red.
    auto drawCross = [&](const QColor& red) {
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRect(QRectF(cross.center().x() - 2.5, cross.top() + 2, 5, cross.height() - 4));
        p.drawRect(QRectF(cross.left() + 3, cross.center().y() - 2.5, cross.width() - 6, 5));
    };
    if (layer == Layer::Daylight) {
        Lawn(p);
        CastShadow(p, QRectF(14, 12, 132, 84), 12);
        ShadedRect(p, wall, QColor(250, 250, 248), 0, 1);
        p.fillRect(QRectF(wall.left(), 72, wall.width(), 3), accent);
        ShadedRect(p, roof, QColor(204, 210, 214), 1, 1);
        // A helicopter pad on the roof.
        p.setPen(QPen(QColor(240, 200, 60), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(118, 20), 8, 7);
        // The text box (110, 13, 16, 14) has its centre at (118, 20), the same point as the pad's
        // ellipse, so the "H" sits in the ring.
        SignText(p, QRectF(110, 13, 16, 14), QStringLiteral("H"), SignFont(9), QColor(240, 200, 60), kNoInk);
        // Four window blocks flank the central cross and door column (x 66–94): two rows above the
        // accent band at y 72, one row below it.
        Grid(p, layer, 1, QRectF(18, 34, 48, 40), 3, 2, {10, 10});
        Grid(p, layer, 2, QRectF(94, 34, 48, 40), 3, 2, {10, 10});
        Grid(p, layer, 3, QRectF(18, 78, 48, 16), 3, 1, {10, 9});
        Grid(p, layer, 4, QRectF(94, 78, 48, 16), 3, 1, {10, 9});
        ShadedRect(p, cross, QColor(255, 255, 255), 2, 1);
        drawCross(kSignRed);
        ShadedRect(p, sign, accent, 2, 1);
        SignWord(p, sign, Sign(kHospital), 10, kCourtLine);
        ShadedRect(p, door, kGlass, 1, 1);
        ShadedRect(p, QRectF(62, 74, 36, 4), accent, 1, 0);
        p.fillRect(QRectF(70, 96, 20, 21), kPath);
        // An ambulance waiting by the door.
        CastShadow(p, QRectF(112, 100, 30, 12), 4);
        ShadedRect(p, QRectF(112, 100, 30, 12), QColor(252, 252, 252), 2, 1);
        p.fillRect(QRectF(112.5, 106, 29, 2), kSignRed);
        ShadedRect(p, QRectF(134, 101.5, 7, 5), kGlass, 1, 0.6);
        // The ambulance's roof light. The night branch's red glow at (124, 99) falls on this
        // strip.
        p.fillRect(QRectF(122, 98.5, 4, 2), kSignRed);
        Bush(p, {22, 104}, 6);
        Bush(p, {48, 106}, 5);
    } else {
        // Same seeds, areas and pane sizes as the daylight grids, so each pane asked about at
        // night sits exactly over a daylight pane.
        Grid(p, layer, 1, QRectF(18, 34, 48, 40), 3, 2, {10, 10});
        Grid(p, layer, 2, QRectF(94, 34, 48, 40), 3, 2, {10, 10});
        Grid(p, layer, 3, QRectF(18, 78, 48, 16), 3, 1, {10, 9});
        Grid(p, layer, 4, QRectF(94, 78, 48, 16), 3, 1, {10, 9});
        Glow(p, cross.center(), 20, QColor(255, 90, 80, 120));
        ShadedRect(p, cross, QColor(255, 250, 245), 2, 0);
        drawCross(QColor(255, 50, 40));
        ShadedRect(p, sign, Shade(accent, 1.2), 2, 0);
        SignWord(p, sign, Sign(kHospital), 10, QColor(255, 255, 240));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 240, 255));
        p.drawRect(door.adjusted(1, 1, -1, -1));
        Glow(p, {80, 100}, 20, QColor(220, 240, 255, 90));
        Glow(p, {124, 99}, 6, QColor(255, 60, 40, 200));
    }
}

// A tiled roof, a blue name board, a striped awning over two display windows, and a glass door. At
// night only the displays, door, board and a warm glow at the doorstep are painted.
void Shop(QPainter& p, Layer layer) {
    const QRectF roof(16, 14, 128, 22), wall(16, 36, 128, 56), board(26, 39, 108, 15);
    const QRectF displays[] = {{22, 70, 40, 18}, {98, 70, 40, 18}};
    const QRectF door(68, 68, 24, 24);
    const QColor boardBlue(40, 90, 180);
    if (layer == Layer::Daylight) {
        Lawn(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(kPath, 0.97));
        p.drawRect(QRectF(8, 92, 144, 20));
        CastShadow(p, QRectF(16, 16, 128, 76), 10);
        ShadedRect(p, wall, QColor(250, 236, 214), 0, 1);
        ShadedRect(p, roof, QColor(170, 110, 80), 1, 1);
        p.setPen(QPen(Shade(QColor(170, 110, 80), 0.75), 0.8));
        // Vertical tile seams every 8 pixels from x 24 to 136 (15 lines), stopping short of the
        // roof's right edge at 144.
        for (double x = 24; x < 144; x += 8) p.drawLine(QPointF(x, 15), QPointF(x, 35));
        ShadedRect(p, board, boardBlue, 2, 1);
        SignWord(p, board, Sign(kShop), 11, kCourtLine);
        // A striped awning with a scalloped edge.
        for (int i = 0; i < 16; ++i) {
            // Sixteen 8-wide stripes span exactly the 128-wide wall. Even i is red and odd i is
            // white, so the run starts red at the left.
            const QRectF stripe(16 + i * 8, 56, 8, 10);
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(250, 250, 246) : kSignRed);
            p.drawRect(stripe);
            // Qt angles are in sixteenths of a degree. Starting at 180° and sweeping 180°
            // counter-clockwise gives the lower half of a 6-high ellipse whose top is 3 above the
            // stripe's bottom, so each stripe ends in a scallop hanging 3 pixels below it.
            p.drawChord(QRectF(stripe.left(), stripe.bottom() - 3, 8, 6), 180 * 16, 180 * 16);
        }
        p.fillRect(QRectF(16, 56, 128, 2), QColor(0, 0, 0, 40));
        for (const QRectF& d : displays) {
            Window(p, d, layer, true);
            // Rackets and balls on show.
            for (int i = 0; i < 3; ++i) {
                // Three rackets at 12-pixel spacing, 8, 20 and 32 from the display's left, all
                // within its 40 width. Each is an oval head with a handle from the head's bottom
                // down to 9 below its centre.
                const QPointF c(d.left() + 8 + i * 12, d.top() + 8);
                p.setPen(QPen(kNavy, 1));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, 3, 4.2);
                p.drawLine(c + QPointF(0, 4.2), c + QPointF(0, 9));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(kBall);
            p.drawEllipse(QPointF(d.right() - 5, d.bottom() - 3), 1.8, 1.8);
        }
        ShadedRect(p, door, Shade(kGlass, 0.9), 1, 1);
        Flowers(p, QRectF(22, 94, 30, 7), 12);
        Flowers(p, QRectF(108, 94, 30, 7), 13);
        Tree(p, {147, 110}, 7);
    } else {
        // Display windows are always lit, in both layers, since Window is passed true rather than
        // a LitWindow result.
        for (const QRectF& d : displays) Window(p, d, layer, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kWindowLit);
        p.drawRect(door.adjusted(1, 1, -1, -1));
        Glow(p, board.center(), 50, QColor(120, 170, 255, 70));
        ShadedRect(p, board, Shade(boardBlue, 1.3), 2, 0);
        SignWord(p, board, Sign(kShop), 11, QColor(255, 255, 255));
        Glow(p, {80, 100}, 40, QColor(255, 210, 130, 80));
    }
}

// A wide glass front under green and orange bands, with a car park in front and a "24" pylon at
// the right. The night branch lights the whole front and spreads a pool of light over the car
// park.
void ConvenienceStore(QPainter& p, Layer layer) {
    const QRectF roof(10, 18, 140, 18), wall(10, 36, 140, 42), glass(16, 52, 104, 24);
    const QRectF pylon(128, 40, 20, 34);
    const QColor green(40, 160, 90), orange(245, 140, 40);
    // Shared by both layers. Lit makes the face whiter, drops the shading argument to 0, and uses
    // a slightly different green for "24". The colour bands at the pylon's top repeat the front's
    // green and orange.
    auto pylonFace = [&](bool lit) {
        ShadedRect(p, pylon, lit ? QColor(255, 255, 250) : QColor(248, 248, 244), 2, lit ? 0 : 1);
        p.fillRect(QRectF(pylon.left() + 2, pylon.top() + 3, 16, 4), green);
        p.fillRect(QRectF(pylon.left() + 2, pylon.top() + 8, 16, 4), orange);
        SignText(p, QRectF(pylon.left(), pylon.top() + 13, 20, 19), QStringLiteral("24"), SignFont(11),
                 lit ? QColor(20, 110, 60) : QColor(30, 120, 70), kNoInk);
    };
    if (layer == Layer::Daylight) {
        Lawn(p);
        // The car park in front.
        p.setPen(Qt::NoPen);
        p.setBrush(kAsphalt);
        p.drawRect(QRectF(6, 80, 148, 34));
        p.setPen(QPen(QColor(240, 240, 240), 1));
        // Parking bay lines at x 16, 34, …, 142 (eight lines). The next step, 160, fails the x <
        // 150 test.
        for (double x = 16; x < 150; x += 18) p.drawLine(QPointF(x, 96), QPointF(x, 112));
        CastShadow(p, QRectF(112, 100, 14, 10), 4);
        ShadedRect(p, QRectF(22, 99, 12, 11), QColor(230, 80, 70), 3, 1);
        ShadedRect(p, QRectF(112, 99, 12, 11), QColor(240, 240, 240), 3, 1);
        CastShadow(p, QRectF(10, 20, 140, 58), 8);
        ShadedRect(p, wall, QColor(250, 250, 250), 0, 1);
        ShadedRect(p, roof, QColor(200, 204, 208), 1, 1);
        p.fillRect(QRectF(10, 37, 140, 4), green);
        p.fillRect(QRectF(10, 41, 140, 2), QColor(255, 255, 255));
        p.fillRect(QRectF(10, 43, 140, 4), orange);
        Window(p, glass, layer, true);
        p.setPen(QPen(Shade(kGlass, 0.6), 0.8));
        // Mullions at x 42, 68 and 94 split the 104-wide glass (16 to 120) into four 26-wide
        // panes. The loop stops when x reaches glass.right().
        for (double x = glass.left() + 26; x < glass.right(); x += 26)
            p.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
        // Shelves inside.
        p.setPen(QPen(QColor(110, 130, 160, 140), 1.5));
        // Shelf lines at y 60, 67 and 74, inside the glass, which ends at 76. The night branch
        // repeats the same shelves in a lighter pen.
        for (double y = glass.top() + 8; y < glass.bottom(); y += 7)
            p.drawLine(QPointF(glass.left() + 3, y), QPointF(glass.right() - 3, y));
        ShadedRect(p, QRectF(18, 20, 84, 14), QColor(255, 255, 255), 2, 1);
        SignWord(p, QRectF(18, 20, 84, 14), Sign(kConvenienceStore), 11, green);
        pylonFace(false);
    } else {
        // Open all night: the whole front shines and lights the car park.
        QRadialGradient spill(QPointF(68, 80), 64);
        spill.setColorAt(0, QColor(236, 248, 255, 110));
        spill.setColorAt(1, QColor(236, 248, 255, 0));
        p.setPen(Qt::NoPen);
        // Saving the painter state confines the clip and the squashing transform to the light
        // pool. restore() returns the later drawing to normal coordinates.
        p.save();
        p.setClipRect(QRectF(6, 76, 148, 38));
        // Translate, scale, translate back scales vertically about y = 80. The 64-radius circle
        // becomes a 128 × 35.2 ellipse still centred on (68, 80), then is cut to the car park's
        // rectangle.
        p.translate(0, 80);
        p.scale(1, 0.55);
        p.translate(0, -80);
        p.setBrush(spill);
        p.drawEllipse(QPointF(68, 80), 64, 64);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 248, 255));
        p.drawRect(glass);
        p.setPen(QPen(QColor(150, 170, 200), 1.2));
        for (double y = glass.top() + 8; y < glass.bottom(); y += 7)
            p.drawLine(QPointF(glass.left() + 3, y), QPointF(glass.right() - 3, y));
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(10, 37, 140, 4), Shade(green, 1.3));
        p.fillRect(QRectF(10, 43, 140, 4), Shade(orange, 1.2));
        ShadedRect(p, QRectF(18, 20, 84, 14), QColor(255, 255, 255), 2, 0);
        SignWord(p, QRectF(18, 20, 84, 14), Sign(kConvenienceStore), 11, green);
        Glow(p, pylon.center(), 26, QColor(255, 255, 255, 90));
        pylonFace(true);
    }
}

// A six-storey brick block. By day every flat is drawn unlit, and at night LitWindow picks which
// flats shine. Both loops skip the same two panes so the facade matches between layers.
void Apartments(QPainter& p, Layer layer) {
    const QRectF top(22, 6, 116, 8), face(22, 14, 116, 90);
    const QColor brick(214, 178, 140);
    const QRectF plate(64, 90, 32, 8);
    if (layer == Layer::Daylight) {
        Lawn(p);
        CastShadow(p, QRectF(22, 8, 116, 96), 20);
        ShadedRect(p, face, brick, 0, 1);
        ShadedRect(p, top, Shade(brick, 0.8), 1, 1);
        // Six floors of flats with their balconies.
        for (int floor = 0; floor < 6; ++floor) {
            // Floors run from y 18 to y 78 in 12-pixel steps. Each is followed by a dark balcony
            // ledge at y + 9.5 and a pale highlight one pixel above it.
            const double y = 18 + floor * 12;
            for (int c = 0; c < 6; ++c) {
                // On the lowest row (floor 5, y 78), panes c = 2 and 3 span x 64–75 and 82.5–93.5.
                // These would overlap the entrance rectangle at (68, 80, 24, 24), so they are left
                // out.
                if (floor == 5 && (c == 2 || c == 3)) continue;
                Window(p, QRectF(27 + c * 18.5, y, 11, 8), layer, false);
            }
            p.setPen(QPen(Shade(brick, 0.55), 1));
            p.drawLine(QPointF(24, y + 9.5), QPointF(136, y + 9.5));
            p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
            p.drawLine(QPointF(24, y + 8.5), QPointF(136, y + 8.5));
        }
        ShadedRect(p, QRectF(68, 80, 24, 24), Shade(kGlass, 0.85), 1, 1);
        ShadedRect(p, plate, kNavy, 1, 0);
        SignWord(p, plate, Sign(kApartments), 7, kCourtLine);
        p.fillRect(QRectF(70, 104, 20, 13), kPath);
        Tree(p, {12, 108}, 8);
        Tree(p, {148, 108}, 8);
    } else {
        // n counts every cell, including the two skipped ones, so each flat keeps one fixed index
        // into LitWindow's pattern for seed 4.
        int n = 0;
        for (int floor = 0; floor < 6; ++floor)
            for (int c = 0; c < 6; ++c, ++n) {
                if (floor == 5 && (c == 2 || c == 3)) continue;
                Window(p, QRectF(27 + c * 18.5, 18 + floor * 12, 11, 8), layer, LitWindow(4, n));
            }
        p.setPen(Qt::NoPen);
        p.setBrush(kWindowLit);
        p.drawRect(QRectF(69, 81, 22, 9));
        ShadedRect(p, plate, Shade(kNavy, 1.3), 1, 0);
        SignWord(p, plate, Sign(kApartments), 7, QColor(255, 250, 220));
        Glow(p, {80, 100}, 18, Alpha(kWindowLit, 100));
    }
}

// The school building fills the left of the tile and a practice court runs down the right side. By
// day the court, roof, clock, board, windows, door and a ball basket are drawn. At night only the
// windows, a glowing clock, the board and the lit doorway are painted.
void TennisSchool(QPainter& p, Layer layer) {
    const QRectF roof(8, 14, 92, 22), wall(8, 36, 92, 60), board(12, 40, 84, 11);
    const QRectF court(108, 14, 42, 92);
    const QPointF clock(54, 24);
    const QColor roofGreen(70, 140, 110);
    if (layer == Layer::Daylight) {
        Lawn(p);
        // A practice court beside the school, lengthwise.
        CastShadow(p, court.adjusted(-3, -3, 3, 3), 4);
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtApron);
        p.drawRect(court.adjusted(-3, -3, 3, 3));
        p.setBrush(Shade(kCourtBlue, 1.05));
        p.drawRect(court.adjusted(4, 6, -4, -6));
        p.setPen(QPen(kCourtLine, 1));
        p.setBrush(Qt::NoBrush);
        // The playing area is the court inset to x 112–146 and y 20–100, so its centre is at y 60.
        const QRectF lines = court.adjusted(4, 6, -4, -6);
        p.drawRect(lines);
        // Service lines sit 22 above and below the centre (y 38 and 82), and the centre service
        // line joins them down the middle.
        p.drawLine(QPointF(lines.left(), lines.center().y() - 22), QPointF(lines.right(), lines.center().y() - 22));
        p.drawLine(QPointF(lines.left(), lines.center().y() + 22), QPointF(lines.right(), lines.center().y() + 22));
        p.drawLine(QPointF(lines.center().x(), lines.center().y() - 22),
                   QPointF(lines.center().x(), lines.center().y() + 22));
        p.setPen(QPen(QColor(40, 44, 56), 1.8));
        // The net crosses the full court width at its centre line, y 60, and is drawn darker and
        // thicker than the court lines.
        p.drawLine(QPointF(court.left() + 1, court.center().y()), QPointF(court.right() - 1, court.center().y()));

        CastShadow(p, QRectF(8, 16, 92, 80), 12);
        ShadedRect(p, wall, QColor(246, 238, 220), 0, 1);
        // The roof is a trapezoid whose base, x 4 to 104, overhangs the 8–100 wall by 4 on each
        // side and narrows to 14–94 at the top.
        QPainterPath r;
        r.moveTo(4, 37);
        r.lineTo(104, 37);
        r.lineTo(94, 14);
        r.lineTo(14, 14);
        r.closeSubpath();
        Shaded(p, r, roofGreen, 1);
        // The clock over the entrance.
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(252, 250, 240));
        p.drawEllipse(clock, 7, 7);
        p.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::RoundCap));
        // The hands point straight up and slightly down-right. The night clock draws the hour hand
        // toward the lower left instead, so the two layers show different times.
        p.drawLine(clock, clock + QPointF(0, -4.5));
        p.drawLine(clock, clock + QPointF(3.5, 1));
        ShadedRect(p, board, kNavy, 2, 0);
        SignWord(p, board, Sign(kTennisSchool), 9, kCourtLine);
        Grid(p, layer, 5, QRectF(12, 54, 84, 18), 5, 1, {10, 10});
        // With 5 columns over 84 pixels each cell is 16.8 wide, so the skipped centre pane (x
        // 45.6–62.4) makes room for the wooden door at x 46–62.
        Grid(p, layer, 6, QRectF(12, 74, 84, 20), 5, 1, {10, 10}, true);
        ShadedRect(p, QRectF(46, 76, 16, 20), kWood, 1, 1);
        p.fillRect(QRectF(46, 96, 16, 21), kPath);
        ShadedRect(p, QRectF(12, 98, 28, 10), kBall, 3, 1);  // a basket of balls
        p.setPen(QPen(Shade(kBall, 0.6), 0.6));
        // Seven balls, at x 15, 19, …, 39, along the basket's top.
        for (double x = 15; x < 40; x += 4) p.drawEllipse(QPointF(x, 101), 1.6, 1.6);
    } else {
        Grid(p, layer, 5, QRectF(12, 54, 84, 18), 5, 1, {10, 10});
        Grid(p, layer, 6, QRectF(12, 74, 84, 20), 5, 1, {10, 10}, true);
        Glow(p, clock, 14, QColor(255, 240, 200, 120));
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(255, 248, 220));
        p.drawEllipse(clock, 7, 7);
        p.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(clock, clock + QPointF(0, -4.5));
        p.drawLine(clock, clock + QPointF(-3.5, 1.5));
        ShadedRect(p, board, Shade(kNavy, 1.3), 2, 0);
        SignWord(p, board, Sign(kTennisSchool), 9, QColor(255, 250, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(kWindowLit);
        p.drawRect(QRectF(47, 77, 14, 18));
    }
}

// Draws the winged statue standing on foot. Every point is an offset from foot, so the figure can
// be moved as a whole. deep and bright are darker and lighter shades of the given gold, used for
// outlines, shadows and highlights.
void GoddessStatue(QPainter& p, QPointF foot, const QColor& gold) {
    const QColor deep = Shade(gold, 0.62), bright = Shade(gold, 1.45);
    // Wings.
    for (double side : {-1.0, 1.0}) {
        // The loop runs twice with side −1 and +1, mirroring one wing shape to the left and right
        // of the shoulders.
        QPainterPath wing;
        wing.moveTo(foot + QPointF(side * 2, -26));
        wing.cubicTo(foot + QPointF(side * 14, -36), foot + QPointF(side * 16, -24), foot + QPointF(side * 11, -16));
        wing.cubicTo(foot + QPointF(side * 9, -20), foot + QPointF(side * 6, -20), foot + QPointF(side * 2, -18));
        wing.closeSubpath();
        // A vertical gradient from bright at the wing tips (36 above foot) to plain gold at their
        // base (16 above).
        QLinearGradient g(foot + QPointF(0, -36), foot + QPointF(0, -16));
        g.setColorAt(0, bright);
        g.setColorAt(1, gold);
        p.setPen(QPen(deep, 0.9));
        p.setBrush(g);
        p.drawPath(wing);
    }
    // A flowing robe.
    QPainterPath robe;
    robe.moveTo(foot + QPointF(-3, -27));
    robe.cubicTo(foot + QPointF(-5, -16), foot + QPointF(-9, -6), foot + QPointF(-8, 0));
    robe.lineTo(foot + QPointF(8, 0));
    robe.cubicTo(foot + QPointF(7, -8), foot + QPointF(5, -16), foot + QPointF(3, -27));
    robe.closeSubpath();
    QLinearGradient g(foot + QPointF(-8, 0), foot + QPointF(8, -20));
    g.setColorAt(0, deep);
    g.setColorAt(0.5, gold);
    g.setColorAt(1, bright);
    p.setPen(QPen(deep, 0.9));
    p.setBrush(g);
    p.drawPath(robe);
    p.setPen(QPen(Alpha(deep, 180), 0.7));
    p.drawLine(foot + QPointF(-2, -20), foot + QPointF(-4, -2));
    p.drawLine(foot + QPointF(2, -20), foot + QPointF(3, -2));
    // Head and the raised arm with a star.
    p.setPen(QPen(deep, 0.9));
    p.setBrush(bright);
    p.drawEllipse(foot + QPointF(0, -31), 3.4, 3.6);
    // The arm is stroked twice along the same line, first wide in the deep shade and then narrower
    // in gold, which leaves a dark outline around a gold limb.
    p.setPen(QPen(deep, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot + QPointF(3, -25), foot + QPointF(7, -36));
    p.setPen(QPen(gold, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot + QPointF(3, -25), foot + QPointF(7, -36));
    QPainterPath star;
    const QPointF sc = foot + QPointF(7.5, -40);
    // Ten vertices, 36° apart, alternate between radius 4 and radius 1.6. Starting at −π/2 puts
    // the first outer point straight up on screen, where y grows downward, which gives a
    // five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 1.6 : 4;
        const QPointF pt = sc + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(deep, 0.6));
    p.setBrush(bright);
    p.drawPath(star);
}

// The plaza and the fountain are centred on (80, 72), and the statue's foot sits 6 higher, at (80,
// 66), so it stands in the fountain's upper half. This is the only tenant without a sign board.
void Goddess(QPainter& p, Layer layer) {
    const QPointF centre(80, 72);
    const QPointF foot(80, 66);
    if (layer == Layer::Daylight) {
        Lawn(p);
        // A round plaza with hedges and a fountain.
        p.setPen(QPen(Shade(kPath, 0.8), 1));
        p.setBrush(kPath);
        p.drawEllipse(centre, 62, 44);
        p.setPen(QPen(Shade(kPath, 0.85), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 50, 35);
        p.drawEllipse(centre, 38, 26);
        Flowers(p, QRectF(8, 8, 30, 10), 61);
        Flowers(p, QRectF(122, 8, 30, 10), 62);
        Bush(p, {14, 104}, 6);
        Bush(p, {146, 104}, 6);
        QRadialGradient water(centre, 30);
        water.setColorAt(0, QColor(150, 210, 240));
        water.setColorAt(1, QColor(70, 140, 200));
        p.setPen(QPen(QColor(210, 206, 196), 3));
        p.setBrush(water);
        p.drawEllipse(centre, 30, 16);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 22, 11);
        p.drawEllipse(centre, 12, 6);
        // The pedestal and the golden goddess.
        ShadedRect(p, QRectF(foot.x() - 8, foot.y(), 16, 9), QColor(236, 232, 222), 1, 1);
        // The shadow is offset to the right of the foot, toward the raised arm.
        GroundShadow(p, QRectF(foot.x() - 4, foot.y() - 3, 22, 7), 60);
        GoddessStatue(p, foot, kGold);
        // Three cross-shaped sparkles around the statue by day. The night branch glows at the same
        // three points plus two more.
        for (const QPointF s : {QPointF(60, 34), QPointF(104, 40), QPointF(96, 22)}) {
            p.setPen(QPen(QColor(255, 255, 230, 220), 1));
            p.drawLine(s - QPointF(2.5, 0), s + QPointF(2.5, 0));
            p.drawLine(s - QPointF(0, 2.5), s + QPointF(0, 2.5));
        }
    } else {
        // The main night glow is centred 20 above the foot, roughly on the statue's body, with a
        // 46 radius that also covers the fountain.
        Glow(p, foot + QPointF(0, -20), 46, QColor(255, 210, 90, 120));
        QRadialGradient water(centre, 30);
        water.setColorAt(0, QColor(120, 210, 255, 200));
        water.setColorAt(1, QColor(60, 120, 200, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawEllipse(centre, 28, 14);
        ShadedRect(p, QRectF(foot.x() - 8, foot.y(), 16, 9), QColor(200, 190, 160), 1, 0);
        GoddessStatue(p, foot, QColor(255, 206, 80));
        // Five points of light, the first three at the daylight sparkle positions.
        for (const QPointF s :
             {QPointF(60, 34), QPointF(104, 40), QPointF(96, 22), QPointF(50, 60), QPointF(112, 62)}) {
            Glow(p, s, 5, QColor(255, 240, 180, 200));
        }
    }
}

}  // namespace

// Picks the painter for a tenant kind. Any kind not listed, including unrecognised values, draws
// the empty park.
void Tenant(QPainter& p, int kind, Layer layer) {
    switch (kind) {
    case kHospital: Hospital(p, layer); break;
    case kShop: Shop(p, layer); break;
    case kConvenienceStore: ConvenienceStore(p, layer); break;
    case kApartments: Apartments(p, layer); break;
    case kTennisSchool: TennisSchool(p, layer); break;
    case kGoddess: Goddess(p, layer); break;
    default: EmptyGround(p, layer); break;
    }
}

}  // namespace rm::ui::tiles
