// Writes the program's icon for the desktop's icon theme, as pictures at the
// theme's sizes and as one scalable drawing, all from the window icon's code:
//   rallymoor-make-icon DIR   ->  DIR/<n>x<n>/apps/rallymoor.png
//                                 DIR/scalable/apps/rallymoor.svg
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/app_icon.h"
#include "ui/art_kit.h"

namespace {

// Writes rallymoor.svg into dir, making the folder first, and returns false if the folder, the
// painter or the file fails.
bool WriteScalable(const QString& dir) {
    if (!QDir().mkpath(dir)) return false;
    const QString file = dir + QStringLiteral("/rallymoor.svg");
    QSvgGenerator svg;
    svg.setFileName(file);
    // The size and the view box are the same 256 by 256 square, so one unit of the drawing is one
    // unit of the declared size.
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Rallymoor"));
    svg.setDescription(QStringLiteral("A tennis court seen from above with a ball in flight"));
    QPainter p;
    // If the painter cannot begin on the generator, nothing can be drawn, so the caller reports
    // the folder.
    if (!p.begin(&svg)) return false;
    rm::ui::art::Smooth(p);
    rm::ui::PaintAppIcon(p);
    // end() finishes the file; the size check also fails a file that ends up empty.
    return p.end() && QFileInfo(file).size() > 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 when a folder or file cannot be written, 0 when every
    // picture is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: rallymoor-make-icon DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : rm::ui::kAppIconSizes) {
        // With size 48, this gives root/48x48/apps.
        const QString dir = root + QStringLiteral("/%1x%1/apps").arg(size);
        // The first size that fails stops the program, and the sizes already written stay on disk.
        if (!QDir().mkpath(dir) || !rm::ui::DrawAppIcon(size).save(dir + QStringLiteral("/rallymoor.png"))) {
            std::fprintf(stderr, "rallymoor-make-icon: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    const QString scalable = root + QStringLiteral("/scalable/apps");
    if (!WriteScalable(scalable)) {
        std::fprintf(stderr, "rallymoor-make-icon: cannot write %s\n", qPrintable(scalable));
        return 1;
    }
    return 0;
}
