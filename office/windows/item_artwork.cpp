/*
 * Paints each shop item with QPainter onto a kItemPictureWidth × kItemPictureHeight card and
 * caches the results. ItemPicture picks a cache slot by sheet step and item. Only on a miss does
 * it call Draw, which makes a dense image for that step's ratio and dispatches to one painter per
 * item. Each item painter starts with Card, which fills the whole picture and lays the ground
 * shadow, then layers its shapes from back to front. Small helpers such as Cylinder, Plate, Ball,
 * GoldBar and Sparkle give the shared shading, so a change to one of them alters every picture
 * that uses it.
 */
#include "office/windows/item_artwork.h"

#include <array>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "core/record_codes.h"
#include "ui/art_kit.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

namespace {

using namespace art;

// Every item stands on the same soft, warm card, its shadow under it.
void Card(QPainter& p, QRectF shadow) {
    // The light sits a little left of the middle and high on the 160×120 card, at (80,50). It
    // fades to a warmer tan 110 pixels out, so the corners come out darkest.
    QRadialGradient g(QPointF(80, 50), 110);
    g.setColorAt(0, QColor(255, 252, 240));
    g.setColorAt(1, QColor(246, 226, 196));
    p.fillRect(QRectF(0, 0, kItemPictureWidth, kItemPictureHeight), g);
    GroundShadow(p, shadow, 90);
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
    // A four-pointed star. Each quadTo bends toward the centre, so the four points at distance r
    // stay sharp while the sides curve inward.
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
}

// A round body seen from the side: lit on the left, darker on the right.
QLinearGradient Cylinder(const QRectF& r, const QColor& c) {
    // The gradient runs across the rectangle's width only, so it shades any shape laid over that
    // rectangle. The highlight sits 28% of the way across, and the right edge darkens to 0.62.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, Shade(c, 0.85));
    g.setColorAt(0.28, Shade(c, 1.35));
    g.setColorAt(0.6, c);
    g.setColorAt(1, Shade(c, 0.62));
    return g;
}

void NutritionDrink(QPainter& p) {
    Card(p, QRectF(52, 100, 62, 12));
    const QColor amber(170, 84, 24);
    const QRectF body(60, 44, 40, 60);
    // The outline runs up the left side, curves into a neck between x 72 and 88, crosses the mouth
    // at y 24, then comes down the right side and rounds both bottom corners with radius 4.
    QPainterPath bottle;
    bottle.moveTo(body.left(), body.bottom() - 4);
    bottle.lineTo(body.left(), body.top() + 10);
    bottle.cubicTo(body.left(), body.top(), 72, body.top() - 2, 72, body.top() - 10);
    bottle.lineTo(72, 24);
    bottle.lineTo(88, 24);
    bottle.lineTo(88, body.top() - 10);
    bottle.cubicTo(88, body.top() - 2, body.right(), body.top(), body.right(), body.top() + 10);
    bottle.lineTo(body.right(), body.bottom() - 4);
    bottle.quadTo(body.right(), body.bottom(), body.right() - 4, body.bottom());
    bottle.lineTo(body.left() + 4, body.bottom());
    bottle.quadTo(body.left(), body.bottom(), body.left(), body.bottom() - 4);
    p.setPen(QPen(Shade(amber, 0.5), 1.4));
    p.setBrush(Cylinder(body, amber));
    p.drawPath(bottle);
    // Cap and label.
    const QRectF cap(70, 14, 20, 12);
    p.setPen(QPen(Shade(kGold, 0.55), 1.2));
    p.setBrush(Cylinder(cap, kGold));
    p.drawRoundedRect(cap, 2, 2);
    p.setPen(QPen(Shade(kGold, 0.65), 0.8));
    // Ridges every 3 pixels, starting 3 in from the cap's left edge. Across the 20-pixel cap this
    // gives six lines, at x 73 to 88.
    for (double x = cap.left() + 3; x < cap.right(); x += 3)
        p.drawLine(QPointF(x, cap.top() + 2), QPointF(x, cap.bottom() - 2));
    const QRectF label(60, 62, 40, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 240));
    p.drawRect(label);
    p.setBrush(kSignRed);
    p.drawRect(QRectF(label.left(), label.top() + 3, label.width(), 5));
    // A lightning bolt inside the label, which spans y 62 to 90.
    QPainterPath bolt;
    bolt.moveTo(83, 66);
    bolt.lineTo(72, 79);
    bolt.lineTo(79, 79);
    bolt.lineTo(75, 89);
    bolt.lineTo(88, 75);
    bolt.lineTo(81, 75);
    bolt.closeSubpath();
    p.setPen(QPen(Shade(kGold, 0.5), 0.8));
    p.setBrush(kGold);
    p.drawPath(bolt);
    // A glint on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The glint is broken where the label covers the glass, from y 62 to 90, so it shows only
    // above and below it.
    p.drawLine(QPointF(65, 50), QPointF(65, 58));
    p.drawLine(QPointF(65, 94), QPointF(65, 98));
    Sparkle(p, {112, 34}, 7, QColor(255, 220, 90));
    Sparkle(p, {46, 52}, 5, QColor(255, 220, 90));
}

void Protein(QPainter& p) {
    Card(p, QRectF(30, 98, 104, 14));
    // Tub first, then the lid, which spans y 24 to 38 and overlaps the tub's top at 34, then the
    // label band. The scoop is painted last so it sits in front of the tub.
    const QRectF tub(44, 34, 56, 68);
    p.setPen(QPen(QColor(120, 124, 136), 1.4));
    p.setBrush(Cylinder(tub, QColor(246, 246, 250)));
    p.drawRoundedRect(tub, 5, 5);
    // Lid.
    const QRectF lid(41, 24, 62, 14);
    p.setBrush(Cylinder(lid, QColor(50, 100, 200)));
    p.setPen(QPen(Shade(QColor(50, 100, 200), 0.5), 1.2));
    p.drawRoundedRect(lid, 3, 3);
    // Label band.
    const QRectF band(44, 54, 56, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(Cylinder(band, QColor(50, 100, 200)));
    p.drawRect(band);
    // The adjusted rectangle keeps the word to the band's upper 19 pixels, y 55 to 74, leaving
    // room for the yellow bar at y 74 to 80.
    SignText(p, band.adjusted(0, 1, 0, -10), QStringLiteral("PROTEIN"), SignFont(10), QColor(255, 255, 255),
             QColor(0, 0, 0, 0));
    p.setBrush(QColor(255, 210, 80));
    p.drawRoundedRect(QRectF(56, 74, 32, 6), 3, 3);
    // A scoop of powder beside it.
    const QColor scoop(50, 100, 200), powder(255, 248, 232);
    // The handle is stroked twice, first wide in kOutline and then narrower in colour, which
    // leaves a dark border. Lighting, TrainingEquipment and FirstAidKit use the same two-pass
    // stroke.
    p.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(132, 92), QPointF(148, 100));
    p.setPen(QPen(scoop, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(132, 92), QPointF(148, 100));
    p.setPen(QPen(Shade(powder, 0.72), 1));
    p.setBrush(powder);
    // The powder mound is drawn first. The chord from 180° spanning 180° is the lower half of its
    // ellipse, the bowl, and it covers the mound's lower part so only the heap shows above the
    // rim.
    p.drawEllipse(QRectF(106, 78, 28, 14));
    p.setPen(QPen(Shade(scoop, 0.5), 1.2));
    p.setBrush(Cylinder(QRectF(106, 80, 28, 22), scoop));
    p.drawChord(QRectF(106, 74, 28, 26), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(powder);
    // Spilled powder in front of the bowl.
    p.drawEllipse(QRectF(108, 98, 12, 5));
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 40), QPointF(52, 50));
}

void Lighting(QPainter& p) {
    // Rays and glow come first, so the stand and the panel cover the inner ends of the rays.
    Card(p, QRectF(50, 100, 64, 12));
    // Rays from the lamp.
    const QPointF centre(80, 48);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30° apart, offset by 0.26 rad so that none is exactly horizontal or
        // vertical. Their ends lie on ellipses wider than they are tall, from 46×38 out to 58×46.
        const double a = i * M_PI / 6 + 0.26;
        p.setPen(QPen(QColor(255, 210, 90, 150), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(std::cos(a) * 46, std::sin(a) * 38),
                   centre + QPointF(std::cos(a) * 58, std::sin(a) * 46));
    }
    Glow(p, centre, 56, QColor(255, 236, 160, 170));
    // The stand and yoke.
    p.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 74), QPointF(80, 104));
    p.setPen(QPen(kMetal, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 74), QPointF(80, 104));
    ShadedRect(p, QRectF(62, 100, 36, 7), QColor(80, 86, 100), 3, 1);
    p.setPen(QPen(QColor(70, 76, 90), 3));
    p.setBrush(Qt::NoBrush);
    // The lower half of the ellipse is the yoke holding the panel over the stand.
    p.drawArc(QRectF(44, 36, 72, 52), 180 * 16, 180 * 16);
    // The panel of bulbs.
    const QRectF panel(42, 20, 76, 56);
    ShadedRect(p, panel, QColor(70, 76, 92), 6, 1.5);
    // A 2×3 grid of bulbs 26 pixels apart, with centres from (54,35) to (106,61). Each bulb's
    // gradient is offset up and left, so it looks lit from that side.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const QPointF b(54 + c * 26, 35 + r * 26);
            QRadialGradient g(b + QPointF(-3, -3), 12);
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(0.6, QColor(255, 246, 200));
            g.setColorAt(1, QColor(230, 200, 120));
            p.setPen(QPen(QColor(50, 54, 66), 1.5));
            p.setBrush(g);
            p.drawEllipse(b, 10, 10);
        }
}

void Plate(QPainter& p, QPointF c, double r, const QColor& colour) {
    // A weight plate seen edge-on: a rounded bar 0.64·r wide and 2·r tall, centred on c. With r 20
    // it is 12.8 by 40, and it is lit from the upper left.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    g.setColorAt(0, Shade(colour, 1.4));
    g.setColorAt(1, Shade(colour, 0.7));
    p.setPen(QPen(Shade(colour, 0.45), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(c.x() - r * 0.32, c.y() - r, r * 0.64, 2 * r), 2, 2);
}

void TrainingEquipment(QPainter& p) {
    Card(p, QRectF(16, 96, 132, 16));
    // A barbell resting on its rack.
    for (double x : {36.0, 124.0}) {
        p.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 102), QPointF(x, 44));
        p.setPen(QPen(QColor(200, 60, 50), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 102), QPointF(x, 44));
        p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 8, 103), QPointF(x + 8, 103));
    }
    p.setPen(QPen(kOutline, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 44), QPointF(150, 44));
    p.setPen(QPen(kMetal, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 44), QPointF(150, 44));
    for (double side : {-1.0, 1.0}) {
        Plate(p, {80 + side * 58, 44}, 20, QColor(50, 54, 64));
        Plate(p, {80 + side * 64, 44}, 15, QColor(60, 64, 76));
    }
    // And a pair of dumbbells in front.
    for (double x : {62.0, 98.0}) {
        p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 10, 94), QPointF(x + 10, 94));
        p.setPen(QPen(kMetal, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 10, 94), QPointF(x + 10, 94));
        Plate(p, {x - 10, 94}, 9, QColor(240, 140, 60));
        Plate(p, {x + 10, 94}, 9, QColor(240, 140, 60));
    }
}

void FirstAidKit(QPainter& p) {
    Card(p, QRectF(26, 96, 116, 16));
    // A box seen a little from above: its lid, then its front.
    const QColor white(250, 250, 248);
    QPainterPath top;
    // The lid, then the right side, then the front are painted in that order, so the front's edges
    // lie over the seams of the other two.
    top.moveTo(30, 46);
    top.lineTo(46, 32);
    top.lineTo(134, 32);
    top.lineTo(118, 46);
    top.closeSubpath();
    Shaded(p, top, Shade(white, 0.96), 1.4);
    QPainterPath side;
    side.moveTo(118, 46);
    side.lineTo(134, 32);
    side.lineTo(134, 86);
    side.lineTo(118, 100);
    side.closeSubpath();
    Shaded(p, side, Shade(white, 0.8), 1.4);
    ShadedRect(p, QRectF(30, 46, 88, 54), white, 3, 1.4);
    // Handle.
    p.setPen(QPen(kOutline, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Start angle 0 with a span of 180° gives the upper half of the ellipse, a handle rising above
    // the lid.
    p.drawArc(QRectF(64, 24, 36, 20), 0, 180 * 16);
    p.setPen(QPen(QColor(90, 96, 110), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(64, 24, 36, 20), 0, 180 * 16);
    // The red cross and the clasp line.
    p.setPen(Qt::NoPen);
    p.setBrush(kSignRed);
    // Two 16×40 bars crossing at (74,74), the centre of the box's front.
    p.drawRoundedRect(QRectF(66, 54, 16, 40), 2, 2);
    p.drawRoundedRect(QRectF(54, 66, 40, 16), 2, 2);
    p.setPen(QPen(QColor(180, 184, 192), 1.2));
    p.drawLine(QPointF(31, 52), QPointF(117, 52));
    ShadedRect(p, QRectF(70, 49, 8, 6), kMetal, 1, 0.8);
}

void Ball(QPainter& p, QPointF c, double r) {
    // The highlight sits up and to the left. The seams come from two ellipses set mostly outside
    // the ball: the left one spans c.x−1.7r to c.x−0.3r and shows its right side (−60° to +60°),
    // and the right one mirrors it from 120° to 240°.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.4);
    g.setColorAt(0, Shade(kBall, 1.35));
    g.setColorAt(1, Shade(kBall, 0.72));
    p.setPen(QPen(Shade(kBall, 0.5), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 245, 220), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 1.7, c.y() - r, r * 1.4, r * 2), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + r * 0.3, c.y() - r, r * 1.4, r * 2), 120 * 16, 120 * 16);
}

void PracticeMachine(QPainter& p) {
    Card(p, QRectF(22, 98, 96, 14));
    const QColor body(40, 120, 90);
    // A hopper full of balls on a wheeled body.
    QPainterPath hopper;
    // The hopper is filled with a translucent colour, the balls are painted inside it, and then
    // its outline is stroked again over them so the edges stay visible.
    hopper.moveTo(28, 30);
    hopper.lineTo(104, 30);
    hopper.lineTo(96, 56);
    hopper.lineTo(36, 56);
    hopper.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 116), 1.2));
    p.setBrush(QColor(210, 226, 236, 170));
    p.drawPath(hopper);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6 - r; ++c) Ball(p, QPointF(38 + c * 11 + r * 5.5, 46 - r * 9), 5.5);
    p.setPen(QPen(QColor(90, 100, 116), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hopper);
    ShadedRect(p, QRectF(30, 56, 72, 34), body, 5, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(kCourtLine);
    p.drawRoundedRect(QRectF(38, 64, 40, 6), 3, 3);
    for (double x : {44.0, 54.0, 64.0}) {
        p.setBrush(QColor(250, 200, 70));
        p.drawEllipse(QPointF(x, 80), 3, 3);
    }
    // The launcher's mouth, and a ball on its way.
    ShadedRect(p, QRectF(100, 60, 18, 14), Shade(body, 0.8), 3, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 40));
    p.drawEllipse(QPointF(116, 67), 4, 5);
    p.setPen(QPen(QColor(160, 150, 120, 160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(124, 62), QPointF(134, 54));
    p.drawLine(QPointF(124, 68), QPointF(136, 62));
    Ball(p, QPointF(142, 48), 6);
    // Two wheels under the body, each with a metal hub.
    for (double x : {42.0, 90.0}) {
        p.setPen(QPen(kOutline, 1.5));
        p.setBrush(QColor(60, 64, 72));
        p.drawEllipse(QPointF(x, 94), 7, 7);
        p.setBrush(kMetal);
        p.drawEllipse(QPointF(x, 94), 2.5, 2.5);
    }
}

void GoldBar(QPainter& p, QPointF at, double w) {
    // A bar drawn in three faces from its bottom-left corner, at. The height is 0.3w, the top
    // narrows by 0.14w on each side, and the depth goes up and to the right. For w 60 this gives a
    // height of 18, an inset of 8.4 and a depth of 13.2, which shifts the back edges 6.6 right and
    // about 7.9 up.
    const double h = w * 0.3, inset = w * 0.14, depth = w * 0.22;
    QPainterPath top;
    top.moveTo(at + QPointF(inset, -h));
    top.lineTo(at + QPointF(w - inset, -h));
    top.lineTo(at + QPointF(w - inset + depth * 0.5, -h - depth * 0.6));
    top.lineTo(at + QPointF(inset + depth * 0.5, -h - depth * 0.6));
    top.closeSubpath();
    QPainterPath front;
    front.moveTo(at);
    front.lineTo(at + QPointF(w, 0));
    front.lineTo(at + QPointF(w - inset, -h));
    front.lineTo(at + QPointF(inset, -h));
    front.closeSubpath();
    QPainterPath side;
    side.moveTo(at + QPointF(w, 0));
    side.lineTo(at + QPointF(w + depth * 0.5, -depth * 0.6));
    side.lineTo(at + QPointF(w - inset + depth * 0.5, -h - depth * 0.6));
    side.lineTo(at + QPointF(w - inset, -h));
    side.closeSubpath();
    const QColor edge = Shade(kGold, 0.5);
    // The top is lightest, the front has a vertical gradient, and the side is darkest, so light
    // falls from above.
    p.setPen(QPen(edge, 1));
    p.setBrush(Shade(kGold, 1.45));
    p.drawPath(top);
    QLinearGradient g(at + QPointF(0, -h), at);
    g.setColorAt(0, Shade(kGold, 1.15));
    g.setColorAt(1, Shade(kGold, 0.85));
    p.setBrush(g);
    p.drawPath(front);
    p.setBrush(Shade(kGold, 0.68));
    p.drawPath(side);
    p.setPen(QPen(QColor(255, 255, 235, 180), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(inset + 3, -h + 3), at + QPointF(w * 0.45, -h + 3));
}

void GoldBars(QPainter& p) {
    Card(p, QRectF(20, 96, 124, 16));
    GoldBar(p, {22, 102}, 60);
    GoldBar(p, {82, 102}, 60);
    // The third bar is drawn last, so it rests over the two lower bars, whose bases are at y 102.
    GoldBar(p, {52, 80}, 60);
    Sparkle(p, {120, 50}, 9, QColor(255, 250, 210));
    Sparkle(p, {40, 64}, 6, QColor(255, 250, 210));
    Sparkle(p, {92, 40}, 5, QColor(255, 236, 150));
}

QImage Draw(int item, double ratio) {
    // The format has no alpha. Each painter begins with Card, which fills the whole picture, so
    // nothing relies on transparency.
    QImage img = DenseImage(QSize(kItemPictureWidth, kItemPictureHeight), ratio, QImage::Format_RGB32);
    QPainter p(&img);
    Smooth(p);
    switch (item) {
    case kNutritionDrink: NutritionDrink(p); break;
    case kProtein: Protein(p); break;
    case kLighting: Lighting(p); break;
    case kTrainingEquipment: TrainingEquipment(p); break;
    case kFirstAidKit: FirstAidKit(p); break;
    case kPracticeMachine: PracticeMachine(p); break;
    // Any code not listed falls through to GoldBars. ItemPicture's range check keeps codes outside
    // 0..kItemCount−1 from reaching here.
    default: GoldBars(p); break;
    }
    return img;
}

}  // namespace

// The ratio-1 picture, through the same cache.
const QImage& ItemPicture(int item) { return ItemPicture(item, 1); }

const QImage& ItemPicture(int item, double ratio) {
    // Drawn the first time each is asked for at each ratio.
    static std::array<std::array<QImage, kItemCount>, kSheetSteps> pictures;
    static const QImage none;
    // A code outside 0..kItemCount−1 gets the shared null image and draws nothing.
    if (item < 0 || item >= kItemCount) return none;
    const int step = SheetStep(ratio);
    QImage& picture = pictures[static_cast<size_t>(step)][static_cast<size_t>(item)];
    // The ratio used is the step divided by 4, so a step of 6 draws at 1.5. A slot is drawn only
    // while its image is still null.
    if (picture.isNull()) picture = Draw(item, step / 4.0);
    return picture;
}

}  // namespace rm::ui
