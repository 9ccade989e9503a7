// Writes every artwork sheet and a few composed scenes as PNG files into the
// folder named by RALLYMOOR_ART_DIR, for people to look at. Without it the
// pictures are still drawn and composed, so a crash in any of them shows.
#include <QDir>
#include <QPainter>
#include <QtTest>

#include "core/record_codes.h"
#include "grounds/grounds_map.h"
#include "grounds/windows/grounds_artwork.h"
#include "matches/windows/match_artwork.h"
#include "office/windows/item_artwork.h"
#include "ui/language.h"

using namespace rm;
using namespace rm::ui;

class ArtworkGallery : public QObject {
    Q_OBJECT

    QString dir_;

    // Without a folder nothing is written, though the caller has already drawn the picture. A zoom
    // above 1 enlarges by nearest pixel, so each pixel becomes a sharp square. A failed save fails
    // the test with the picture's name and leaves this helper only, so the calling slot goes on
    // saving the rest.
    void Save(const QImage& img, const QString& name, int zoom = 1) {
        if (dir_.isEmpty()) return;
        const QImage out =
            zoom == 1 ? img : img.scaled(img.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY2(out.save(dir_ + "/" + name + ".png"), qPrintable(name));
    }

private slots:
    void initTestCase() {
        // Runs once before the other slots; mkpath also succeeds when the folder already exists.
        dir_ = qEnvironmentVariable("RALLYMOOR_ART_DIR");
        if (!dir_.isEmpty()) QVERIFY(QDir().mkpath(dir_));
    }

    void matchSheetAndFrame() {
        Save(MatchSheet(), "match_sheet");
        // One 80 × 420 strip of the sheet from column kFigureX, enlarged four times.
        Save(MatchSheet().copy(kFigureX, 0, 80, 420), "match_figures_x4", 4);
        QImage frame(600, 480, QImage::Format_RGB32);
        frame.fill(QColor(0, 64, 0));
        DrawMatchCourt(frame);
        DrawPlayerSprite(frame, 0, false, true, true);
        DrawPlayerSprite(frame, 1, true, false, false);
        DrawBall(frame, -30, -14);
        Save(frame, "match_frame");
        // The 360 × 270 box at (120, 175) is where DrawMatchCourt puts the court on the frame; it
        // is saved enlarged three times.
        Save(frame.copy(120, 175, 360, 270), "match_frame_x3", 3);
    }

    void courtSheetAndMaps() {
        Save(CourtSheet(), "court_sheet");
        Save(CourtSheet().copy(0, 0, 640, 960), "court_sheet_plots_x2", 2);
        Save(CourtSheet().copy(640, 0, 320, 840), "court_sheet_tenants_x2", 2);
        SaveData s;
        // The array holds nine kinds, one for each plot the loop below fills, so kPlots must not
        // exceed nine.
        const int16_t kinds[] = {kOutdoorCourt, kLitOutdoorCourt, kIndoorCourt,     kOffice,      kTrainingRoom,
                                 kLandForSale,  kBuildingSite,    kLitOutdoorCourt, kOutdoorCourt};
        for (int i = 0; i < kPlots; ++i) s.CoatData[static_cast<size_t>(i)] = {kinds[i], kNewCondition};
        for (const auto& [name, tenants] :
             {std::pair{"a", std::array<uint8_t, 3>{kHospital, kShop, kConvenienceStore}},
              std::pair{"b", std::array<uint8_t, 3>{kApartments, kTennisSchool, kGoddess}}}) {
            s.Wilds.Tenant = tenants;
            for (int hour : {5, 12, 18, 20, 23})
                for (uint8_t weather : {kFine, kRain}) {
                    if (name == std::string("b") && hour != 12 && hour != 20) continue;
                    s.Wilds.TimesDate = static_cast<int16_t>(hour);
                    s.Wilds.WeatherData = weather;
                    QImage map(kMapWidth, kMapHeight, QImage::Format_RGB32);
                    // Magenta marks any pixel the map and tenants leave undrawn, so a gap shows
                    // plainly in the saved file.
                    map.fill(Qt::magenta);
                    DrawGroundsMap(map, s, 0, 0);
                    DrawTenants(map, s, 0, 0);
                    // The hour is padded to two digits, so 5 o'clock in rain is saved as
                    // map_a_05_rain.
                    Save(map, QStringLiteral("map_%1_%2_%3")
                                  .arg(name)
                                  .arg(hour, 2, 10, QChar('0'))
                                  .arg(weather == kRain ? "rain" : "dry"));
                }
        }
        // The overview is drawn at noon in fine weather, whatever the loop above left behind.
        s.Wilds.TimesDate = 12;
        s.Wilds.WeatherData = kFine;
        QImage overview(360, 300, QImage::Format_RGB32);
        overview.fill(QColor(255, 192, 128));
        DrawOverviewMap(overview, s);
        DrawPlotMark(overview, 0);
        DrawPlotMark(overview, 7);
        Save(overview, "overview_marks");
    }

    void itemsBuildingsAndTenants() {
        // The shop's, build window's and tenant window's pictures side by side.
        QImage board(4 * 170, 5 * 130, QImage::Format_RGB32);
        board.fill(QColor(255, 255, 192));
        QPainter p(&board);
        // Four 170 × 130 cells a row, filled left to right: item i lies in column i % 4 of row i /
        // 4.
        for (int i = 0; i < kItemCount; ++i) p.drawImage(QPoint(170 * (i % 4), 130 * (i / 4)), ItemPicture(i));
        const int built[] = {kOutdoorCourt, kLitOutdoorCourt, kIndoorCourt, kTrainingRoom};
        for (int i = 0; i < 4; ++i) p.drawImage(QPoint(170 * i, 260), BuildingPicture(built[i]));
        // Tenants start on the fourth row and wrap after four columns; t = 5 lands in column 0 at
        // y = 520.
        for (int t = kHospital; t <= kGoddess; ++t)
            p.drawImage(QPoint(170 * ((t - 1) % 4), 390 + 130 * ((t - 1) / 4)), TenantPicture(t));
        // The painter has to finish before the board is saved.
        p.end();
        Save(board, "items_buildings_tenants");
        for (int i = 0; i < kItemCount; ++i) Save(ItemPicture(i), QStringLiteral("item_%1").arg(i));
    }

    // The signs of the plots and tenants as the English screen paints them.
    void courtSheetInEnglish() {
        ui::SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
        QVERIFY(UseLanguage(Language::kEnglish));
        Save(CourtSheet().copy(0, 0, 640, 960), "court_sheet_plots_en_x2", 2);
        Save(CourtSheet().copy(640, 0, 320, 840), "court_sheet_tenants_en_x2", 2);
        // Japanese is put back so the English setting does not outlast this slot.
        UseLanguage(Language::kJapanese);
    }
};

QTEST_MAIN(ArtworkGallery)
#include "artwork_gallery_test.moc"
