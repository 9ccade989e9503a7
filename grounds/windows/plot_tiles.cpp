// The plots: courts, the indoor court, the office, the training room, land
// for sale and a building site. The view is from the south and above: the
// ground and roofs seen from the top, walls facing the viewer, shadows to the
// lower right.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "grounds/windows/tile_painting.h"
#include "ui/art_kit.h"
#include "ui/language.h"

namespace rm::ui::tiles {

using namespace art;

namespace {

// Paints each kind of plot into a 160-by-120 tile in two passes. The Daylight layer draws the
// whole scene: lawn, buildings, shadows and signs. Any other layer draws only what gives off
// light, such as lit windows, floodlight beams, glows and signs, and skips unlit parts. Each plot
// function starts its daylight pass with Lawn, then stacks shapes back to front, so later calls
// cover earlier ones. Yard, GrassTufts, Flowers and LitWindow scatter their marks from fixed
// seeds, so a tile looks the same on every repaint. The floodlight poles' feet and heads are
// derived from kCourtArea, so they move with the court.
constexpr QRectF kCourt{24, 28, 112, 66};

// The words painted on the buildings' signs.
constexpr TextKey kIndoorSign = RM_TEXT_NOTE("grounds", "室内コート", "sign");
constexpr TextKey kOfficeSign = RM_TEXT_NOTE("grounds", "事務所", "sign");
constexpr TextKey kForSaleSign = RM_TEXT_NOTE("grounds", "売地", "sign");
constexpr TextKey kSiteSign = RM_TEXT_NOTE("grounds", "工事中", "sign");

// Paints the apron's shadow, the apron, the blue court, its lines and then the net, in that order,
// so each covers the last. Unlike CastShadow it does not save and restore the painter, so the pen
// and brush it sets stay set for the caller.
void CourtSurface(QPainter& p) {
    // The apron's shadow uses height 6, which CastShadow turns into an offset of 3 right and 2.1
    // down.
    const QRectF apron = kCourtArea;
    CastShadow(p, apron, 6);
    QLinearGradient a(apron.topLeft(), apron.bottomLeft());
    a.setColorAt(0, Shade(kCourtApron, 0.92));
    a.setColorAt(1, Shade(kCourtApron, 1.06));
    p.setPen(Qt::NoPen);
    p.setBrush(a);
    p.drawRect(apron);
    // A diagonal gradient: lighter at the top left and darker at the bottom right, matching light
    // from the upper left.
    QLinearGradient c(kCourt.topLeft(), kCourt.bottomRight());
    c.setColorAt(0, Shade(kCourtBlue, 1.1));
    c.setColorAt(1, Shade(kCourtBlue, 0.94));
    p.setBrush(c);
    p.drawRect(kCourt);

    // A miter join keeps the corners of the outer rectangle square rather than bevelled.
    QPen line(kCourtLine, 1.4);
    line.setJoinStyle(Qt::MiterJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(kCourt);
    // With kCourt at (24, 28) and 112 by 66, the centre is (80, 61). The net runs vertically
    // through x 80, so the baselines are the left and right edges.
    const double cx = kCourt.center().x(), cy = kCourt.center().y();
    // The singles lines sit 8.5 inside the top and bottom edges. The service lines lie 31 either
    // side of the net, at x 49 and 111, and run only between the singles lines. The centre service
    // line joins them at cy, and the last two lines are 3-pixel centre marks on each baseline.
    const double singles = 8.5, service = 31;
    p.drawLine(QPointF(kCourt.left(), kCourt.top() + singles), QPointF(kCourt.right(), kCourt.top() + singles));
    p.drawLine(QPointF(kCourt.left(), kCourt.bottom() - singles), QPointF(kCourt.right(), kCourt.bottom() - singles));
    for (double x : {cx - service, cx + service})
        p.drawLine(QPointF(x, kCourt.top() + singles), QPointF(x, kCourt.bottom() - singles));
    p.drawLine(QPointF(cx - service, cy), QPointF(cx + service, cy));
    p.drawLine(QPointF(kCourt.left(), cy), QPointF(kCourt.left() + 3, cy));
    p.drawLine(QPointF(kCourt.right(), cy), QPointF(kCourt.right() - 3, cy));

    // The net, its shadow and posts.
    p.setPen(QPen(QColor(10, 30, 50, 60), 3));
    // The net's shadow is offset 2.5 to the right, matching the lower-right shadows. It is drawn
    // before the net so the net covers it. The net overhangs the court by 4 at each end, and the
    // posts sit 5 out.
    p.drawLine(QPointF(cx + 2.5, kCourt.top() - 3), QPointF(cx + 2.5, kCourt.bottom() + 3));
    p.setPen(QPen(QColor(40, 44, 56), 2.2));
    p.drawLine(QPointF(cx, kCourt.top() - 4), QPointF(cx, kCourt.bottom() + 4));
    p.setPen(QPen(kCourtLine, 0.9));
    p.drawLine(QPointF(cx - 0.3, kCourt.top() - 4), QPointF(cx - 0.3, kCourt.bottom() + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 60, 46));
    p.drawEllipse(QPointF(cx, kCourt.top() - 5), 1.7, 1.7);
    p.drawEllipse(QPointF(cx, kCourt.bottom() + 5), 1.7, 1.7);
}

// The far side is drawn as a 6-pixel band of mesh above the area's top. The other three sides are
// drawn as lines seen from above, with an 18-pixel gap for the gate in the middle of the near
// side.
void Fence(QPainter& p) {
    const QRectF a = kCourtArea;
    const QColor post(30, 70, 50), mesh(40, 90, 64);
    // The far side shows its face: a band of wire mesh.
    const QRectF face(a.left(), a.top() - 6, a.width(), 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 64, 110));
    p.drawRect(face);
    p.setPen(QPen(Alpha(Shade(mesh, 1.3), 150), 0.6));
    // Each mesh strand rises 6 across the band's 6-pixel height, so it runs at 45 degrees.
    // Starting 6 left of the band lets the first strands enter through its left edge. The qMax and
    // qMin terms clip both ends to the band by sliding them along the strand. For x = left - 4,
    // the strand starts at (left, top + 4).
    for (double x = face.left() - 6; x < face.right(); x += 3) {
        p.drawLine(QPointF(qMax(x, face.left()), face.top() + qMax(0.0, face.left() - x)),
                   QPointF(qMin(x + 6, face.right()), face.bottom() - qMax(0.0, x + 6 - face.right())));
    }
    p.setPen(QPen(post, 1.2));
    p.drawLine(face.topLeft(), face.topRight());
    // The sides and the near side from above, with a gate towards the viewer.
    p.setPen(QPen(post, 1.4));
    p.drawLine(a.topLeft(), a.bottomLeft());
    p.drawLine(a.topRight(), a.bottomRight());
    // The gate's gap runs from gate - 9 to gate + 9, and the walk drawn below is 14 wide, so it
    // fits inside the gap.
    const double gate = a.center().x();
    p.drawLine(a.bottomLeft(), QPointF(gate - 9, a.bottom()));
    p.drawLine(QPointF(gate + 9, a.bottom()), a.bottomRight());
    p.setPen(Qt::NoPen);
    p.setBrush(post);
    // Steps of width/8 give nine posts along each long side. The +0.5 keeps the last post at
    // a.right() despite rounding in the summed steps. On the near side, any post within 8 of the
    // gate is left out, so the middle one falls in the gap.
    for (double x = a.left(); x <= a.right() + 0.5; x += a.width() / 8) {
        p.drawEllipse(QPointF(x, a.top() - 6), 1.1, 1.1);
        if (qAbs(x - gate) > 8) p.drawEllipse(QPointF(x, a.bottom()), 1.3, 1.3);
    }
    // Steps of height/5 give six posts down each side, corners included.
    for (double y = a.top(); y <= a.bottom() + 0.5; y += a.height() / 5) {
        p.drawEllipse(QPointF(a.left(), y), 1.3, 1.3);
        p.drawEllipse(QPointF(a.right(), y), 1.3, 1.3);
    }
    // The walk from the gate.
    p.setBrush(kPath);
    // The walk runs from just below the fence to y 120, the tile's bottom edge, so it meets the
    // walkway that Lawn paints there.
    p.drawRect(QRectF(gate - 7, a.bottom() + 1, 14, 120 - a.bottom()));
}

// Even i gives the left side and odd i the right, each 3 outside the fence. i below 2 gives the
// far end (22 below the top), otherwise 8 below the bottom. For example, i = 3 is (right + 3,
// bottom + 8).
QPointF FloodlightFoot(int i) {
    const QRectF a = kCourtArea;
    return {i % 2 == 0 ? a.left() - 3 : a.right() + 3, i < 2 ? a.top() + 22 : a.bottom() + 8};
}

// For each of the four poles, the daylight pass draws a ground shadow, the pole as a dark outline
// under a metal stroke and a highlight, then a lamp housing with six bulbs. Other layers draw a
// beam towards the court's middle and a glowing lamp instead.
void Floodlights(QPainter& p, Layer layer) {
    const auto heads = FloodlightHeads();
    const QPointF centre = kCourtArea.center();
    for (int i = 0; i < 4; ++i) {
        const QPointF foot = FloodlightFoot(i), head = heads[static_cast<size_t>(i)];
        const QRectF lamp(head.x() - 6.5, head.y() - 4, 13, 8);
        if (layer == Layer::Daylight) {
            p.setPen(QPen(QColor(20, 40, 20, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
            // The pole's shadow falls from its foot towards the lower right, 14 across and 8 down.
            p.drawLine(foot, foot + QPointF(14, 8));
            p.setPen(QPen(kOutline, 4.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(foot, head);
            p.setPen(QPen(kMetal, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(foot, head);
            p.setPen(QPen(Shade(kMetal, 1.5), 0.8));
            p.drawLine(foot + QPointF(-0.6, 0), head + QPointF(-0.6, 0));
            ShadedRect(p, lamp, QColor(64, 70, 86), 1.5, 1.2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(236, 240, 246));
            // The bulbs form a 3-by-2 grid, 3.8 apart across and 3.2 apart down. For example, b =
            // 4 is column 1, row 1, at (left + 6.5, top + 5.6).
            for (int b = 0; b < 6; ++b)
                p.drawEllipse(QPointF(lamp.left() + 2.7 + (b % 3) * 3.8, lamp.top() + 2.4 + (b / 3) * 3.2), 1.3, 1.2);
        } else {
            // Beams towards the middle of the court, then the lamps themselves.
            QLinearGradient beam(head, centre);
            beam.setColorAt(0, QColor(255, 252, 230, 90));
            beam.setColorAt(1, QColor(255, 252, 230, 0));
            // side is the head-to-centre vector turned a quarter turn and scaled by 0.28. The beam
            // is therefore a triangle from the lamp whose far edge, through the court's centre, is
            // 0.56 times that distance wide. The gradient fades it to nothing there.
            const QPointF towards = centre - head;
            const QPointF side(-towards.y() * 0.28, towards.x() * 0.28);
            p.setPen(Qt::NoPen);
            p.setBrush(beam);
            p.drawPolygon(QPolygonF({head, centre + side, centre - side}));
            Glow(p, head, 24, QColor(255, 248, 214, 200));
            ShadedRect(p, lamp, QColor(255, 253, 236), 1.5, 0);
            p.setBrush(QColor(255, 255, 255));
            for (int b = 0; b < 6; ++b)
                p.drawEllipse(QPointF(lamp.left() + 2.7 + (b % 3) * 3.8, lamp.top() + 2.4 + (b / 3) * 3.2), 1.4, 1.3);
        }
    }
}

// A ball lit from the upper left, with a shadow to the lower right. Qt arc angles are in
// sixteenths of a degree. The first seam is the right-facing arc (-60 to +60 degrees) of a
// rectangle left of centre. The second is the left-facing arc (120 to 240 degrees) of one right of
// centre, so both seams bow towards the middle.
void RoofEmblemBall(QPainter& p, QPointF c, double r) {
    GroundShadow(p, QRectF(c.x() - r + 2, c.y() - r * 0.6 + 3, 2 * r, 1.3 * r), 40);
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, Shade(kBall, 1.3));
    g.setColorAt(1, Shade(kBall, 0.78));
    p.setPen(QPen(Shade(kBall, 0.55), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(250, 250, 240), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 1.7, c.y() - r, r * 1.4, r * 2), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + r * 0.3, c.y() - r, r * 1.4, r * 2), 120 * 16, 120 * 16);
}

// The bar is 3.2s long. Each end carries an outer plate 1.5s tall at 1.25s from the centre and an
// inner plate 1.2s tall at 0.85s. With s = 9, the bar is 28.8 wide.
void Dumbbell(QPainter& p, QPointF c, double s, const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(c.x() - s * 1.6, c.y() - s * 0.18, s * 3.2, s * 0.36), 1, 1);
    for (double side : {-1.0, 1.0}) {
        p.drawRoundedRect(QRectF(c.x() + side * s * 1.25 - s * 0.2, c.y() - s * 0.75, s * 0.4, s * 1.5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(c.x() + side * s * 0.85 - s * 0.2, c.y() - s * 0.6, s * 0.4, s * 1.2), 1.5, 1.5);
    }
}

// A dirt yard inside the walkway, for land that holds nothing yet.
void Yard(QPainter& p, const QColor& soil) {
    // The yard sits 6 in from each tile edge, inside the walkway and grass border that Lawn
    // paints.
    const QRectF yard(6, 6, 148, 108);
    QLinearGradient g(yard.topLeft(), yard.bottomRight());
    g.setColorAt(0, Shade(soil, 1.08));
    g.setColorAt(1, Shade(soil, 0.92));
    p.setPen(QPen(Shade(soil, 0.8), 1));
    p.setBrush(g);
    p.drawRoundedRect(yard, 4, 4);
    p.setPen(QPen(Shade(soil, 0.84), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The fixed seed makes the 26 strokes land in the same places on every call. Separate bit
    // ranges of the state give x in 12 to 147 and y in 12 to 107.
    unsigned s = 3;
    for (int i = 0; i < 26; ++i) {
        s = s * 1103515245u + 12345u;
        const double x = 12 + (s >> 8) % 136, y = 12 + (s >> 18) % 96;
        p.drawLine(QPointF(x, y), QPointF(x + 3, y + 0.5));
    }
}

// Each tuft is three blades from one root. Equal seeds give equal tufts, with roots in x 14 to 145
// and y 14 to 105.
void GrassTufts(QPainter& p, unsigned seed, int count) {
    p.setPen(QPen(kGrassDeep, 1.1, Qt::SolidLine, Qt::RoundCap));
    unsigned s = seed;
    for (int i = 0; i < count; ++i) {
        s = s * 1103515245u + 12345u;
        const double x = 14 + (s >> 8) % 132, y = 14 + (s >> 18) % 92;
        p.drawLine(QPointF(x, y), QPointF(x - 1.5, y - 3));
        p.drawLine(QPointF(x, y), QPointF(x, y - 3.6));
        p.drawLine(QPointF(x, y), QPointF(x + 1.5, y - 3));
    }
}

}  // namespace

// The shadow is offset half the height to the right and 0.35 of it downwards, so height 10 shifts
// the footprint by (5, 3.5). save and restore leave the caller's pen and brush untouched.
void CastShadow(QPainter& p, const QRectF& footprint, double height) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 20, 60));
    p.drawRoundedRect(footprint.translated(height * 0.5, height * 0.35), 2, 2);
    p.restore();
}

// Covers the whole 160-by-120 tile, so every plot painted over it starts from grass. It leaves the
// brush cleared.
void Lawn(QPainter& p) {
    QLinearGradient g(0, 0, 160, 120);
    g.setColorAt(0, Shade(kGrass, 1.06));
    g.setColorAt(1, Shade(kGrass, 0.95));
    p.fillRect(QRectF(0, 0, 160, 120), g);
    // The walkway between plots: half of it on each side of the edge.
    p.setPen(Qt::NoPen);
    p.setBrush(kPath);
    p.drawRect(QRectF(0, 0, 160, 2.5));
    p.drawRect(QRectF(0, 117.5, 160, 2.5));
    p.drawRect(QRectF(0, 0, 2.5, 120));
    p.drawRect(QRectF(157.5, 0, 2.5, 120));
    // A darker line just inside the walkway marks where the grass begins.
    p.setPen(QPen(Shade(kGrass, 0.82), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 154, 114));
}

// Each head is 26 straight above its foot, in FloodlightFoot's order, and Floodlights reads the
// heads from here.
std::array<QPointF, 4> FloodlightHeads() {
    std::array<QPointF, 4> heads;
    for (int i = 0; i < 4; ++i) heads[static_cast<size_t>(i)] = FloodlightFoot(i) - QPointF(0, 26);
    return heads;
}

// The ground is drawn only in the daylight pass, while the floodlights are drawn in both passes
// when asked for. A court without floodlights therefore paints nothing outside daylight.
void OutdoorCourt(QPainter& p, Layer layer, bool floodlights) {
    if (layer == Layer::Daylight) {
        Lawn(p);
        CourtSurface(p);
        Fence(p);
        Bush(p, {150, 112}, 5);
        Bush(p, {10, 112}, 5);
    }
    if (floodlights) Floodlights(p, layer);
}

// The eight windows form two groups of four, at x 16, 28, 40, 52 and 100, 112, 124, 136, leaving
// the middle free for the doors at 66 to 94. For example, i = 5 gives 100 + 12 = 112. By day the
// windows are unlit. In the other pass all of them are lit, and the roof is skipped except for its
// skylight.
void IndoorCourt(QPainter& p, Layer layer) {
    const QRectF wall(10, 68, 140, 40), roof(8, 10, 144, 60);
    const QRectF doors(66, 86, 28, 22), sign(50, 71, 60, 11);
    const QRectF skylight(14, 30, 132, 5);
    if (layer == Layer::Daylight) {
        Lawn(p);
        // One shadow footprint covers the roof and wall together, from (10, 12) to (150, 108).
        CastShadow(p, QRectF(10, 12, 140, 96), 10);
        ShadedRect(p, wall, kWall, 0, 1);
        p.fillRect(QRectF(wall.left(), wall.bottom() - 4, wall.width(), 4), Shade(kWall, 0.78));
        // The vaulted roof: lightest along its ridge.
        QLinearGradient g(roof.topLeft(), roof.bottomLeft());
        // The brightest stop sits at 0.38 of the height, which reads as the vault's ridge.
        g.setColorAt(0, Shade(kRoofSlate, 1.2));
        g.setColorAt(0.38, Shade(kRoofSlate, 1.55));
        g.setColorAt(1, Shade(kRoofSlate, 0.82));
        QPainterPath vault;
        vault.addRoundedRect(roof, 10, 10);
        p.setPen(QPen(Shade(kRoofSlate, 0.6), 1));
        p.setBrush(g);
        p.drawPath(vault);
        p.setPen(QPen(Alpha(Shade(kRoofSlate, 0.7), 160), 0.8));
        // Roof ribs every 12 pixels, stopping 4 short of the right edge.
        for (double x = roof.left() + 12; x < roof.right() - 4; x += 12)
            p.drawLine(QPointF(x, roof.top() + 2), QPointF(x, roof.bottom() - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(kGlass, 1.1));
        p.drawRoundedRect(skylight, 2, 2);
        RoofEmblemBall(p, {80, 50}, 11);
        // The eave over the wall.
        p.fillRect(QRectF(roof.left(), roof.bottom() - 2, roof.width(), 3), Shade(kRoofSlate, 0.65));
        for (int i = 0; i < 8; ++i) {
            const double x = i < 4 ? 16 + i * 12 : 100 + (i - 4) * 12;
            Window(p, QRectF(x, 84, 8, 12), layer, false);
        }
        ShadedRect(p, doors, kGlass, 1, 1);
        p.setPen(QPen(Shade(kGlass, 0.6), 1));
        p.drawLine(QPointF(doors.center().x(), doors.top()), QPointF(doors.center().x(), doors.bottom()));
        ShadedRect(p, sign, kNavy, 2, 0);
        SignWord(p, sign, kIndoorSign, 9, kCourtLine);
        p.fillRect(QRectF(60, 108, 40, 9), kPath);
        Bush(p, {22, 110}, 4);
        Bush(p, {138, 110}, 4);
    } else {
        for (int i = 0; i < 8; ++i) {
            const double x = i < 4 ? 16 + i * 12 : 100 + (i - 4) * 12;
            Window(p, QRectF(x, 84, 8, 12), layer, true);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kWindowLit);
        p.drawRect(doors.adjusted(1, 1, -1, -1));
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawRoundedRect(skylight, 2, 2);
        Glow(p, skylight.center(), 60, QColor(190, 220, 255, 40));
        ShadedRect(p, sign, kNavy, 2, 0);
        SignWord(p, sign, kIndoorSign, 9, QColor(255, 250, 220));
        Glow(p, QPointF(doors.center().x(), doors.bottom() + 2), 20, Alpha(kWindowLit, 110));
    }
}

// Both passes use the same windows array, so lit panes line up with the daylight frames. At night,
// LitWindow with seed 22 picks a fixed subset of the eight to light, the same on every paint.
void Office(QPainter& p, Layer layer) {
    const QRectF wall(20, 40, 90, 48);
    const QRectF door(58, 70, 14, 18), plaque(51, 60, 28, 9);
    const QRectF windows[] = {{26, 46, 10, 9}, {40, 46, 10, 9}, {80, 46, 10, 9}, {94, 46, 10, 9},
                              {26, 66, 10, 9}, {40, 66, 10, 9}, {80, 66, 10, 9}, {94, 66, 10, 9}};
    if (layer == Layer::Daylight) {
        Lawn(p);
        // A paved forecourt with a parked car.
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(kPath, 0.96));
        p.drawRoundedRect(QRectF(12, 86, 138, 26), 3, 3);
        p.setPen(QPen(Shade(kPath, 0.8), 0.8));
        for (double x = 112; x < 150; x += 12) p.drawLine(QPointF(x, 90), QPointF(x, 108));
        CastShadow(p, QRectF(122, 92, 22, 14), 4);
        ShadedRect(p, QRectF(122, 92, 22, 14), QColor(70, 130, 200), 4, 1);
        ShadedRect(p, QRectF(127, 94, 12, 10), Shade(kGlass, 0.9), 2, 0.8);

        CastShadow(p, QRectF(16, 14, 98, 74), 12);
        ShadedRect(p, wall, kWall, 0, 1);
        // A tiled gable roof seen from above.
        QPainterPath roof;
        // A trapezoid: the eave spans 14 to 116 at y 41, and the top edge spans 26 to 104 at y 12.
        roof.moveTo(14, 41);
        roof.lineTo(116, 41);
        roof.lineTo(104, 12);
        roof.lineTo(26, 12);
        roof.closeSubpath();
        Shaded(p, roof, kRoofRed, 1);
        p.setPen(QPen(Shade(kRoofRed, 0.78), 0.8));
        // Tile rows every 5 pixels, widened by t so they follow the sloping sides. For y = 27, t
        // is about 0.52, so the row runs from about 19.8 to 110.2.
        for (double y = 17; y < 41; y += 5) {
            const double t = (y - 12) / 29.0;
            p.drawLine(QPointF(26 - 12 * t, y), QPointF(104 + 12 * t, y));
        }
        p.setPen(QPen(Shade(kRoofRed, 0.6), 1.6));
        p.drawLine(QPointF(30, 20), QPointF(100, 20));
        for (const QRectF& w : windows) Window(p, w, layer, false);
        ShadedRect(p, door, kWood, 1, 1);
        p.fillRect(QRectF(door.left() + 3, door.top() + 3, 8, 6), Shade(kGlass, 0.9));
        ShadedRect(p, QRectF(door.left() - 4, door.top() - 2, door.width() + 8, 3), Shade(kRoofRed, 0.8), 1, 0);
        ShadedRect(p, plaque, kCourtLine, 1, 1);
        SignWord(p, plaque, kOfficeSign, 8, kNavy);
        Bush(p, {28, 88}, 4.5);
        Bush(p, {102, 88}, 4.5);
        // The club's flag.
        p.setPen(QPen(kOutline, 2.4, Qt::SolidLine, Qt::RoundCap));
        // The pole is drawn twice, a wide dark stroke and then a thin metal one on top, as with
        // the floodlight poles.
        p.drawLine(QPointF(132, 84), QPointF(132, 16));
        p.setPen(QPen(kMetal, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(132, 84), QPointF(132, 16));
        p.setPen(QPen(QColor(20, 40, 20, 60), 1.5));
        p.drawLine(QPointF(132, 84), QPointF(150, 94));
        QPainterPath flag;
        flag.moveTo(133, 16);
        flag.cubicTo(139, 13, 144, 20, 152, 16);
        flag.lineTo(152, 28);
        flag.cubicTo(144, 32, 139, 25, 133, 28);
        flag.closeSubpath();
        Shaded(p, flag, kTeamRed, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(kBall);
        p.drawEllipse(QPointF(142.5, 22), 3, 3);
    } else {
        for (int i = 0; i < 8; ++i) Window(p, windows[i], layer, LitWindow(22, i));
        ShadedRect(p, plaque, Shade(kCourtLine, 0.55), 1, 0);
        SignWord(p, plaque, kOfficeSign, 8, kNavy);
        Glow(p, QPointF(door.center().x(), door.top()), 16, Alpha(kWindowLit, 140));
        Glow(p, QPointF(130, 100), 14, QColor(255, 240, 190, 60));
    }
}

void TrainingRoom(QPainter& p, Layer layer) {
    const QRectF roof(12, 12, 136, 36), wall(12, 48, 136, 52);
    // The accent colour is used for the stripe under the roof and for the panel behind the
    // dumbbell.
    const QColor body(86, 150, 160), accent(240, 140, 60);
    const QRectF glass[] = {{18, 62, 36, 22}, {62, 62, 36, 22}, {106, 62, 36, 22}};
    if (layer == Layer::Daylight) {
        Lawn(p);
        CastShadow(p, QRectF(12, 14, 136, 86), 10);
        ShadedRect(p, wall, body, 0, 1);
        p.fillRect(QRectF(wall.left(), 52, wall.width(), 3), accent);
        // A flat roof with its parapet, fans and the club's emblem.
        ShadedRect(p, roof, QColor(196, 200, 204), 1, 1);
        p.setPen(QPen(QColor(150, 156, 162), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(roof.adjusted(2, 2, -2, -2));
        for (double x : {24.0, 124.0}) {
            ShadedRect(p, QRectF(x - 6, 20, 12, 10), kMetal, 1, 1);
            p.setPen(QPen(Shade(kMetal, 0.6), 0.8));
            p.drawEllipse(QPointF(x, 25), 3.2, 3.2);
        }
        ShadedRect(p, QRectF(52, 17, 56, 26), accent, 4, 1);
        Dumbbell(p, {80, 30}, 9, kCourtLine);
        // Three panes 36 wide with 8-pixel gaps, each showing a few dark strokes behind the glass.
        for (const QRectF& g : glass) {
            Window(p, g, layer, false);
            // Machines seen through the glass.
            p.setPen(QPen(Alpha(kNavy, 140), 1.2));
            p.drawLine(QPointF(g.left() + 6, g.bottom() - 3), QPointF(g.left() + 6, g.top() + 8));
            p.drawLine(QPointF(g.left() + 6, g.top() + 8), QPointF(g.left() + 14, g.top() + 8));
            p.drawLine(QPointF(g.right() - 12, g.bottom() - 3), QPointF(g.right() - 4, g.bottom() - 9));
        }
        ShadedRect(p, QRectF(73, 86, 14, 14), Shade(kGlass, 0.8), 1, 1);
        p.fillRect(QRectF(70, 100, 20, 17), kPath);
        Bush(p, {10, 104}, 5);
        Bush(p, {150, 104}, 5);
        // Different seeds keep the two flower beds from matching.
        Flowers(p, QRectF(20, 102, 40, 8), 31);
        Flowers(p, QRectF(100, 102, 40, 8), 32);
    } else {
        // In the other pass, all three panes and the door are lit, and the roof's dumbbell glows.
        for (int i = 0; i < 3; ++i) Window(p, glass[i], layer, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kWindowLit);
        p.drawRect(QRectF(74, 87, 12, 12));
        Dumbbell(p, {80, 30}, 9, QColor(255, 236, 190));
        Glow(p, {80, 30}, 24, QColor(255, 180, 110, 70));
    }
}

void LandForSale(QPainter& p, Layer layer) {
    const QRectF board(46, 38, 68, 34);
    if (layer == Layer::Daylight) {
        Lawn(p);
        Yard(p, kEarth);
        GrassTufts(p, 8, 16);
        // Stakes and a rope round the plot.
        const QPointF corners[] = {{14, 14}, {146, 14}, {146, 106}, {14, 106}};
        p.setPen(QPen(QColor(250, 250, 250, 200), 1));
        for (int i = 0; i < 4; ++i) p.drawLine(corners[i] + QPointF(0, -3), corners[(i + 1) % 4] + QPointF(0, -3));
        for (const QPointF& c : corners) {
            p.setPen(QPen(kOutline, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(0, -5));
            p.setPen(QPen(kWood, 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(0, -5));
        }
        // The signboard on its two posts.
        p.setPen(QPen(QColor(20, 40, 20, 60), 3));
        p.drawLine(QPointF(60, 92), QPointF(76, 100));
        p.drawLine(QPointF(100, 92), QPointF(116, 100));
        for (double x : {60.0, 100.0}) {
            p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, 92), QPointF(x, 70));
            p.setPen(QPen(kWood, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, 92), QPointF(x, 70));
        }
        ShadedRect(p, board, QColor(252, 252, 246), 2, 1.2);
        p.setPen(QPen(kSignRed, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(board.adjusted(3, 3, -3, -3));
        // The word is fitted into the board shrunk by 4, inside the red frame drawn 3 in.
        SignWord(p, board.adjusted(4, 4, -4, -4), kForSaleSign, 20, kSignRed);
    } else {
        // Moonlight still catches the white board.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 160, 190, 150));
        p.drawRoundedRect(board, 2, 2);
        SignWord(p, board.adjusted(4, 4, -4, -4), kForSaleSign, 20, QColor(150, 40, 50));
    }
}

void BuildingSite(QPainter& p, Layer layer) {
    const QRectF sign(58, 86, 44, 16);
    const QColor crane(240, 190, 40);
    if (layer == Layer::Daylight) {
        Lawn(p);
        Yard(p, Shade(kEarth, 0.86));
        // The frame going up: slabs and columns, half wrapped in scaffolding.
        CastShadow(p, QRectF(20, 24, 76, 52), 14);
        // Slabs at y 68, 48 and 28. Columns at x 22, 40, 58, 76 and 94 run 14 up from the top of
        // the slab below to the underside of the slab above, for example 68 to 54. The top slab
        // has none above it.
        for (int floor = 0; floor < 3; ++floor) {
            const double y = 68 - floor * 20;
            ShadedRect(p, QRectF(20, y, 76, 6), QColor(196, 196, 190), 0, 1);
            if (floor < 2)
                for (double x = 22; x < 96; x += 18) {
                    p.setPen(QPen(QColor(110, 116, 128), 2.4));
                    p.drawLine(QPointF(x, y), QPointF(x, y - 14));
                }
        }
        p.setPen(QPen(QColor(60, 140, 90, 170), 1));
        p.setBrush(QColor(60, 150, 100, 90));
        // A translucent net over the left 22 pixels of the frame, with planks every 6.
        p.drawRect(QRectF(20, 34, 22, 40));
        p.setPen(QPen(QColor(160, 120, 60), 0.8));
        for (double y = 38; y < 74; y += 6) p.drawLine(QPointF(20, y), QPointF(42, y));
        // The crane: its tower on the right, its jib over the frame.
        p.setPen(QPen(QColor(20, 40, 20, 60), 3));
        p.drawLine(QPointF(126, 84), QPointF(150, 96));
        p.setPen(QPen(Shade(crane, 0.55), 4));
        p.drawLine(QPointF(126, 84), QPointF(126, 14));
        p.setPen(QPen(crane, 2.4));
        p.drawLine(QPointF(126, 84), QPointF(126, 14));
        p.setPen(QPen(Shade(crane, 0.6), 0.8));
        // Short diagonals every 6 along the tower give it a lattice.
        for (double y = 20; y < 84; y += 6) p.drawLine(QPointF(124, y), QPointF(128, y + 6));
        p.setPen(QPen(Shade(crane, 0.55), 3));
        p.drawLine(QPointF(40, 14), QPointF(146, 14));
        p.setPen(QPen(crane, 1.8));
        p.drawLine(QPointF(40, 14), QPointF(146, 14));
        ShadedRect(p, QRectF(120, 10, 12, 8), crane, 1, 1);
        ShadedRect(p, QRectF(138, 14, 9, 7), QColor(120, 120, 126), 1, 1);
        p.setPen(QPen(kOutline, 0.8));
        // The hook line hangs from the jib at x 64 down to a load at y 36.
        p.drawLine(QPointF(64, 14), QPointF(64, 36));
        ShadedRect(p, QRectF(58, 36, 12, 4), QColor(160, 100, 60), 0, 1);
        // The hoarding with its sign and striped barrier.
        ShadedRect(p, QRectF(8, 100, 144, 10), QColor(246, 246, 240), 0, 1);
        p.fillRect(QRectF(8, 104, 144, 2), QColor(60, 110, 190));
        ShadedRect(p, sign, QColor(252, 214, 60), 1, 1.2);
        SignWord(p, sign, kSiteSign, 11, QColor(30, 30, 30));
        for (double x : {20.0, 140.0}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 110, 40));
            QPainterPath cone;
            cone.moveTo(x - 3.5, 98);
            cone.lineTo(x, 88);
            cone.lineTo(x + 3.5, 98);
            cone.closeSubpath();
            p.drawPath(cone);
            p.setBrush(kCourtLine);
            p.drawRect(QRectF(x - 2, 92, 4, 1.6));
        }
    } else {
        // Four red lights: at the top of the tower, above the two cones' tips and at the jib's
        // end.
        for (const QPointF c : {QPointF(126, 12), QPointF(20, 87), QPointF(140, 87), QPointF(146, 14)}) {
            Glow(p, c, 9, QColor(255, 60, 40, 200));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 120, 100));
            p.drawEllipse(c, 1.4, 1.4);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 170, 60, 180));
        p.drawRect(sign);
        SignWord(p, sign, kSiteSign, 11, QColor(30, 30, 30));
        Glow(p, QPointF(sign.center().x(), sign.top()), 18, QColor(255, 230, 150, 90));
    }
}

// foot is the trunk's base, and the crown is centred 1.5r above it. With a winding fill,
// simplified() merges the three overlapping ellipses into one outline, so no inner edges are
// stroked.
void Tree(QPainter& p, QPointF foot, double r) {
    GroundShadow(p, QRectF(foot.x() - r * 0.6, foot.y() - r * 0.45, r * 2.4, r * 1.1), 80);
    p.setPen(QPen(Shade(kWood, 0.6), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, foot - QPointF(0, r * 0.9));
    const QPointF c = foot - QPointF(0, r * 1.5);
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.5);
    g.setColorAt(0, Shade(kGrass, 1.25));
    g.setColorAt(0.6, Shade(kGrassDeep, 1.0));
    g.setColorAt(1, Shade(kGrassDeep, 0.72));
    p.setPen(QPen(Shade(kGrassDeep, 0.6), 1));
    p.setBrush(g);
    QPainterPath crown;
    crown.addEllipse(c, r, r * 0.92);
    crown.addEllipse(c + QPointF(-r * 0.55, r * 0.3), r * 0.6, r * 0.55);
    crown.addEllipse(c + QPointF(r * 0.55, r * 0.3), r * 0.6, r * 0.55);
    crown.setFillRule(Qt::WindingFill);
    p.drawPath(crown.simplified());
}

void Bush(QPainter& p, QPointF centre, double r) {
    GroundShadow(p, QRectF(centre.x() - r * 0.6, centre.y() - r * 0.2, r * 2.4, r * 1.3), 70);
    QRadialGradient g(centre + QPointF(-r * 0.4, -r * 0.5), r * 1.6);
    g.setColorAt(0, Shade(kGrass, 1.2));
    g.setColorAt(1, Shade(kGrassDeep, 0.75));
    p.setPen(QPen(Shade(kGrassDeep, 0.6), 0.8));
    p.setBrush(g);
    p.drawEllipse(centre, r, r * 0.85);
}

// The number of flowers is the bed's area divided by 14, truncated, so a 40-by-8 bed gets 22.
// qMax(1.0, ...) keeps each modulus at least 1 for beds narrower than 4 pixels. The colour comes
// from a third bit range of the same state.
void Flowers(QPainter& p, const QRectF& bed, unsigned seed) {
    const QColor colours[] = {QColor(250, 110, 130), QColor(255, 220, 80), QColor(250, 250, 250),
                              QColor(180, 120, 230)};
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(kGrassDeep, 0.9));
    p.drawRoundedRect(bed, 3, 3);
    unsigned s = seed;
    for (int i = 0; i < static_cast<int>(bed.width() * bed.height() / 14); ++i) {
        s = s * 1103515245u + 12345u;
        const double x = bed.left() + 1.5 + (s >> 8) % static_cast<unsigned>(qMax(1.0, bed.width() - 3));
        const double y = bed.top() + 1.5 + (s >> 18) % static_cast<unsigned>(qMax(1.0, bed.height() - 3));
        p.setBrush(colours[(s >> 4) % 4]);
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
}

// In daylight, each window gets a glass gradient and a diagonal glint. In other layers, only
// windows with litAtNight set get a glow and a warm fill, and the rest draw nothing.
void Window(QPainter& p, const QRectF& r, Layer layer, bool litAtNight) {
    if (layer == Layer::Daylight) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, Shade(kGlass, 1.35));
        g.setColorAt(0.5, kGlass);
        g.setColorAt(1, Shade(kGlass, 0.8));
        p.setPen(QPen(Shade(kWall, 0.55), 0.9));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
        p.drawLine(r.topLeft() + QPointF(1.5, r.height() * 0.6), r.topLeft() + QPointF(r.width() * 0.5, 1.5));
    } else if (litAtNight) {
        Glow(p, r.center(), qMax(r.width(), r.height()) * 0.9, Alpha(kWindowLit, 70));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, Shade(kWindowLit, 1.25));
        g.setColorAt(1, kWindowLit);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// Japanese text keeps the requested size. Other languages shrink one pixel at a time until the
// word fits the sign's width or reaches 6 pixels. A word still too wide at 6 is drawn at 6. The
// last colour passed is fully transparent.
void SignWord(QPainter& p, const QRectF& sign, const Text& word, int pixelSize, const QColor& ink) {
    // Below this a word stops being legible on the map.
    constexpr int kSmallestLetters = 6;
    const QString text = Shown(word);
    QFont f = SignFont(pixelSize);
    if (ScreenLanguage() != Language::kJapanese)
        while (f.pixelSize() > kSmallestLetters && QFontMetricsF(f).horizontalAdvance(text) > sign.width())
            f.setPixelSize(f.pixelSize() - 1);
    SignText(p, sign, text, f, ink, QColor(0, 0, 0, 0));
}

// Mixes the seed and window index into one number and lights the window when it falls in 3 of its
// 5 residues, which gives roughly three windows in five. The same seed and index always give the
// same answer.
bool LitWindow(unsigned seed, int n) {
    unsigned s = seed * 2654435761u + static_cast<unsigned>(n) * 40503u;
    s ^= s >> 13;
    s *= 0x5bd1e995u;
    s ^= s >> 15;
    return s % 5 < 3;
}

}  // namespace rm::ui::tiles
