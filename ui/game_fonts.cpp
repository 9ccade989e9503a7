#include "ui/game_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace rm::ui {

namespace {

const QString kPopFace = QStringLiteral("HGP創英角ﾎﾟｯﾌﾟ体");

bool HasPopFace() {
    static const bool has = QFontDatabase::families().contains(kPopFace);
    return has;
}

}  // namespace

QFont DisplayFont(double pointSize) {
    QFont f;
    f.setFamilies({kPopFace, QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                   QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"), QStringLiteral("sans-serif")});
    f.setPointSizeF(pointSize);
    // The pop face is heavy by itself; the stand-ins look closer to it in bold.
    if (!HasPopFace()) f.setWeight(QFont::Bold);
    return f;
}

}  // namespace rm::ui
