// The artwork sheets: their sizes, masks that keep to the AND-then-OR rule,
// figures, ball and marks landing where the drawings put them, and tiles that
// differ by kind and by hour.
#include <QPainter>
#include <QSet>
#include <QtTest>

#include "core/record_codes.h"
#include "grounds/windows/grounds_artwork.h"
#include "matches/windows/match_artwork.h"
#include "office/windows/item_artwork.h"
#include "ui/app_icon.h"
#include "ui/art_kit.h"
#include "ui/date_window.h"
#include "ui/sprite_copy.h"
#include "ui/toolbar.h"

using namespace rm;
using namespace rm::ui;

namespace {

// A background with a different colour at every pixel, so that a copy that
// ignores its mask, or lands one pixel off, cannot go unseen.
QImage Background(QSize size, QImage::Format format) {
    QImage img(size, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return img;
}

// Every pixel of `after` is the background's, except inside the box at `at`
// where the mask is black: there it is the sheet's picture.
bool ShowsSpriteAt(const QImage& before, const QImage& after, const QImage& sheet, QPoint at, QRect picture, QRect mask,
                   QString* why) {
    const QRect box(at, picture.size());
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            QRgb want = before.pixel(x, y);
            if (box.contains(x, y)) {
                const QPoint d = QPoint(x, y) - at;
                if (sheet.pixel(mask.topLeft() + d) != qRgb(255, 255, 255)) want = sheet.pixel(picture.topLeft() + d);
            }
            if ((after.pixel(x, y) | 0xff000000u) != (want | 0xff000000u)) {
                *why = QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
                return false;
            }
        }
    return true;
}

double MeanLuminance(const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
    return sum / (img.width() * img.height());
}

int ColourCount(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y));
    return static_cast<int>(seen.size());
}

// How sharp a picture's edges are: the mean step in grey between a pixel and
// its right and lower neighbours. An enlargement spreads each edge over more
// pixels, so its steps are smaller.
double EdgeSteps(const QImage& img) {
    double sum = 0;
    for (int y = 0; y + 1 < img.height(); ++y)
        for (int x = 0; x + 1 < img.width(); ++x) {
            const int g = qGray(img.pixel(x, y));
            sum += std::abs(g - qGray(img.pixel(x + 1, y))) + std::abs(g - qGray(img.pixel(x, y + 1)));
        }
    return sum / ((img.width() - 1) * (img.height() - 1));
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void sheetsAndPicturesHaveTheirSizes() {
        QCOMPARE(MatchSheet().size(), QSize(440, 900));
        QCOMPARE(CourtSheet().size(), QSize(960, 990));
        for (int kind : {kOutdoorCourt, kLitOutdoorCourt, kIndoorCourt, kTrainingRoom})
            QCOMPARE(BuildingPicture(kind).size(), QSize(160, 120));
        for (int t = kHospital; t <= kGoddess; ++t) QCOMPARE(TenantPicture(t).size(), QSize(160, 120));
        for (int i = 0; i < kItemCount; ++i) {
            QCOMPARE(ItemPicture(i).size(), QSize(160, 120));
            QVERIFY2(ColourCount(ItemPicture(i)) > 200, qPrintable(QString::number(i)));
        }
        QVERIFY(ItemPicture(kItemCount).isNull());
        QVERIFY(ItemPicture(-1).isNull());
    }

    // Where a mask is white its picture must be black, or the OR would tint
    // whatever lies under the sprite; a mask is only black or white.
    void masksKeepToTheRule_data() {
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPoint>("mask");
        QTest::addColumn<bool>("match");
        QTest::newRow("left, ready") << QRect(360, 0, 40, 60) << QPoint(400, 0) << true;
        QTest::newRow("left, swing") << QRect(360, 60, 40, 60) << QPoint(400, 60) << true;
        QTest::newRow("right, ready") << QRect(360, 300, 40, 60) << QPoint(400, 300) << true;
        QTest::newRow("right, swing") << QRect(360, 360, 40, 60) << QPoint(400, 360) << true;
        QTest::newRow("ball") << QRect(0, 270, 5, 5) << QPoint(5, 270) << true;
        QTest::newRow("repair mark") << QRect(320, 600, 120, 90) << QPoint(320, 690) << false;
    }
    void masksKeepToTheRule() {
        QFETCH(QRect, picture);
        QFETCH(QPoint, mask);
        QFETCH(bool, match);
        const QImage& sheet = match ? MatchSheet() : CourtSheet();
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb m = sheet.pixel(mask + QPoint(x, y)) & 0xffffff;
                QVERIFY(m == 0 || m == 0xffffff);
                if (m == 0xffffff)
                    QCOMPARE(sheet.pixel(picture.topLeft() + QPoint(x, y)) & 0xffffff, 0u);
                else
                    ++covered;
            }
        const int area = picture.width() * picture.height();
        // Something is drawn, and it is a figure rather than a box.
        QVERIFY2(covered > area / 8 && covered < area * 9 / 10, qPrintable(QString::number(covered)));
    }

    void figuresAndBallLandWhereTheMatchPutsThem_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
    }
    void figuresAndBallLandWhereTheMatchPutsThem() {
        QFETCH(int, format);
        const QImage& sheet = MatchSheet();
        const QImage before = Background({600, 480}, QImage::Format(format));
        struct Figure {
            int row;
            bool nearNet, leftSide, secondPose;
            QPoint at;
            int sourceY;
        };
        const Figure figures[] = {
            {0, true, true, false, {225, 260}, 0},
            {1, false, false, true, {420, 320}, 360},
            {-1, false, true, true, {140, 200}, 60},
            {0, true, false, false, {335, 260}, 300},
        };
        QString why;
        for (const Figure& f : figures) {
            QImage surface = before;
            DrawPlayerSprite(surface, f.row, f.nearNet, f.leftSide, f.secondPose);
            QVERIFY2(
                ShowsSpriteAt(before, surface, sheet, f.at, {360, f.sourceY, 40, 60}, {400, f.sourceY, 40, 60}, &why),
                qPrintable(why));
        }
        const std::pair<QPoint, QPoint> balls[] = {{{-140, 0}, {157, 307}}, {{140, 60}, {437, 367}}};
        for (const auto& [offset, at] : balls) {
            QImage surface = before;
            DrawBall(surface, offset.x(), offset.y());
            QVERIFY2(ShowsSpriteAt(before, surface, sheet, at, {0, 270, 5, 5}, {5, 270, 5, 5}, &why), qPrintable(why));
        }
    }

    // The court covers its 360 × 270 and nothing else.
    void courtCoversItsPlace() {
        const QImage before = Background({600, 480}, QImage::Format_RGB32);
        QImage surface = before;
        DrawMatchCourt(surface);
        QCOMPARE(surface.copy(120, 175, 360, 270), MatchSheet().copy(0, 0, 360, 270));
        QCOMPARE(surface.copy(0, 0, 600, 175), before.copy(0, 0, 600, 175));
        QCOMPARE(surface.copy(0, 445, 600, 35), before.copy(0, 445, 600, 35));
        QCOMPARE(surface.copy(480, 175, 120, 270), before.copy(480, 175, 120, 270));
        // The net stands on the net line: darker there than on the court
        // either side of it.
        auto column = [&](int x) {
            double sum = 0;
            for (int y = 250; y < 390; ++y) sum += qGray(surface.pixel(x, y));
            return sum / 140;
        };
        QVERIFY2(column(298) < column(288) - 20 && column(298) < column(312) - 20,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(column(288)).arg(column(298)).arg(column(312))));
    }

    void mapCopiesTilesRoadAndTenantsAtTheirPlaces() {
        SaveData s;
        for (auto& plot : s.CoatData) plot = {kLandForSale, kNewCondition};
        s.CoatData[4] = {kLitOutdoorCourt, kNewCondition};
        s.CoatData[8] = {kIndoorCourt, kNewCondition};
        s.Wilds.Tenant = {kNoTenant, kShop, kGoddess};
        s.Wilds.TimesDate = 20;
        s.Wilds.WeatherData = kFine;
        const QImage& sheet = CourtSheet();
        const int H = 30, V = 50;
        QImage map(684, 360, QImage::Format_RGB32);
        map.fill(Qt::magenta);
        DrawGroundsMap(map, s, H, V);
        DrawTenants(map, s, H, V);
        // Plot 4 at (160, 120): the lit court with its lights on in the
        // evening, scene 18 at (160, 840) of the sheet.
        QCOMPARE(map.copy(160 - H, 120 - V, 160, 120), sheet.copy(160, 840, 160, 120));
        // Plot 8: the indoor court still shows its day picture, scene 21.
        QCOMPARE(map.copy(320 - H, 240 - V, 160, 120), sheet.copy(320, 0, 160, 120));
        // Tenant place 1, the shop, from the night column.
        QCOMPARE(map.copy(524 - H, 120 - V, 160, 120), sheet.copy(800, 240, 160, 120));
        // The road: two full pieces and the upper half of a third.
        QCOMPARE(map.copy(480 - H, 144 - V, 44, 144), sheet.copy(320, 780, 44, 144));
        QCOMPARE(map.copy(480 - H, 288 - V, 44, 72), sheet.copy(320, 780, 44, 72));
        // Nothing left undrawn within the scrolled map.
        for (int y = 0; y < 360 - V; ++y)
            for (int x = 0; x < 684 - H; ++x) QVERIFY(map.pixel(x, y) != QColor(Qt::magenta).rgb());
    }

    void overviewReducesThePlotsAndMarksWithTheMask() {
        SaveData s;
        for (auto& plot : s.CoatData) plot = {kOutdoorCourt, kNewCondition};
        s.CoatData[5] = {kOffice, kNewCondition};
        s.Wilds.TimesDate = 12;
        QImage overview(360, 300, QImage::Format_RGB32);
        const QColor ground(255, 192, 128);
        overview.fill(ground);
        DrawOverviewMap(overview, s);
        // The office (scene 22 at (320, 120)) reduced into plot 5's place.
        const QImage office =
            CourtSheet().copy(320, 120, 160, 120).scaled(120, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage drawn = overview.copy(240, 100, 120, 90);
        QCOMPARE(qGray(drawn.pixel(60, 45)) / 8, qGray(office.pixel(60, 45)) / 8);
        // The strips under the pictures are left for the condition bars.
        for (int r = 0; r < 3; ++r) QCOMPARE(overview.pixel(60, 100 * r + 95), ground.rgb());

        const QImage before = overview;
        DrawPlotMark(overview, 5);
        QString why;
        QVERIFY2(
            ShowsSpriteAt(before, overview, CourtSheet(), {240, 100}, {320, 600, 120, 90}, {320, 690, 120, 90}, &why),
            qPrintable(why));
        QVERIFY(overview != before);
    }

    // Every picture a plot or a tenant can show is drawn, no two are alike,
    // and the night and the dark are darker than the day.
    void tilesDifferByKindAndHour() {
        const QImage& sheet = CourtSheet();
        auto scene = [&](int s) { return sheet.copy(160 * (s / 10), 120 * (s % 10 - 1), 160, 120); };
        auto tenant = [&](int t, bool day) { return sheet.copy(day ? 640 : 800, 120 * t, 160, 120); };
        QList<QImage> all;
        for (int s : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35})
            all << scene(s);
        for (int t = kNoTenant; t <= kGoddess; ++t) all << tenant(t, true) << tenant(t, false);
        for (int i = 0; i < all.size(); ++i) {
            QVERIFY2(ColourCount(all[i]) > 150, qPrintable(QString::number(i)));
            for (int j = 0; j < i; ++j) QVERIFY2(all[i] != all[j], qPrintable(QStringLiteral("%1 %2").arg(j).arg(i)));
        }
        for (int s : {1, 11, 21, 22, 23, 24, 25}) {
            const int dark = s < 20 ? s + 4 : s + 10;  // night (5, 15) or the building at night
            QVERIFY2(MeanLuminance(scene(dark)) < 0.6 * MeanLuminance(scene(s)), qPrintable(QString::number(s)));
        }
        QVERIFY(MeanLuminance(scene(4)) < 0.6 * MeanLuminance(scene(1)));
        for (int t = kNoTenant; t <= kGoddess; ++t)
            QVERIFY(MeanLuminance(tenant(t, false)) < 0.7 * MeanLuminance(tenant(t, true)));
        // Lights on in the evening: the court is brighter than the unlit one beside it.
        QVERIFY(MeanLuminance(scene(18)) > 1.5 * MeanLuminance(scene(14)));
    }

    // ---- on a dense screen ----

    // Each sheet and picture for a screen of 1.25 or 1.5 device pixels a
    // pixel: its plain size times the ratio, with that ratio, so it shows at
    // the plain size.
    void denseSheetsHaveTheirSizes() {
        const struct {
            const char* what;
            QImage image;
            QSize plain;
        } sheets[] = {
            {"match", MatchSheet(1.5), {440, 900}},
            {"court", CourtSheet(1.5), {960, 990}},
            {"toolbar", ToolbarSheet(1.5), {861, 270}},
            {"clock", ClockFace(1.5), {81, 80}},
            {"building", BuildingPicture(kIndoorCourt, 1.5), {160, 120}},
            {"tenant", TenantPicture(kShop, 1.5), {160, 120}},
            {"item", ItemPicture(kProtein, 1.5), {160, 120}},
            {"match at 1.25", MatchSheet(1.25), {440, 900}},
            {"toolbar at 1.25", ToolbarSheet(1.25), {861, 270}},
        };
        for (const auto& s : sheets) {
            const double r = s.image.devicePixelRatio();
            QVERIFY2(r == 1.5 || r == 1.25, s.what);
            // 861 x 1.5 = 1291.5, rounded away from zero.
            QCOMPARE(s.image.size(), QSize(qRound(s.plain.width() * r), qRound(s.plain.height() * r)));
        }
        // Asked for a ratio between the steps, the nearest step is drawn.
        QCOMPARE(MatchSheet(1.4).devicePixelRatio(), 1.5);
        QCOMPARE(&MatchSheet(1.0), &MatchSheet());
    }

    // The drawing at 1.5 is the drawing made at a size 1.5 times larger, not
    // the plain picture enlarged: the icon, which draws at any size, drawn
    // at 32 pixels on a 1.5 image is the icon drawn at 48; and the sheets'
    // edges are as sharp at 1.5 as at 1, where an enlargement blurs them.
    void denseDrawingIsDrawnAtThatSize() {
        QImage dense = DenseImage(QSize(32, 32), 1.5, QImage::Format_ARGB32_Premultiplied);
        dense.fill(Qt::transparent);
        {
            QPainter p(&dense);
            art::Smooth(p);
            p.scale(32 / 256.0, 32 / 256.0);
            PaintAppIcon(p);
        }
        dense.setDevicePixelRatio(1);
        QCOMPARE(dense, DrawAppIcon(48));

        const QRect court = kMatchCourtPicture;
        const QImage plain = MatchSheet().copy(court);
        const QImage drawn = MatchSheet(1.5).copy(DeviceRect(court, 1.5));
        const QImage enlarged = plain.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(EdgeSteps(drawn) > 1.2 * EdgeSteps(enlarged),
                 qPrintable(QStringLiteral("%1 %2").arg(EdgeSteps(drawn)).arg(EdgeSteps(enlarged))));
        for (int i = 0; i < kItemCount; ++i) {
            const QImage item = ItemPicture(i, 1.5);
            const QImage big = ItemPicture(i).scaled(item.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(EdgeSteps(item) > 1.1 * EdgeSteps(big), qPrintable(QString::number(i)));
        }
    }

    // Copies onto a surface at 1.5 go pixel for pixel from the sheet at 1.5,
    // at the places times 1.5: the court, a figure and the ball through
    // their masks, the map's tiles with no seam between them.
    void denseCopiesKeepEveryPixel() {
        const double r = 1.5;
        const QImage& sheet = MatchSheet(r);
        QImage before = Background({900, 771}, QImage::Format_RGB32);
        before.setDevicePixelRatio(r);
        QImage surface = before;
        DrawMatchCourt(surface);
        QCOMPARE(surface.devicePixelRatio(), r);
        QCOMPARE(surface.copy(180, 263, 540, 405), sheet.copy(0, 0, 540, 405));  // (120, 175) and 360 x 270, times 1.5
        QCOMPARE(surface.copy(0, 0, 900, 263), before.copy(0, 0, 900, 263));
        QString why;
        surface = before;
        DrawPlayerSprite(surface, 0, true, true, false);  // (225, 260), the left side's ready pose
        QVERIFY2(ShowsSpriteAt(before, surface, sheet, {338, 390}, {540, 0, 60, 90}, {600, 0, 60, 90}, &why),
                 qPrintable(why));
        surface = before;
        // (437, 367); the ball's picture is columns 0 to 7.5 (8), its mask 7.5
        // to 15 (7): both keep 7 x 8.
        DrawBall(surface, 140, 60);
        QVERIFY2(ShowsSpriteAt(before, surface, sheet, {656, 551}, {0, 405, 7, 8}, {8, 405, 7, 8}, &why),
                 qPrintable(why));

        SaveData s;
        for (auto& plot : s.CoatData) plot = {kLandForSale, kNewCondition};
        s.CoatData[4] = {kLitOutdoorCourt, kNewCondition};
        s.Wilds.Tenant = {kNoTenant, kShop, kGoddess};
        s.Wilds.TimesDate = 20;
        s.Wilds.WeatherData = kFine;
        const int H = 30, V = 50;
        // Plot 4 at (130, 70) after the scroll shows scene 18, (160, 840) on
        // the sheet; the road's second piece at (450, 94) is the piece at
        // (320, 780), whose first row lies right under the repair mark's mask.
        const struct {
            double ratio;
            QRect plot, scene, road, piece;
        } maps[] = {
            {1.25, {163, 88, 200, 150}, {200, 1050, 200, 150}, {563, 118, 55, 180}, {400, 975, 55, 180}},
            {1.5, {195, 105, 240, 180}, {240, 1260, 240, 180}, {675, 141, 66, 216}, {480, 1170, 66, 216}},
        };
        for (const auto& m : maps) {
            QImage map = DenseImage({684, 360}, m.ratio, QImage::Format_RGB32);
            map.fill(Qt::magenta);
            DrawGroundsMap(map, s, H, V);
            DrawTenants(map, s, H, V);
            QCOMPARE(map.copy(m.plot), CourtSheet(m.ratio).copy(m.scene));
            QCOMPARE(map.copy(m.road), CourtSheet(m.ratio).copy(m.piece));
            for (int y = 0; y < map.height() - qRound(V * m.ratio); ++y)
                for (int x = 0; x < map.width() - qRound(H * m.ratio); ++x)
                    QVERIFY2(map.pixel(x, y) != QColor(Qt::magenta).rgb(), qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
        }
    }

    // The masks keep to the rule on the dense sheets too: at 1.25 the repair
    // mark (120 x 90 at (320, 600), its mask at (320, 690)) keeps 150 x 112,
    // the ball 6 x 6.
    void denseMasksKeepToTheRule() {
        const struct {
            const char* what;
            QImage sheet;
            QRect picture;
            QPoint mask;
        } sprites[] = {
            {"repair mark", CourtSheet(1.25), {400, 750, 150, 112}, {400, 863}},
            {"ball", MatchSheet(1.25), {0, 338, 6, 6}, {6, 338}},
            {"figure", MatchSheet(1.25), {450, 375, 50, 75}, {500, 375}},
        };
        for (const auto& sp : sprites) {
            int covered = 0;
            for (int y = 0; y < sp.picture.height(); ++y)
                for (int x = 0; x < sp.picture.width(); ++x) {
                    const QRgb m = sp.sheet.pixel(sp.mask + QPoint(x, y)) & 0xffffff;
                    QVERIFY2(m == 0 || m == 0xffffff, sp.what);
                    if (m == 0xffffff)
                        QVERIFY2((sp.sheet.pixel(sp.picture.topLeft() + QPoint(x, y)) & 0xffffff) == 0, sp.what);
                    else
                        ++covered;
                }
            QVERIFY2(covered > sp.picture.width() * sp.picture.height() / 8, sp.what);
        }
        // The road piece's first row, (320, 780) times 1.25, lies right under
        // the mark's mask and is still the road's: asphalt and kerbs, no white.
        const QImage& court = CourtSheet(1.25);
        for (int x = 0; x < 55; ++x) QVERIFY2(court.pixel(400 + x, 975) != qRgb(255, 255, 255), qPrintable(QString::number(x)));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
