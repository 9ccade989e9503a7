/*
 * Draws the match window's artwork sheet and copies pieces of it onto the window's surface. The
 * court picture is painted in perspective through Ground. The two teams' figures in both poses and
 * the ball are laid beside the court with their masks. MatchSheet caches one sheet per SheetStep.
 * PlayerSpritePlace, DrawMatchCourt, DrawPlayerSprite and DrawBall turn the header's logical
 * places into device pixels with the surface's ratio, so a sheet and the surface it is copied to
 * are always taken at the same ratio.
 */
#include "matches/windows/match_artwork.h"

#include <array>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "ui/art_kit.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

namespace {

using namespace art;

// The court in metres: u along it from the net, v across it from the centre
// line (negative away from the viewer). The picture looks at it from the
// near side and a little above, so the far sideline comes out shorter.
constexpr double kHalfLength = 11.885;
constexpr double kHalfWidth = 5.485;  // doubles
constexpr double kSinglesHalfWidth = 4.115;
constexpr double kServiceLine = 6.40;
constexpr double kNetX = 180;               // the window's net line, on the picture
// On the picture, the far doubles sideline lies at y 68 and reaches 128 px either side of the net
// line; the near one lies at y 224 and reaches 150 px, so the near side comes out wider.
constexpr double kFarY = 68, kNearY = 224;  // the doubles sidelines
constexpr double kFarHalf = 128, kNearHalf = 150;

// Maps court metres to picture pixels by linear interpolation between the far and near sidelines:
// t runs from 0 at v = -kHalfWidth to 1 at +kHalfWidth, t gives the row y and the half-length in
// pixels, and u scales that half-length. For example, (6.40, 0) gives t = 0.5, y = 146, half = 139
// and x = 180 + 6.40 / 11.885 × 139 ≈ 254.9. A v beyond the sidelines extrapolates past 68 or 224.
QPointF Ground(double u, double v) {
    const double t = (v + kHalfWidth) / (2 * kHalfWidth);
    const double y = kFarY + t * (kNearY - kFarY);
    const double half = kFarHalf + t * (kNearHalf - kFarHalf);
    return {kNetX + u / kHalfLength * half, y};
}

// The corners go in the order (u0,v0), (u1,v0), (u1,v1), (u0,v1), so the outline runs round the
// rectangle without crossing itself.
QPolygonF Quad(double u0, double v0, double u1, double v1) {
    return QPolygonF({Ground(u0, v0), Ground(u1, v0), Ground(u1, v1), Ground(u0, v1)});
}

void DrawStands(QPainter& p) {
    // Terraces behind the far side, with a crowd.
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(118, 126, 146));
    g.setColorAt(1, QColor(150, 156, 170));
    p.fillRect(QRectF(0, 0, 360, 30), g);
    const std::array<QColor, 7> shirts = {
        kTeamRed, kTeamGold, QColor(90, 150, 220), kWall, QColor(120, 190, 120), QColor(230, 130, 170), kNavy};
    const std::array<QColor, 3> hair = {kHair, QColor(30, 28, 30), QColor(150, 100, 60)};
    // A fixed seed and a linear congruential step give the same crowd every time the sheet is
    // built; different bit ranges of the one state pick the empty seat, the shirt and the hair.
    unsigned s = 7;
    for (int row = 0; row < 3; ++row) {
        const double y = 5 + row * 9;
        p.setPen(QPen(QColor(100, 108, 126), 1));
        p.drawLine(QPointF(0, y + 7.5), QPointF(360, y + 7.5));
        // Seats are 8 px apart, and odd rows are shifted by 4 px so the heads stagger.
        for (double x = 3 + (row % 2) * 4; x < 360; x += 8) {
            s = s * 1103515245u + 12345u;
            // About one seat in nine is left empty.
            if ((s >> 16) % 9 == 0) continue;  // an empty seat
            const QColor shirt = shirts[(s >> 8) % shirts.size()];
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(shirt, 0.9));
            p.drawRoundedRect(QRectF(x - 3, y + 2.5, 6, 5), 2, 2);
            p.setBrush(kSkin);
            p.drawEllipse(QPointF(x, y + 1), 2.2, 2.2);
            p.setBrush(hair[(s >> 20) % hair.size()]);
            // Qt counts angles in sixteenths of a degree, so 0 to 180 × 16 is the upper half
            // circle: a cap of hair over the head.
            p.drawChord(QRectF(x - 2.3, y - 1.3, 4.6, 4.6), 0, 180 * 16);
        }
    }
    // The windscreen with its banners.
    QLinearGradient w(0, 30, 0, 48);
    w.setColorAt(0, QColor(30, 84, 60));
    w.setColorAt(1, QColor(22, 66, 48));
    p.fillRect(QRectF(0, 30, 360, 18), w);
    p.setPen(QPen(QColor(16, 48, 34), 1));
    p.drawLine(QPointF(0, 30.5), QPointF(360, 30.5));
    const QFont f = SignFont(9);
    for (int i = 0; i < 3; ++i) {
        // The banners stand at x 18, 134 and 250, each 92 px wide; the middle one is gold with
        // navy type, the outer two are in the line colour with the windscreen's green type.
        const QRectF banner(18 + i * 116, 33, 92, 12);
        ShadedRect(p, banner, i == 1 ? kTeamGold : kCourtLine, 2, 0);
        SignText(p, banner, i == 1 ? QStringLiteral("RALLYMOOR") : QStringLiteral("TENNIS  CLUB"), f,
                 i == 1 ? kNavy : QColor(30, 84, 60), QColor(0, 0, 0, 0));
    }
}

void DrawSurface(QPainter& p) {
    // The run-off, lighter towards the viewer.
    QLinearGradient a(0, 48, 0, 270);
    a.setColorAt(0, Shade(kCourtApron, 0.86));
    a.setColorAt(1, Shade(kCourtApron, 1.08));
    // Fills everything below the windscreen, down to the picture's bottom edge at 270.
    p.fillRect(QRectF(0, 48, 360, 222), a);
    // A shadow the windscreen casts on the run-off.
    QLinearGradient s(0, 48, 0, 58);
    s.setColorAt(0, QColor(0, 0, 0, 60));
    s.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 48, 360, 10), s);

    const QPolygonF court = Quad(-kHalfLength, -kHalfWidth, kHalfLength, kHalfWidth);
    // The gradient spans the rows of the far and near sidelines, the same span the court polygon
    // covers.
    QLinearGradient c(0, kFarY, 0, kNearY);
    c.setColorAt(0, Shade(kCourtBlue, 0.9));
    c.setColorAt(1, Shade(kCourtBlue, 1.08));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(court);
}

void DrawLines(QPainter& p) {
    QPen pen(kCourtLine, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(Quad(-kHalfLength, -kHalfWidth, kHalfLength, kHalfWidth));
    // The singles sidelines run the full length; the service lines span only the singles width,
    // and the centre service line joins them at v = 0.
    for (double v : {-kSinglesHalfWidth, kSinglesHalfWidth})
        p.drawLine(Ground(-kHalfLength, v), Ground(kHalfLength, v));
    for (double u : {-kServiceLine, kServiceLine})
        p.drawLine(Ground(u, -kSinglesHalfWidth), Ground(u, kSinglesHalfWidth));
    p.drawLine(Ground(-kServiceLine, 0), Ground(kServiceLine, 0));
    // The centre marks on the baselines.
    for (double u : {-kHalfLength, kHalfLength}) {
        // Both centre marks point towards the net: +0.45 m from the baseline at negative u, -0.45
        // m from the other.
        const double in = u < 0 ? 0.45 : -0.45;
        p.drawLine(Ground(u, 0), Ground(u + in, 0));
    }
}

void DrawNet(QPainter& p) {
    // Seen from a little to the right and above: the net leans into view as a
    // narrow band from the far post to the near one.
    const double postV = kHalfWidth + 0.6;
    const QPointF farFoot = Ground(0, -postV), nearFoot = Ground(0, postV);
    // One offset lifts both tops, which gives the band its lean up and to the left.
    const QPointF lift(-6, -13);
    const QPointF farTop = farFoot + lift, nearTop = nearFoot + lift;

    // Its shadow on the court.
    p.setPen(Qt::NoPen);
    // A 7 px strip just right of the net's foot, fading from a translucent blue-black to nothing.
    QLinearGradient shade(farFoot, farFoot + QPointF(7, 0));
    shade.setColorAt(0, QColor(10, 20, 40, 70));
    shade.setColorAt(1, QColor(10, 20, 40, 0));
    p.setBrush(shade);
    p.drawPolygon(QPolygonF({farFoot, farFoot + QPointF(7, 0), nearFoot + QPointF(7, 0), nearFoot}));

    const QPolygonF band({farTop, farFoot, nearFoot, nearTop});
    p.setBrush(QColor(20, 24, 32, 200));
    p.drawPolygon(band);
    // The mesh.
    p.setPen(QPen(QColor(220, 224, 230, 70), 0.6));
    // Vertical threads are set every 3.5 % of the way from the far post to the near one, 28 in
    // all; the horizontal threads below split the height at quarters.
    for (double t = 0.02; t < 1; t += 0.035) {
        const QPointF top = farTop + (nearTop - farTop) * t, foot = farFoot + (nearFoot - farFoot) * t;
        p.drawLine(top, foot);
    }
    for (double k = 0.25; k < 1; k += 0.25)
        p.drawLine(farTop + (farFoot - farTop) * k, nearTop + (nearFoot - nearTop) * k);
    // Tape and posts.
    p.setPen(QPen(kCourtLine, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(farTop, nearTop);
    p.setPen(QPen(QColor(30, 60, 44), 3.2, Qt::SolidLine, Qt::RoundCap));
    // Each post is a dark stroke ending a pixel above its tape, then a lighter stroke one pixel to
    // the left for a highlight.
    p.drawLine(farFoot, farTop + QPointF(0, -1));
    p.drawLine(nearFoot, nearTop + QPointF(0, -1));
    p.setPen(QPen(QColor(90, 130, 104), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(farFoot + QPointF(-1, -1), farTop + QPointF(-1, 0));
    p.drawLine(nearFoot + QPointF(-1, -1), nearTop + QPointF(-1, 0));
}

void DrawUmpireChair(QPainter& p) {
    // Beside the near post, on the run-off.
    const double x = 196, foot = 266;
    GroundShadow(p, QRectF(x - 12, foot - 5, 30, 9), 80);
    p.setPen(QPen(QColor(40, 44, 52), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 7, foot), QPointF(x - 4, foot - 22));
    p.drawLine(QPointF(x + 7, foot), QPointF(x + 4, foot - 22));
    p.setPen(QPen(QColor(40, 44, 52), 1.2));
    // Rungs go at 6, 12 and 18 px above the feet; the loop stops before the seat at 22.
    for (double y = foot - 6; y > foot - 22; y -= 6) p.drawLine(QPointF(x - 6, y), QPointF(x + 6, y));
    ShadedRect(p, QRectF(x - 7, foot - 26, 14, 4), kWood, 1);
    // The umpire, in white, under a small sunshade.
    p.setPen(Qt::NoPen);
    p.setBrush(kCourtLine);
    p.drawRoundedRect(QRectF(x - 4, foot - 36, 8, 11), 3, 3);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(x, foot - 39), 3, 3);
    p.setBrush(kNavy);
    p.drawChord(QRectF(x - 3.2, foot - 42.5, 6.4, 6), 0, 180 * 16);
}

QImage CourtPicture(double ratio) {
    QImage img = DenseImage(kMatchCourtPicture.size(), ratio, QImage::Format_RGB32);
    {
        QPainter p(&img);
        Smooth(p);
        DrawStands(p);
        DrawSurface(p);
    }
    // Grain goes only on the run-off and the court, in device pixels, and before the lines, net
    // and chair, so those stay free of it.
    Speckle(img, DeviceRect(QRect(0, 48, 360, 222), ratio), 3, 11);
    {
        QPainter p(&img);
        Smooth(p);
        DrawLines(p);
        // Sunlight falls from the upper left: a soft sheen across the court.
        QLinearGradient sheen(QPointF(40, 60), QPointF(320, 240));
        sheen.setColorAt(0, QColor(255, 255, 240, 34));
        sheen.setColorAt(0.6, QColor(255, 255, 240, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawPolygon(Quad(-kHalfLength, -kHalfWidth, kHalfLength, kHalfWidth));
        DrawNet(p);
        DrawUmpireChair(p);
    }
    return img;
}

// A team's look.
struct Kit {
    // band colours the cap or headband and also the wristband; cap chooses a peaked cap over a
    // headband.
    QColor shirt, shorts, hair, band;
    bool cap;
};

// A limb or racket handle: a stroke with an outline a little wider.
void Limb(QPainter& p, const QPolygonF& joints, double width, const QColor& c) {
    // The outline is stroked 2 px wider first and the colour over it, which leaves a 1 px outline
    // along each side and round the ends.
    QPainterPath path(joints.first());
    for (int i = 1; i < joints.size(); ++i) path.lineTo(joints[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Shoe(QPainter& p, QPointF heel) {
    QPainterPath s;
    // The heel point sits 1.5 px inside the shoe's back, and the shoe reaches 6.5 px forward,
    // towards the net.
    s.addRoundedRect(QRectF(heel.x() - 1.5, heel.y() - 2.2, 8, 4.4), 2, 2);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(s);
    p.setPen(QPen(QColor(200, 70, 60), 1));
    p.drawLine(QPointF(heel.x(), heel.y() + 1.2), QPointF(heel.x() + 5.5, heel.y() + 1.2));
}

void Racket(QPainter& p, QPointF hand, QPointF head, double angleDeg) {
    // The handle covers the first 45 % of the way from the hand to the head's centre.
    Limb(p, QPolygonF({hand, hand + (head - hand) * 0.45}), 1.6, QColor(60, 60, 70));
    // save and restore confine the translate and rotate to the frame; angleDeg turns the frame
    // about its centre.
    p.save();
    p.translate(head);
    p.rotate(angleDeg);
    p.setPen(QPen(kOutline, 3.2));
    p.setBrush(Qt::NoBrush);
    // The frame is stroked twice at one size: first a 3.2 px outline, then a thinner light rim
    // with a translucent face inside.
    p.drawEllipse(QPointF(0, 0), 3.6, 5.4);
    p.setPen(QPen(QColor(236, 240, 246), 1.6));
    p.setBrush(QColor(210, 216, 224, 150));
    p.drawEllipse(QPointF(0, 0), 3.6, 5.4);
    p.setPen(QPen(QColor(150, 156, 170), 0.5));
    // The strings run at x -2, -0.7, 0.6 and 1.9, and at y from -3.6 to 3.4 in steps of 1.4.
    for (double x = -2; x <= 2; x += 1.3) p.drawLine(QPointF(x, -4.4), QPointF(x, 4.4));
    for (double y = -3.6; y <= 3.6; y += 1.4) p.drawLine(QPointF(-2.9, y), QPointF(2.9, y));
    p.restore();
}

// A player facing right, the net side, in the ready stance or the swing.
void DrawFigure(QPainter& p, const Kit& kit, bool swing) {
    // Draws back to front in the 40 by 60 figure box: the far leg and arm in darker skin, then
    // shorts, shirt, near leg and head, and the racket arm last. swing changes only the limb
    // points, the racket, the sweep and the lean.
    const QColor skin = kSkin, skinBack = Shade(kSkin, 0.84);
    if (!swing) {
        // Ready: knees bent, weight forward, racket held up in front.
        Limb(p, QPolygonF({{17, 38}, {13.5, 46}, {13, 52.5}}), 4, skinBack);
        Shoe(p, {12, 54.5});
        Limb(p, QPolygonF({{16, 20}, {22, 27}, {27.5, 28}}), 3.2, skinBack);
    } else {
        // Swing: a long stride, the free arm back for balance.
        Limb(p, QPolygonF({{16.5, 38}, {11, 45}, {6.5, 51}}), 4, skinBack);
        Shoe(p, {4.5, 52.5});
        Limb(p, QPolygonF({{16, 20}, {10, 25}, {5.5, 27}}), 3.2, skinBack);
    }

    // Shorts and shirt.
    QPainterPath shorts;
    shorts.moveTo(14.5, 32);
    shorts.lineTo(26.5, 32);
    shorts.lineTo(28, 40.5);
    shorts.lineTo(21.5, 41);
    shorts.lineTo(20.5, 37.5);
    shorts.lineTo(19.5, 41);
    shorts.lineTo(13.5, 40.5);
    shorts.closeSubpath();
    Shaded(p, shorts, kit.shorts, 1.2);
    // lean moves the shirt's top edge, the stripe's top, the head and the sleeve forward: 1.5 px
    // in the swing, 1 px at the ready.
    const double lean = swing ? 1.5 : 1.0;
    QPainterPath shirt;
    shirt.moveTo(14 + lean, 17);
    shirt.cubicTo(17 + lean, 15.5, 23 + lean, 15.5, 26.5 + lean, 17);
    shirt.lineTo(27, 33.5);
    shirt.cubicTo(23, 34.5, 18, 34.5, 14, 33.5);
    shirt.closeSubpath();
    Shaded(p, shirt, kit.shirt, 1.2);
    // A stripe down the side.
    p.setPen(QPen(Shade(kit.shirt, 1.45), 1.4));
    p.drawLine(QPointF(24 + lean, 18), QPointF(25, 32.5));

    if (!swing) {
        Limb(p, QPolygonF({{23, 38}, {26, 45.5}, {25.5, 52.5}}), 4, skin);
        Shoe(p, {25, 54.5});
    } else {
        Limb(p, QPolygonF({{23, 38}, {29, 45}, {30, 52.5}}), 4, skin);
        Shoe(p, {29.5, 54.5});
    }

    // Head: hair at the back, the face towards the net.
    const QPointF head(20.5 + lean, 10);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(skin);
    p.drawEllipse(head, 5.6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kit.hair);
    QPainterPath hair;
    hair.moveTo(head + QPointF(-5.6, 1.5));
    hair.cubicTo(head + QPointF(-6.2, -6), head + QPointF(3, -8.5), head + QPointF(5.6, -2.5));
    hair.lineTo(head + QPointF(1, -2.4));
    hair.lineTo(head + QPointF(-1.5, 2.8));
    hair.closeSubpath();
    p.drawPath(hair);
    // With a cap the head gets a half-circle chord over the top and a peak jutting towards the
    // net; without one it gets a headband line across the brow.
    if (kit.cap) {
        p.setBrush(kit.band);
        p.drawChord(QRectF(head.x() - 5.8, head.y() - 6.4, 11.6, 9), 0, 180 * 16);
        p.drawRoundedRect(QRectF(head.x() + 2, head.y() - 2.6, 6, 2), 1, 1);
    } else {
        p.setPen(QPen(kit.band, 1.8));
        p.drawLine(head + QPointF(-5.2, -2.2), head + QPointF(5.2, -3.2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    // The eye, on the net side of the head.
    p.drawEllipse(head + QPointF(3.2, 0.3), 0.9, 1.1);
    p.setBrush(Shade(kSkin, 0.9));
    p.drawEllipse(head + QPointF(-1, 1), 1.4, 1.8);  // ear

    // The racket arm last, in front of everything, with its short sleeve.
    if (!swing) {
        Limb(p, QPolygonF({{24, 20}, {27, 26.5}, {29.5, 27.5}}), 3.2, skin);
        Racket(p, {30, 27}, {34.5, 17}, 20);
    } else {
        // The path the racket has just swept, low behind to high in front.
        QPainterPath sweep(QPointF(24, 40));
        sweep.cubicTo(QPointF(33, 38), QPointF(38.5, 30), QPointF(38.5, 20));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(236, 244, 255), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(sweep);
        Limb(p, QPolygonF({{24 + lean, 19.5}, {30, 18.5}, {33.5, 16}}), 3.2, skin);
        Racket(p, {34, 15.5}, {35, 6.5}, 8);
    }
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(22 + lean, 16.5, 5.5, 6), 2, 2);
    Shaded(p, sleeve, kit.shirt, 1);
    // A wristband in the team's colour.
    p.setPen(Qt::NoPen);
    p.setBrush(kit.band);
    // The wristband sits at the racket hand's end of the forearm in each pose.
    p.drawEllipse(swing ? QPointF(32.2, 17) : QPointF(28.6, 27.4), 1.3, 1.3);
}

QImage FigureDrawing(const Kit& kit, bool swing, bool facingLeft, double ratio) {
    // ARGB and a transparent fill, so everything outside the drawn figure stays clear.
    QImage img = DenseImage(QSize(kFigureWidth, kFigureHeight), ratio, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Smooth(p);
    // Mirroring about the box's vertical centre turns the right-facing figure to face left within
    // the same 40 px.
    if (facingLeft) {
        p.translate(kFigureWidth, 0);
        p.scale(-1, 1);
    }
    DrawFigure(p, kit, swing);
    return img;
}

// The ball is five pixels: drawn by hand.
void PutBall(QImage& sheet) {
    // Each string is one pixel row: '.' is outside the ball, 'h' the light tone, 'd' the dark
    // tone, and any other character the plain ball colour.
    static constexpr const char* kShape[5] = {".hbb.", "hbbbd", "bbbbd", "bbbdd", ".ddd."};
    const QColor dark = Shade(kBall, 0.72), light = Shade(kBall, 1.5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const char c = kShape[y][x];
            const QColor col = c == 'h' ? light : c == 'd' ? dark : kBall;
            // Outside the ball the picture is black, matching the sheet's fill, and the mask
            // beside it is white; on the ball the mask is black.
            sheet.setPixel(kBallPicture.x() + x, kBallPicture.y() + y, c == '.' ? qRgb(0, 0, 0) : col.rgb());
            sheet.setPixel(kBallMask.x() + x, kBallMask.y() + y, c == '.' ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
}

// The ball on a denser screen, as the five pixels show it: lit from the upper
// left, darker to the lower right.
Sprite DenseBall(double ratio) {
    // The image is the masked ball's size at this ratio and carries the ratio, so the ellipse is
    // drawn in logical units and fills it.
    const QSize size = MaskedSize(kBallPicture, kBallMask, ratio);
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    Smooth(p);
    // The light centre sits up and to the left of the middle, where the hand-drawn light pixels
    // are, and the tone darkens towards the lower right edge.
    QRadialGradient g(QPointF(1.6, 1.4), 3.6);
    g.setColorAt(0, Shade(kBall, 1.5));
    g.setColorAt(0.45, kBall);
    g.setColorAt(1, Shade(kBall, 0.72));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, size.width() / ratio, size.height() / ratio));
    p.end();
    return CutSprite(drawn);
}

QImage BuildMatchSheet(double ratio) {
    QImage sheet = DenseImage(QSize(kMatchSheetWidth, kMatchSheetHeight), ratio, QImage::Format_RGB32);
    // Black lies under everything, the same colour the hand-drawn ball uses around itself.
    sheet.fill(Qt::black);
    {
        QPainter p(&sheet);
        p.drawImage(kMatchCourtPicture.topLeft(), CourtPicture(ratio));
    }
    // At ratio 1 the ball is set pixel by pixel; a denser sheet gets a drawn ball, placed at the
    // same places scaled to device pixels.
    if (ratio == 1)
        PutBall(sheet);
    else
        PlaceSprite(sheet, DenseBall(ratio), DevicePoint(kBallPicture.topLeft(), ratio),
                    DevicePoint(kBallMask.topLeft(), ratio));
    // The home side has a red shirt and a headband and faces right on the left rows; the away side
    // has a gold shirt and a cap and is mirrored to face left on the right rows.
    const Kit home{kTeamRed, kCourtLine, kHair, kCourtLine, false};
    const Kit away{kTeamGold, kNavy, QColor(34, 30, 30), kNavy, true};
    for (bool swing : {false, true}) {
        // The swing rows lie kSecondPoseY below the ready rows, and each picture's mask goes in
        // the same row at kFigureMaskX.
        const int pose = swing ? kSecondPoseY : 0;
        PlaceSprite(sheet, CutSprite(FigureDrawing(home, swing, false, ratio)),
                    DevicePoint({kFigureX, kLeftFigureY + pose}, ratio), DevicePoint({kFigureMaskX, kLeftFigureY + pose}, ratio));
        PlaceSprite(sheet, CutSprite(FigureDrawing(away, swing, true, ratio)),
                    DevicePoint({kFigureX, kRightFigureY + pose}, ratio),
                    DevicePoint({kFigureMaskX, kRightFigureY + pose}, ratio));
    }
    return sheet;
}

}  // namespace

const QImage& MatchSheet() { return MatchSheet(1); }

const QImage& MatchSheet(double ratio) {
    // One sheet per step, each built on its first request and kept for the rest of the program;
    // callers get a reference into this cache.
    static std::array<QImage, kSheetSteps> sheets;
    const int step = SheetStep(ratio);
    QImage& sheet = sheets[static_cast<size_t>(step)];
    // The sheet is drawn at step / 4, not at the ratio asked for, so all ratios that SheetStep
    // maps to one step share a sheet; step 6, for example, draws at 1.5.
    if (sheet.isNull()) sheet = BuildMatchSheet(step / 4.0);
    return sheet;
}

FigurePlace PlayerSpritePlace(int row, bool nearNet, bool leftSide, bool secondPose) {
    // o is the distance from the net line, 75 px near it and 160 px back. The right side takes off
    // the 40 px figure width so both sides keep the same gap: near the net the left box spans 225
    // to 265 and the right one 335 to 375, 35 px either side of x 300.
    const int o = nearNet ? 75 : 160;
    const int x = leftSide ? kNetLineX - o : kNetLineX - 40 + o;
    // Rows -1, 0 and 1 put the figure's top at y 200, 260 and 320.
    const int y = 260 + 60 * row;
    const int y0 = (secondPose ? kSecondPoseY : 0) + (leftSide ? kLeftFigureY : kRightFigureY);
    return {{x, y}, {kFigureX, y0, kFigureWidth, kFigureHeight}, {kFigureMaskX, y0, kFigureWidth, kFigureHeight}};
}

// The surface's device pixel ratio is the sheet's: every place in device pixels.
void DrawMatchCourt(QImage& surface) {
    // The sheet's ratio comes from the surface's own, so the copy matches the surface pixel for
    // pixel.
    const double r = SheetRatio(surface.devicePixelRatio());
    DevicePixelPainter p(surface);
    const QRect from = DeviceRect(kMatchCourtPicture, r);
    // Covers the whole court rectangle with the sheet's court, wiping any figure or ball drawn
    // there before.
    CopyPlain(*p, QRect(DevicePoint(kMatchCourtAt, r), from.size()), MatchSheet(r), from);
}

void DrawPlayerSprite(QImage& surface, int row, bool nearNet, bool leftSide, bool secondPose) {
    const double r = SheetRatio(surface.devicePixelRatio());
    const FigurePlace f = PlayerSpritePlace(row, nearNet, leftSide, secondPose);
    // The picture and its mask share one size at this ratio, so the masked copy reads both
    // rectangles over the same extent.
    const QSize size = MaskedSize(f.picture, f.mask, r);
    CopyMasked(surface, DevicePoint(f.at, r), MatchSheet(r), QRect(DevicePoint(f.picture.topLeft(), r), size),
               QRect(DevicePoint(f.mask.topLeft(), r), size));
}

void DrawBall(QImage& surface, int x, int y) {
    const double r = SheetRatio(surface.devicePixelRatio());
    const QSize size = MaskedSize(kBallPicture, kBallMask, r);
    // The offsets move the copy's destination from kBallCentreAt, so (0, 0) puts the ball at (297,
    // 307) before both are scaled to device pixels.
    CopyMasked(surface, DevicePoint(kBallCentreAt + QPoint(x, y), r), MatchSheet(r),
               QRect(DevicePoint(kBallPicture.topLeft(), r), size), QRect(DevicePoint(kBallMask.topLeft(), r), size));
}

}  // namespace rm::ui
