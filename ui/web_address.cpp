/*
 * Finds the help page file, either beside the program or in the installed share folder. It tries
 * the screen language's page first and falls back to the Japanese one. The result becomes a file
 * address, which the system's browser opener is asked to open. A missing page or a failed opener
 * is reported through the game's message box, naming the address.
 */
#include "ui/web_address.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "ui/language.h"

namespace rm::ui {

namespace {
const QString kBesideProgram = QStringLiteral("/help/");
const QString kInstalled = QStringLiteral("/../share/rallymoor/help/");
}  // namespace

QString HelpPageName(Language l) {
    return l == Language::kEnglish ? QStringLiteral("index.en.html") : QStringLiteral("index.html");
}

// Each folder is searched for both names before the next folder: with only help/index.html beside
// the program and an English page installed, English asks get the Japanese page beside the
// program; the canonical path resolves the "..".
QString HelpPageFile(const QString& programDir, Language l) {
    // The program's own pages first: a build never opens an installed copy's.
    for (const QString& folder : {kBesideProgram, kInstalled})
        for (const QString& name : {HelpPageName(l), HelpPageName(Language::kJapanese)}) {
            const QFileInfo page(programDir + folder + name);
            if (page.isFile()) return page.canonicalFilePath();
        }
    return {};
}

QString HelpPageFile() { return HelpPageFile(QCoreApplication::applicationDirPath(), ScreenLanguage()); }

QString HelpPageAddress() {
    QString file = HelpPageFile();
    // With no page found, the address names the expected beside-program page, so the message can
    // say where it should be.
    if (file.isEmpty())
        file = QFileInfo(QCoreApplication::applicationDirPath() + kBesideProgram + HelpPageName(ScreenLanguage()))
                   .absoluteFilePath();
    return QUrl::fromLocalFile(file).toString();
}

Text BrowserFailedText(const QString& address) {
    return Text(RM_TEXT("ui", "ブラウザを開けませんでした。\r\n次のアドレスをブラウザで開いてください。\r\n%1"),
                Verbatim{address.toStdString()});
}

bool OpenWebAddress(Game& g, const QString& address) {
    const QUrl url(address);
    // A help page that is not there would open an empty tab or nothing at all.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
        g.ShowMessage(Text(RM_TEXT("ui", "ヘルプのページが見つかりません。\r\n%1"), Verbatim{address.toStdString()}), {},
                      12);
        return false;
    }
    // Any other address, or a file that exists, goes to the system; a failure there shows the
    // address to type in.
    if (QDesktopServices::openUrl(url)) return true;
    g.ShowMessage(BrowserFailedText(address), {}, 12);
    return false;
}

bool OpenHelpPage(Game& g) { return OpenWebAddress(g, HelpPageAddress()); }

}  // namespace rm::ui
