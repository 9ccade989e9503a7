#include "ui/radar_chart_widget.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QPainter>

#include "ui/fonts.h"
#include "ui/grade_widgets.h"
#include "ui/language.h"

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
    levels_ = levels;
    update();
    SpokenChanged(this);
}

// The chart's own name unless its window gave it one (whose player it shows).
QString HexaGraph::SpokenName() const { return accessibleName().isEmpty() ? tr("能力チャート") : accessibleName(); }

QString HexaGraph::SpokenDescription() const {
    if (!levels_) return {};
    const AbilityLevels& l = *levels_;
    auto level = [](int16_t v) { return QStringLiteral("%1 (%2)").arg(v).arg(QString::fromStdString(SkillGrade(v))); };
    return tr("スタミナ %1、パワー %2、技術 %3、敏捷 %4、ショット %5、ボレー %6")
        .arg(level(l[0]), level(l[1]), level(l[2]), level(l[3]), level(l[4]), level(l[5]));
}

void HexaGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kChartBlue);
    p.setRenderHint(QPainter::Antialiasing);

    // Captions are bold and set off by a dark edge, since pink on blue is
    // hard to read small. They keep their share of the chart, as the frame
    // does, down to the smallest that still reads.
    const double fontPx = std::max(10.0, height() / 13.0);
    const double lineH = fontPx * 1.3;

    // Chart units to pixels; pens and text stay in pixels. A chart smaller
    // than the one its captions belong to draws a smaller frame, so that each
    // caption keeps the distance from its corner that it has there: the side
    // corners move in by what the chart lacks in width, and the top and the
    // bottom keep a whole caption band.
    const double share = double(kRadarRadius) / kRadarSize;
    const double captionsFor = fontPx * 13;
    const double radius = std::min({share * std::min(width(), height()),
                                    share * captionsFor - (captionsFor - width()) / std::sqrt(3.0),
                                    height() / 2.0 - (0.5 - share) * captionsFor});
    const double scale = radius / kRadarRadius;
    const QPointF centre(width() / 2.0, height() / 2.0);
    auto px = [&](const RadarPoint& r) {
        return centre + QPointF((r.x - kRadarCentre) * scale, (r.y - kRadarCentre) * scale);
    };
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
    QFont f = DisplayFaceFont(8, true);
    f.setPixelSize(int(fontPx));
    p.setFont(f);
    const double w = width();
    const double top = px(frame[5]).y(), bottom = px(frame[2]).y();
    const double upper = px(frame[0]).y(), lower = px(frame[1]).y();
    // The abilities in their order round the hexagon, stamina first.
    struct Caption { QRectF box; Qt::Alignment align; };
    const Caption captions[] = {
        {{0, 0, w, top}, Qt::AlignCenter},
        {{w / 2, upper - lineH * 1.5, w / 2 - 1, lineH}, Qt::AlignRight | Qt::AlignBottom},
        {{w / 2, lower + lineH * 0.5, w / 2 - 1, lineH}, Qt::AlignRight | Qt::AlignTop},
        {{0, bottom, w, height() - bottom}, Qt::AlignCenter},
        {{1, lower + lineH * 0.5, w / 2, lineH}, Qt::AlignLeft | Qt::AlignTop},
        {{1, upper - lineH * 1.5, w / 2, lineH}, Qt::AlignLeft | Qt::AlignBottom},
    };
    for (size_t k = 0; k < std::size(captions); ++k) {
        const Caption& c = captions[k];
        const QString text = Shown(kAbilityCaptions[k]);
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
