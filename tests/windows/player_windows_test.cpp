#include <QImage>
#include <QtTest>

#include "players/windows/hexa_graph.h"

using namespace rm;
using namespace rm::ui;

namespace {

bool Yellowish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 200; }
bool Whitish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

}  // namespace

class PlayerWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void radarChartAt250CoversTheFrame();
    void radarChartAtZeroCollapsesToTheCentre();
};

void PlayerWindowsTest::radarChartAt250CoversTheFrame() {
    HexaGraph g;
    QCOMPARE(g.size(), QSize(160, 160));
    g.MakeGraph(250, 250, 250, 250, 250, 250);
    const QImage img = g.grab().toImage();
    // Midpoints of the six frame edges: the value polygon lies on top of the
    // white frame there.
    const auto frame = RadarFrameCorners();
    for (size_t k = 0; k < 6; ++k) {
        const RadarPoint& a = frame[k];
        const RadarPoint& b = frame[(k + 1) % 6];
        const QPoint mid(int((a.x + b.x) / 2 / 15), int((a.y + b.y) / 2 / 15));
        QVERIFY2(Yellowish(img.pixel(mid)), qPrintable(QString("edge %1").arg(k)));
    }
    // Inside the frame the chart stays blue.
    QCOMPARE(QColor(img.pixel(70, 50)), QColor(0, 0, 255));
}

void PlayerWindowsTest::radarChartAtZeroCollapsesToTheCentre() {
    HexaGraph g;
    g.MakeGraph(0, 0, 0, 0, 0, 0);
    const QImage img = g.grab().toImage();
    int yellowFar = 0, white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (Yellowish(c) && !Whitish(c) && (std::abs(x - 80) > 3 || std::abs(y - 80) > 3)) ++yellowFar;
            if (Whitish(c)) ++white;
        }
    QCOMPARE(yellowFar, 0);
    QVERIFY(white > 200);  // the frame is still there
}

QTEST_MAIN(PlayerWindowsTest)
#include "player_windows_test.moc"
