#include "ui/radar_chart_widget.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QFontMetricsF>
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

// Chart units to pixels, the frame's size and the captions round it, as
// they are painted and as the fit of their words is measured.
struct HexaGraph::Layout {
    double scale = 1;
    QPointF centre;
    std::vector<PaintedText> captions;
};

HexaGraph::Layout HexaGraph::MakeLayout() const {
    // Captions are bold and set off by a dark edge, since pink on blue is
    // hard to read small. They keep their share of the chart, as the frame
    // does, down to the smallest that still reads: Latin letters need more
    // pixels than kana to read at all.
    const bool latin = ScreenLanguage() != Language::kJapanese;
    // On a small chart the words may still meet at some densities (a
    // quarter-step factor measures letters a little wider): a pixel smaller
    // until none touches another.
    for (double fontPx = std::max(latin ? 12.0 : 10.0, height() / 13.0);; fontPx -= 1) {
        Layout l = MakeLayout(fontPx);
        bool apart = true;
        std::vector<QRectF> inks;
        for (const PaintedText& t : l.captions) {
            const QRectF ink = QFontMetricsF(t.font).boundingRect(t.box, t.flags, t.text);
            for (const QRectF& other : inks) apart = apart && !other.intersects(ink);
            inks.push_back(ink);
        }
        if (apart || !latin || fontPx <= 9) return l;
    }
}

HexaGraph::Layout HexaGraph::MakeLayout(double fontPx) const {
    const bool latin = ScreenLanguage() != Language::kJapanese;
    const double lineH = fontPx * 1.3;
    QFont f = DisplayFaceFont(8, true);
    f.setPixelSize(int(fontPx));
    const QFontMetricsF fm(f);

    // Chart units to pixels; pens and text stay in pixels. A chart smaller
    // than the one its captions belong to draws a smaller frame, so that each
    // caption keeps the distance from its corner that it has there: the side
    // corners move in by what the chart lacks in width, and the top and the
    // bottom keep a whole caption band, tall enough for the letters that
    // reach below the line.
    const double share = double(kRadarRadius) / kRadarSize;
    const double captionsFor = fontPx * 13;
    double band = (0.5 - share) * captionsFor;
    if (latin) band = std::max(band, std::max(fm.height() + 1, lineH));
    const double radius = std::min({share * std::min(width(), height()),
                                    share * captionsFor - (captionsFor - width()) / std::sqrt(3.0),
                                    height() / 2.0 - band});
    Layout l;
    l.scale = radius / kRadarRadius;
    l.centre = QPointF(width() / 2.0, height() / 2.0);
    const auto frame = RadarFrameCorners();
    auto y = [&](int corner) { return l.centre.y() + (frame[size_t(corner)].y - kRadarCentre) * l.scale; };

    // Captions sit outside the frame corners: stamina above, agility below,
    // the slanted axes beside their corners towards the top and bottom edge.
    const double w = width();
    const double top = y(5), bottom = y(2);
    const double upper = y(0), lower = y(1);
    const QRectF boxes[] = {
        {0, 0, w, top},
        {w / 2, upper - lineH * 1.5, w / 2 - 1, lineH},
        {w / 2, lower + lineH * 0.5, w / 2 - 1, lineH},
        {0, bottom, w, height() - bottom},
        {1, lower + lineH * 0.5, w / 2, lineH},
        {1, upper - lineH * 1.5, w / 2, lineH},
    };
    const int aligns[] = {Qt::AlignCenter,
                          Qt::AlignRight | Qt::AlignBottom,
                          Qt::AlignRight | Qt::AlignTop,
                          Qt::AlignCenter,
                          Qt::AlignLeft | Qt::AlignTop,
                          Qt::AlignLeft | Qt::AlignBottom};
    // The abilities in their order round the hexagon, stamina first; where
    // a word is wider than its place, all six in their short forms.
    bool whole = true;
    for (size_t k = 0; k < kAbilityCaptions.size(); ++k)
        whole = whole && fm.horizontalAdvance(Shown(kAbilityCaptions[k])) <= boxes[k].width();
    for (size_t k = 0; k < kAbilityCaptions.size(); ++k)
        l.captions.push_back(
            {Shown(whole ? kAbilityCaptions[k] : kShortAbilityCaptions[k]), f, boxes[k], aligns[k], false});
    return l;
}

std::vector<PaintedText> HexaGraph::PaintedTexts() const { return MakeLayout().captions; }

void HexaGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kChartBlue);
    p.setRenderHint(QPainter::Antialiasing);

    const Layout l = MakeLayout();
    auto px = [&](const RadarPoint& r) {
        return l.centre + QPointF((r.x - kRadarCentre) * l.scale, (r.y - kRadarCentre) * l.scale);
    };
    const auto frame = RadarFrameCorners();

    QPen spoke(Qt::white, 1, Qt::DotLine);
    p.setPen(spoke);
    for (const RadarPoint& c : frame) p.drawLine(l.centre, px(c));

    QPolygonF hexagon;
    for (const RadarPoint& c : frame) hexagon << px(c);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hexagon);

    for (const PaintedText& c : l.captions) {
        p.setFont(c.font);
        p.setPen(kCaptionEdge);
        for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)})
            p.drawText(c.box.translated(d), c.flags, c.text);
        p.setPen(kCaptionPink);
        p.drawText(c.box, c.flags, c.text);
    }

    QPolygonF value;
    for (const RadarPoint& c : corners_) value << px(c);
    p.setPen(QPen(kValueYellow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(value);
}

}  // namespace rm::ui
