#include "grounds/windows/grounds_artwork.h"

#include <array>
#include <cmath>
#include <functional>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "core/record_codes.h"
#include "grounds/ground_queries.h"
#include "grounds/grounds_map.h"
#include "grounds/windows/tile_painting.h"
#include "ui/art_kit.h"
#include "ui/language.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

namespace {

using namespace art;
using tiles::Layer;
using TileDrawing = std::function<void(QPainter&, Layer)>;

QRect ToQRect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// How the hour and the weather colour a scene: the daylight picture is
// washed towards grey by `desaturate`, multiplied by the tint and lifted by
// the glow.
struct Look {
    double r = 1, g = 1, b = 1, desaturate = 0;
    int glowR = 0, glowG = 0, glowB = 0;
};
constexpr Look kDay{};
constexpr Look kMorning{1.0, 0.95, 0.84, 0.0, 14, 8, 0};   // and late afternoon
constexpr Look kDusk{0.95, 0.72, 0.62, 0.05, 34, 12, 22};  // and dawn
constexpr Look kDark{0.34, 0.38, 0.6, 0.3, 0, 0, 10};
constexpr Look kNight{0.2, 0.22, 0.38, 0.35, 0, 0, 8};
constexpr Look kEvening{0.28, 0.3, 0.48, 0.3, 0, 0, 8};  // the tenants after seven
constexpr Look kRain{0.68, 0.72, 0.8, 0.5, 0, 2, 8};

QImage Graded(const QImage& day, const Look& look) {
    QImage out = day.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
            auto mix = [&](double c, double tint, int glow) {
                const double washed = c + (grey - c) * look.desaturate;
                return qBound(0, static_cast<int>(washed * tint + glow + 0.5), 255);
            };
            line[x] = qRgb(mix(r, look.r, look.glowR), mix(g, look.g, look.glowG), mix(b, look.b, look.glowB));
        }
    }
    return out;
}

// Floodlights on: the court keeps a white light of its own, brightest under
// the lamps, while the lawn round it stays in the dark.
void LightTheCourt(QImage& graded, const QImage& day) {
    const QImage src = day.convertToFormat(QImage::Format_RGB32);
    // The light falls in the tile's own pixels, whatever its density.
    const double ratio = graded.devicePixelRatio();
    const QRectF a = tiles::kCourtArea;
    const auto heads = tiles::FloodlightHeads();
    for (int yd = 0; yd < graded.height(); ++yd) {
        auto* out = reinterpret_cast<QRgb*>(graded.scanLine(yd));
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(yd));
        for (int xd = 0; xd < graded.width(); ++xd) {
            const double x = xd / ratio, y = yd / ratio;
            const double dx = qMax(0.0, qMax(a.left() - x, x - a.right()));
            const double dy = qMax(0.0, qMax(a.top() - 6 - y, y - a.bottom()));
            const double d = std::sqrt(dx * dx + dy * dy);
            double near = 0;
            for (const QPointF& h : heads) {
                const double hx = (x - h.x()) / 70, hy = (y - h.y() - 14) / 50;
                near = qMax(near, std::exp(-(hx * hx + hy * hy)));
            }
            const double m = (0.62 + 0.34 * near) * std::exp(-(d / 7) * (d / 7));
            auto lit = [&](int c, double tint, int dark) {
                return qBound(0, static_cast<int>(c * tint * m + dark * (1 - m) + 0.5), 255);
            };
            out[xd] = qRgb(lit(qRed(in[xd]), 0.98, qRed(out[xd])), lit(qGreen(in[xd]), 1.0, qGreen(out[xd])),
                           lit(qBlue(in[xd]), 1.04, qBlue(out[xd])));
        }
    }
}

void Rain(QImage& img) {
    QPainter p(&img);
    Smooth(p);
    // Puddles catch the grey sky.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 225, 60));
    p.drawEllipse(QPointF(46, 70), 12, 4);
    p.drawEllipse(QPointF(112, 50), 9, 3);
    p.drawEllipse(QPointF(120, 90), 7, 2.5);
    p.setPen(QPen(QColor(220, 230, 240, 90), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(44, 70), 4, 1.5);
    p.drawEllipse(QPointF(114, 50), 3, 1);
    // Streaks of rain, slanting with the wind.
    unsigned s = 17;
    p.setPen(QPen(QColor(225, 232, 245, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 70; ++i) {
        s = s * 1103515245u + 12345u;
        const double x = (s >> 8) % 176 - 8, y = (s >> 18) % 130 - 6;
        p.drawLine(QPointF(x, y), QPointF(x - 2.2, y + 7));
    }
}

enum Extra { kNone = 0, kLamps = 1, kFloodlit = 2, kRaining = 4 };

QImage Tile(const TileDrawing& draw, const Look& look, int extras, unsigned seed, double ratio) {
    QImage day = DenseImage(QSize(kTileWidth, kTileHeight), ratio, QImage::Format_ARGB32_Premultiplied);
    day.fill(Qt::transparent);
    {
        QPainter p(&day);
        Smooth(p);
        draw(p, Layer::Daylight);
    }
    Speckle(day, day.rect(), 2, seed);
    QImage out = Graded(day, look);
    out.setDevicePixelRatio(ratio);
    if (extras & kFloodlit) LightTheCourt(out, day);
    if (extras & kRaining) Rain(out);
    if (extras & kLamps) {
        QPainter p(&out);
        Smooth(p);
        draw(p, Layer::Lamps);
    }
    return out;
}

TileDrawing Court(bool floodlights) {
    return [floodlights](QPainter& p, Layer l) { tiles::OutdoorCourt(p, l, floodlights); };
}

TileDrawing BuildingDrawing(int kind) {
    switch (kind) {
    case kIndoorCourt: return tiles::IndoorCourt;
    case kOffice: return tiles::Office;
    case kTrainingRoom: return tiles::TrainingRoom;
    case kLandForSale: return tiles::LandForSale;
    default: return tiles::BuildingSite;
    }
}

// In device pixels: the sheet's painter is a DevicePixelPainter.
void Put(QPainter& p, const PixelRect& where, const QImage& tile) {
    p.drawImage(QRect(DevicePoint(QPoint(where.x, where.y), tile.devicePixelRatio()), tile.size()), tile);
}

// The road runs north to south; its dashes repeat every 24 pixels so that
// the full piece and its upper half both join up.
QImage RoadPiece(double ratio) {
    QImage img = DenseImage(QSize(kRoadPiece.w, kRoadPiece.h), ratio, QImage::Format_RGB32);
    {
        QPainter p(&img);
        Smooth(p);
        QLinearGradient g(0, 0, kRoadPiece.w, 0);
        // Darker than the daylight tiles, so that it sits with the night ones too.
        g.setColorAt(0, Shade(kAsphalt, 0.72));
        g.setColorAt(0.5, Shade(kAsphalt, 0.84));
        g.setColorAt(1, Shade(kAsphalt, 0.72));
        p.fillRect(QRect(0, 0, kRoadPiece.w, kRoadPiece.h), g);
    }
    Speckle(img, img.rect(), 5, 99);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 4, kRoadPiece.h), QColor(160, 160, 156));
    p.fillRect(QRect(kRoadPiece.w - 4, 0, 4, kRoadPiece.h), QColor(160, 160, 156));
    p.fillRect(QRect(4, 0, 1, kRoadPiece.h), QColor(116, 116, 114));
    p.fillRect(QRect(kRoadPiece.w - 5, 0, 1, kRoadPiece.h), QColor(116, 116, 114));
    p.fillRect(QRect(7, 0, 1, kRoadPiece.h), QColor(214, 214, 208));
    p.fillRect(QRect(kRoadPiece.w - 8, 0, 1, kRoadPiece.h), QColor(214, 214, 208));
    for (int y = 6; y < kRoadPiece.h; y += 24) p.fillRect(QRect(21, y, 2, 12), QColor(244, 214, 96));
    return img;
}

// The stamp over a plot marked for repair: Japanese reads the English word
// CHECK as "to be inspected"; other languages say what it is for.
constexpr TextKey kRepairStamp = RM_TEXT_NOTE("grounds", "CHECK", "stamp over a plot marked for repair");

// The stamp's word in a frame, red with a dark rim so it reads over any plot.
QSize PlotMarkSize(double ratio) { return MaskedSize(ToQRect(kPlotMark), ToQRect(kPlotMarkMask), ratio); }

Sprite CheckMark(double ratio) {
    QImage drawn(PlotMarkSize(ratio), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    Smooth(p);
    const QColor red(232, 44, 40);
    const QRectF frame(5, 5, kPlotMark.w - 10, kPlotMark.h - 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 0, 0), 7));
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(QPen(red, 4));
    p.drawRoundedRect(frame, 6, 6);
    // A longer word takes a smaller type, inside the frame's rim.
    QFont f = SignFont(25);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QPainterPath word;
    const QString text = Shown(kRepairStamp);
    for (int px = 25;; --px) {
        f.setPixelSize(px);
        word = QPainterPath();
        word.addText(0, 0, f, text);
        if (word.boundingRect().width() <= frame.width() - 16 || px <= 12) break;
    }
    const QRectF b = word.boundingRect();
    word.translate(kPlotMark.w / 2.0 - b.center().x(), kPlotMark.h / 2.0 - b.center().y());
    p.setPen(QPen(QColor(20, 0, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(word);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(word);
    p.end();
    return CutSprite(drawn);
}

QImage BuildCourtSheet(double ratio) {
    QImage sheet = DenseImage(QSize(kSheetWidth, kSheetHeight), ratio, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    DevicePixelPainter dp(sheet);
    QPainter& p = *dp;
    // The outdoor courts, with and without their floodlights.
    const Look courtLooks[] = {kDay, kMorning, kDusk, kDark, kNight, kRain};
    for (int i = 0; i < 6; ++i) {
        const int extras = i == 5 ? kRaining : kNone;
        Put(p, SceneRect(1 + i), Tile(Court(false), courtLooks[i], extras, 1 + i, ratio));
        Put(p, SceneRect(11 + i), Tile(Court(true), courtLooks[i], extras, 11 + i, ratio));
    }
    Put(p, SceneRect(17), Tile(Court(true), kDusk, kLamps | kFloodlit, 17, ratio));
    Put(p, SceneRect(18), Tile(Court(true), kDark, kLamps | kFloodlit, 18, ratio));
    // Buildings by day (21..25) and at night (31..35).
    for (int kind : {kIndoorCourt, kOffice, kTrainingRoom, kLandForSale, kBuildingSite}) {
        const int scene = kind == kBuildingSite ? 25 : kind + 16;
        Put(p, SceneRect(scene), Tile(BuildingDrawing(kind), kDay, kNone, scene, ratio));
        Put(p, SceneRect(scene + 10), Tile(BuildingDrawing(kind), kNight, kLamps, scene, ratio));
    }
    for (int t = kNoTenant; t <= kGoddess; ++t) {
        const TileDrawing tenant = [t](QPainter& q, Layer l) { tiles::Tenant(q, t, l); };
        Put(p, TenantRect(t, true), Tile(tenant, kDay, kNone, 40 + t, ratio));
        Put(p, TenantRect(t, false), Tile(tenant, kEvening, kLamps, 40 + t, ratio));
    }
    Put(p, kRoadPiece, RoadPiece(ratio));
    p.end();
    PlaceSprite(sheet, CheckMark(ratio), DevicePoint({kPlotMark.x, kPlotMark.y}, ratio),
                DevicePoint({kPlotMarkMask.x, kPlotMarkMask.y}, ratio));
    return sheet;
}

// In device pixels: a copy of the same size stays the same size there too,
// never stretched by a pixel of rounding.
void Apply(QPainter& p, const TileCopy& c, double ratio) {
    const QImage& sheet = CourtSheet(ratio);
    QRect from = DeviceRect(ToQRect(c.from), ratio);
    const QRect to = DeviceRect(QRect(c.x, c.y, c.w, c.h), ratio);
    if (c.w == c.from.w && c.h == c.from.h) from.setSize(to.size());
    // The mark and its mask keep the one size they were cut at.
    const QRect masked(from.topLeft(), from.size().boundedTo(PlotMarkSize(ratio)));
    switch (c.mode) {
    case CopyMode::Plain: CopyPlain(p, to, sheet, from); break;
    case CopyMode::AndMask: AndCopy(p, to.topLeft(), sheet, masked); break;
    case CopyMode::OrImage: OrCopy(p, to.topLeft(), sheet, masked); break;
    }
}

template <size_t N>
void ApplyAll(QImage& surface, const std::array<TileCopy, N>& copies) {
    const double ratio = SheetRatio(surface.devicePixelRatio());
    DevicePixelPainter p(surface);
    for (const TileCopy& c : copies) Apply(*p, c, ratio);
}

// The picture a kind shows at noon on a dry day.
QImage DaytimePicture(const PixelRect& r, double ratio) {
    QImage picture = CourtSheet(ratio).copy(DeviceRect(ToQRect(r), ratio));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace

const QImage& CourtSheet() { return CourtSheet(1); }

const QImage& CourtSheet(double ratio) {
    // The signs speak the screen's language: a sheet for each and each ratio,
    // painted when first asked for, so that a change of language shows on
    // the next draw.
    static std::array<std::array<QImage, kSheetSteps>, 2> sheets;
    const int step = SheetStep(ratio);
    QImage& sheet = sheets.at(static_cast<size_t>(ScreenLanguage())).at(static_cast<size_t>(step));
    if (sheet.isNull()) sheet = BuildCourtSheet(step / 4.0);
    return sheet;
}

QImage BuildingPicture(int kind, double ratio) {
    static const SaveData noon = [] {
        SaveData s;
        s.Wilds.TimesDate = 12;
        s.Wilds.WeatherData = kFine;
        return s;
    }();
    return DaytimePicture(SceneRect(CourtSceneIndex(noon, kind)), ratio);
}

QImage TenantPicture(int kind, double ratio) { return DaytimePicture(TenantRect(kind, true), ratio); }

void DrawGroundsMap(QImage& surface, const SaveData& s, int H, int V) { ApplyAll(surface, GroundsMapCopies(s, H, V)); }

void DrawTenants(QImage& surface, const SaveData& s, int H, int V) { ApplyAll(surface, TenantCopies(s, H, V)); }

void DrawOverviewMap(QImage& surface, const SaveData& s) { ApplyAll(surface, OverviewMapCopies(s)); }

void DrawPlotMark(QImage& surface, int plot) { ApplyAll(surface, PlotMarkCopies(plot)); }

}  // namespace rm::ui
