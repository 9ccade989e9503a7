#include "ui/hexa_graph.h"

#include <algorithm>

#include <QPainter>

#include "ui/fonts.h"

namespace rm::ui {

namespace {

const QColor kChartBlue(0, 0, 255);
const QColor kCaptionPink(255, 128, 128);
const QColor kCaptionEdge(0, 0, 96);
const QColor kValueYellow(255, 255, 128);

}  // namespace

HexaGraph::HexaGraph(QWidget* parent) : QWidget(parent), corners_(RadarCorners({})) {
    resize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HexaGraph::MakeGraph(int16_t stamina, int16_t power, int16_t technique, int16_t agility, int16_t shot,
                          int16_t volley) {
    MakeGraph(AbilityLevels{stamina, power, technique, agility, shot, volley});
}

void HexaGraph::MakeGraph(const AbilityLevels& levels) {
    corners_ = RadarCorners(levels);
    update();
}

void HexaGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kChartBlue);
    p.setRenderHint(QPainter::Antialiasing);

    // Chart units to pixels; pens and text stay in pixels.
    const double sx = width() / double(kRadarSize), sy = height() / double(kRadarSize);
    auto px = [&](const RadarPoint& r) { return QPointF(r.x * sx, r.y * sy); };
    const QPointF centre = px({kRadarCentre, kRadarCentre});
    const auto frame = RadarFrameCorners();

    QPen spoke(Qt::white, 1, Qt::DotLine);
    p.setPen(spoke);
    for (const RadarPoint& c : frame) p.drawLine(centre, px(c));

    QPolygonF hexagon;
    for (const RadarPoint& c : frame) hexagon << px(c);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hexagon);

    // Captions sit outside the frame corners: stamina above, agility below,
    // the slanted axes beside their corners towards the top and bottom edge.
    // Pink on blue is hard to read small, so they are bold, no smaller than
    // the windows' own small print, and set off by a dark edge.
    const double fontPx = std::max(11.0, height() / 13.0);
    QFont f = DisplayFaceFont(8, true);
    f.setPixelSize(int(fontPx));
    p.setFont(f);
    const double w = width();
    const double top = px(frame[5]).y(), bottom = px(frame[2]).y();
    const double upper = px(frame[0]).y(), lower = px(frame[1]).y();
    const double lineH = fontPx * 1.3;
    struct Caption { const char* text; QRectF box; Qt::Alignment align; };
    const Caption captions[] = {
        {"スタミナ", {0, 0, w, top}, Qt::AlignCenter},
        {"パワー", {w / 2, upper - lineH * 1.5, w / 2 - 1, lineH}, Qt::AlignRight | Qt::AlignBottom},
        {"技術", {w / 2, lower + lineH * 0.5, w / 2 - 1, lineH}, Qt::AlignRight | Qt::AlignTop},
        {"敏捷", {0, bottom, w, height() - bottom}, Qt::AlignCenter},
        {"ショット", {1, lower + lineH * 0.5, w / 2, lineH}, Qt::AlignLeft | Qt::AlignTop},
        {"ボレー", {1, upper - lineH * 1.5, w / 2, lineH}, Qt::AlignLeft | Qt::AlignBottom},
    };
    for (const Caption& c : captions) {
        const QString text = QString::fromUtf8(c.text);
        p.setPen(kCaptionEdge);
        for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)})
            p.drawText(c.box.translated(d), int(c.align), text);
        p.setPen(kCaptionPink);
        p.drawText(c.box, int(c.align), text);
    }

    QPolygonF value;
    for (const RadarPoint& c : corners_) value << px(c);
    p.setPen(QPen(kValueYellow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(value);
}

}  // namespace rm::ui
