/*
 * Resolves the game's faces to families the system has and builds QFonts from them, each with a
 * second family behind it for glyphs the first lacks. JapaneseFamily tries the wanted face, then a
 * fixed list of known Japanese faces, then any family the font database lists for Japanese. The
 * display family is looked up once and cached, and the Gothic family once inside GothicFont.
 * ShowWithin and HeadingFont both shrink through ShrunkUntil with their own width test.
 */
#include "ui/fonts.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace rm::ui {

namespace {

// Japanese faces found on common desktops, best first.
const QStringList& KnownJapaneseFaces() {
    static const QStringList faces = {
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
        QStringLiteral("IPAexGothic"),      QStringLiteral("IPAGothic"),
        QStringLiteral("TakaoGothic"),      QStringLiteral("VL Gothic"),
        QStringLiteral("Meiryo"),           QStringLiteral("MS Gothic"),
    };
    return faces;
}

bool CoversJapanese(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

QFont WithFallbacks(const QString& family, qreal pointSize) {
    QFont f(family);
    // Still a chance for glyphs the chosen face lacks.
    f.setFamilies({family, QStringLiteral("Noto Sans CJK JP")});
    // A zero or negative size becomes 9 points.
    f.setPointSizeF(pointSize > 0 ? pointSize : 9);
    return f;
}

const QString& DisplayFamily() {
    static const QString family = JapaneseFamily(kDisplayFace);
    return family;
}

}  // namespace

QString JapaneseFamily(const QString& wanted) {
    // The wanted face is taken without checking its coverage; only the listed faces must cover
    // Japanese.
    if (QFontDatabase::hasFamily(wanted)) return wanted;
    for (const QString& f : KnownJapaneseFaces())
        if (QFontDatabase::hasFamily(f) && CoversJapanese(f)) return f;
    const QStringList any = QFontDatabase::families(QFontDatabase::Japanese);
    // With no Japanese family installed, the wanted name comes back unchanged.
    return any.isEmpty() ? wanted : any.first();
}

void UseJapaneseFaceByDefault() {
    QFont font = QApplication::font();
    font.setFamilies({JapaneseFamily(kDisplayFace), QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
}

void ShowWithin(QLabel* label, const QString& text, qreal pointSize, qreal smallest) {
    const int room = label->contentsRect().width();
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto widest = [&lines](const QFont& f) {
        int w = 0;
        for (const QString& line : lines) w = std::max(w, QFontMetrics(f).horizontalAdvance(line));
        return w;
    };
    label->setFont(ShrunkUntil(DisplayFont(pointSize), smallest, [&](const QFont& f) { return widest(f) <= room; }));
    label->setText(text);
}

QFont ShrunkUntil(QFont font, qreal smallest, const std::function<bool(const QFont&)>& fits) {
    while (font.pointSizeF() > smallest && !fits(font)) font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

QFont GothicFont(qreal pointSize) {
    static const QString family = JapaneseFamily(kGothicFace);
    QFont f = WithFallbacks(family, pointSize);
    f.setBold(true);
    return f;
}

QFont HeadingFont(const QFont& font, qreal smallest, const QString& heading, int width) {
    return ShrunkUntil(font, smallest, [&](const QFont& f) {
        // Half the pixel size added to the advance leaves a quarter on each side once centred.
        return QFontMetrics(f).horizontalAdvance(heading) + QFontInfo(f).pixelSize() / 2 <= width;
    });
}

// Bold only when the display face resolved to a different family.
QFont DisplayFont(qreal pointSize) { return DisplayFaceFont(pointSize, DisplayFamily() != kDisplayFace); }

QFont DisplayFaceFont(qreal pointSize, bool bold) {
    QFont f = WithFallbacks(DisplayFamily(), pointSize);
    if (bold) f.setBold(true);
    return f;
}

}  // namespace rm::ui
