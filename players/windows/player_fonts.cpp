/*
 * Builds the player windows' font at a given size and weight, choosing its family once from the
 * installed families.
 */
#include "players/windows/player_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace rm::ui {

QFont PlayerWindowFont(double pointSize, bool bold) {
    // Static, so the family lookup runs only on the first call.
    static const QString family = [] {
        const QString pop = QStringLiteral("HGP創英角ﾎﾟｯﾌﾟ体");
        return QFontDatabase::families().contains(pop) ? pop : QStringLiteral("Noto Sans CJK JP");
    }();
    QFont f(family);
    f.setPointSizeF(pointSize);
    if (bold) f.setWeight(QFont::Bold);
    return f;
}

}  // namespace rm::ui
