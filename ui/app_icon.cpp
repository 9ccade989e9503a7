/*
 * Paints the program icon once in a fixed 256-unit square and rasterises it at each wanted size by
 * scaling the painter, so every size comes from the same strokes. DrawAppIcon makes a transparent
 * image, turns smoothing on and scales by size/256 before calling PaintAppIcon. AppIcon gathers
 * one pixmap per entry of kAppIconSizes into a single QIcon.
 */
#include "ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/art_kit.h"

namespace rm::ui {

void PaintAppIcon(QPainter& p) {

    // The tile: court blue on its green apron, rounded like other launcher icons.
    const QRectF tile(8, 8, 240, 240);
    QLinearGradient apron(tile.topLeft(), tile.bottomLeft());
    apron.setColorAt(0, art::Shade(art::kCourtApron, 1.15));
    apron.setColorAt(1, art::Shade(art::kCourtApron, 0.85));
    p.setPen(QPen(art::Shade(art::kCourtApron, 0.6), 4));
    p.setBrush(apron);
    p.drawRoundedRect(tile, 44, 44);

    // The court sits inside the tile with 36 units of apron at each side (44 - 8, 248 - 212) and
    // 22 above and below (30 - 8, 248 - 226).
    const QRectF court(44, 30, 168, 196);
    QLinearGradient blue(court.topLeft(), court.bottomLeft());
    blue.setColorAt(0, art::Shade(art::kCourtBlue, 1.12));
    blue.setColorAt(1, art::Shade(art::kCourtBlue, 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(court);

    // Lines: the outline, the service boxes and the net.
    p.setPen(QPen(art::kCourtLine, 6, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    p.drawRect(court);
    // The net lies at y 128 (30 + 196 / 2); the service lines are 52 units either side, at 76 and
    // 180, and the centre line joins them.
    const double net = court.center().y();
    p.drawLine(QPointF(court.left(), net - 52), QPointF(court.right(), net - 52));
    p.drawLine(QPointF(court.left(), net + 52), QPointF(court.right(), net + 52));
    p.drawLine(QPointF(court.center().x(), net - 52), QPointF(court.center().x(), net + 52));
    p.setPen(QPen(art::Shade(art::kOutline, 1.3), 8, Qt::SolidLine, Qt::RoundCap));
    // The net reaches 14 units past each side of the court, over the apron.
    p.drawLine(QPointF(court.left() - 14, net), QPointF(court.right() + 14, net));

    // The ball, large and to the lower right, with its shadow on the court.
    p.setPen(Qt::NoPen);
    p.setBrush(art::Alpha(Qt::black, 70));
    // The shadow is drawn before the ball so the ball covers its upper part.
    p.drawEllipse(QRectF(136, 168, 84, 30));
    const QRectF ball(124, 96, 92, 92);
    // The highlight sits up and left of the ball's centre (170, 142), at (154, 124).
    QRadialGradient shine(ball.center() + QPointF(-16, -18), 60);
    shine.setColorAt(0, art::Shade(art::kBall, 1.25));
    shine.setColorAt(1, art::Shade(art::kBall, 0.82));
    p.setBrush(shine);
    p.setPen(QPen(art::Shade(art::kBall, 0.55), 4));
    p.drawEllipse(ball);
    // The seam: two arcs that curl in from opposite sides.
    p.setPen(QPen(QColor(252, 252, 244), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arcs take sixteenths of a degree. The first circle lies mostly left of the ball and draws
    // its right side (-50° to 50°). The second lies to the right and draws its left side (130° to
    // 230°), so both curves fall inside the ball.
    p.drawArc(QRectF(ball.left() - 46, ball.top() + 6, 80, 80), -50 * 16, 100 * 16);
    p.drawArc(QRectF(ball.right() - 34, ball.top() + 6, 80, 80), 130 * 16, 100 * 16);
}

QImage DrawAppIcon(int size) {
    QImage img = art::Transparent(size, size);
    QPainter p(&img);
    art::Smooth(p);
    // At size 16 the scale is 0.0625, so the 6-unit court lines come out under half a pixel wide.
    p.scale(size / 256.0, size / 256.0);
    PaintAppIcon(p);
    return img;
}

QIcon AppIcon() {
    QIcon icon;
    // QIcon picks the pixmap nearest the size it is asked for.
    for (int size : kAppIconSizes) icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}

}  // namespace rm::ui
