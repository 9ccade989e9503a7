// Writes the program's icon as PNG files for the desktop's icon theme:
//   rallymoor-make-icon DIR   ->  DIR/<n>x<n>/apps/rallymoor.png
#include <QDir>
#include <QImage>
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rallymoor-make-icon DIR\n");
        return 2;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(dir) || !rm::ui::DrawAppIcon(size).save(dir + QStringLiteral("/rallymoor.png"))) {
            std::fprintf(stderr, "rallymoor-make-icon: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
