// The colours that tell the player something stay apart for players who see
// red and green (or blue and yellow) alike, and read on their grounds: the
// distances and contrasts are computed from the colours the game uses
// (support/colour_vision.h), not from pictures.
#include <QLabel>
#include <QtTest>

#include "../support/colour_vision.h"
#include "core/palette.h"
#include "grounds/land_overview.h"
#include "grounds/plot_info.h"
#include "players/player_info.h"
#include "players/team_queries.h"
#include "players/windows/player_widgets.h"
#include "ui/grade_widgets.h"

Q_DECLARE_METATYPE(rm::Rgb)

using namespace rm;
using namespace rm::test;

namespace {

const char* VisionName(Vision v) {
    switch (v) {
        case Vision::kTypical: return "typical";
        case Vision::kDeuteranopia: return "deuteranopia";
        case Vision::kProtanopia: return "protanopia";
        case Vision::kTritanopia: return "tritanopia";
    }
    return "";
}

Rgb Of(QColor c) { return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())}; }

// What a grade letter's text stands on: its dark chip when it is light, else
// the window's ground.
Rgb LetterGround(Rgb letter, Rgb ground) {
    return ui::IsLightLetterColour(ui::ToQColor(letter)) ? Of(ui::kLightLetterChip) : ground;
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    // Values worked by hand or published with the formulas.
    void formulasMatchTheirReferences() {
        // Sharma, Wu and Dalal's test pairs 1 and 17.
        QVERIFY(std::abs(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}) - 2.0425) < 1e-4);
        QVERIFY(std::abs(Ciede2000({50, 2.5, 0}, {73, 25, -18}) - 27.1492) < 1e-4);
        // White on black is 21:1; grey 128 on white is 1.05 / 0.2659 = 3.95:1.
        QVERIFY(std::abs(Contrast({255, 255, 255}, {0, 0, 0}) - 21) < 1e-9);
        QVERIFY(std::abs(Contrast({128, 128, 128}, {255, 255, 255}) - 3.949) < 1e-3);
        // Pure red seen with deuteranopia is the matrix's first column, clamped.
        const Linear red = Seen({1, 0, 0}, Vision::kDeuteranopia);
        QCOMPARE(red.r, 0.367322);
        QCOMPARE(red.g, 0.280085);
        QCOMPARE(red.b, 0.0);
        // A colour is no distance from itself in any vision.
        for (Vision v : kVisions) QCOMPARE(SeenApart(palette::kGradeC, palette::kGradeC, v), 0.0);
    }

    // Each grade and the next stay at least 10 apart in every vision.
    void neighbouringGradesStayApart() {
        const char* grades = "SABCDEF";
        for (int i = 0; i + 1 < 7; ++i) {
            const std::string a(1, grades[i]), b(1, grades[i + 1]);
            for (Vision v : kVisions) {
                const double d = SeenApart(GradeColor(a), GradeColor(b), v);
                QVERIFY2(d >= 10, qPrintable(QStringLiteral("%1-%2 %3: %4").arg(a.c_str(), b.c_str(), VisionName(v)).arg(d)));
            }
        }
    }

    // Coloured texts read at 3:1 on every ground they stand on; the funds of
    // a club in debt, a status line, at 4.5:1.
    void colouredTextsRead_data() {
        QTest::addColumn<Rgb>("text");
        QTest::addColumn<Rgb>("ground");
        QTest::addColumn<double>("least");
        const Rgb letterGrounds[] = {palette::kWhite, palette::kWindowGrey, palette::kMatchGround,
                                     palette::kReportGround, palette::kChosenRowFill, palette::kChosenCoachFill};
        for (const char* g : {"S", "A", "B", "C", "D", "E", "F"})
            for (Rgb ground : letterGrounds) {
                const Rgb letter = GradeColor(g);
                QTest::addRow("grade %s on %d,%d,%d", g, ground.r, ground.g, ground.b)
                    << letter << LetterGround(letter, ground) << 3.0;
            }
        for (int position : {0, 1})
            for (Rgb ground : {palette::kWhite, palette::kWindowGrey, palette::kChosenRowFill})
                QTest::addRow("position %d on %d,%d,%d", position, ground.r, ground.g, ground.b)
                    << PositionColour(position) << ground << 3.0;
        QTest::newRow("day mark") << DayNightMarkColours(12).day << palette::kLandInfoGround << 3.0;
        QTest::newRow("night mark") << DayNightMarkColours(22).night << palette::kLandInfoGround << 3.0;
        QTest::newRow("funds in debt") << palette::kDeficitText << palette::kWindowGrey << 4.5;
        QTest::newRow("regular name") << palette::kRegularMark << palette::kRegularCell << 4.5;
    }
    void colouredTextsRead() {
        QFETCH(Rgb, text);
        QFETCH(Rgb, ground);
        QFETCH(double, least);
        QVERIFY2(Contrast(text, ground) >= least, qPrintable(QString::number(Contrast(text, ground))));
    }

    // Marks and bars stand out from their ground at 3:1.
    void marksStandOut() {
        SaveData s{};
        s.CoatData[0] = {kOutdoorCourt, 900};
        s.CoatData[1] = {kOutdoorCourt, 150};
        const Rgb good = PlotConditionBar(s, 0).colour, worn = PlotConditionBar(s, 1).colour;
        QVERIFY(good != worn);
        for (Rgb bar : {good, worn}) QVERIFY(Contrast(bar, palette::kConditionField) >= 3);
        for (int condition : {150, 250, 900}) {
            s.CoatData[2] = {kOutdoorCourt, static_cast<int16_t>(condition)};
            QVERIFY2(Contrast(OverviewConditionBar(s, 2).colour, kOverviewBarBack) >= 3, qPrintable(QString::number(condition)));
        }
        QVERIFY(Contrast(palette::kChosenPlotFrame, palette::kWindowGrey) >= 3);
        QVERIFY(Contrast(palette::kChosenCoachFrame, palette::kWindowGrey) >= 3);
    }

    // The season chart's won and lost bars differ in every vision, and in
    // shade, not only in hue.
    void wonAndLostDiffer() {
        for (Vision v : kVisions)
            QVERIFY2(SeenApart(palette::kSeasonsWon, palette::kSeasonsLost, v) >= 10, VisionName(v));
        QVERIFY(Contrast(palette::kSeasonsWon, palette::kSeasonsLost) >= 2);
        for (Rgb bar : {palette::kSeasonsWon, palette::kSeasonsLost}) QVERIFY(Contrast(bar, palette::kWhite) >= 3);
    }

    // A regular player's cell has a deep bar down its left edge and is said
    // to be regular; a bench player's has neither. The bar reads on the cell.
    void regularIsMarkedBeyondColour() {
        QLabel regular, bench;
        for (QLabel* l : {&regular, &bench}) l->resize(80, 20);
        ui::MarkNameCell(&regular, true);
        ui::MarkNameCell(&bench, false);
        const QImage r = regular.grab().toImage(), b = bench.grab().toImage();
        QCOMPARE(Of(r.pixelColor(1, 10)), palette::kRegularMark);
        QCOMPARE(Of(r.pixelColor(40, 2)), palette::kRegularCell);
        QCOMPARE(Of(b.pixelColor(1, 10)), palette::kBenchCell);
        QVERIFY(Contrast(palette::kRegularMark, palette::kRegularCell) >= 3);
        QVERIFY(!regular.accessibleDescription().isEmpty());
        QVERIFY(bench.accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
