#include "ui/web_address.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace rm::ui {

namespace {
const QString kBesideProgram = QStringLiteral("/help/index.html");
const QString kInstalled = QStringLiteral("/../share/rallymoor/help/index.html");
}  // namespace

QString HelpPageFile(const QString& programDir) {
    for (const QString& tail : {kBesideProgram, kInstalled}) {
        const QFileInfo page(programDir + tail);
        if (page.isFile()) return page.canonicalFilePath();
    }
    return {};
}

QString HelpPageFile() { return HelpPageFile(QCoreApplication::applicationDirPath()); }

QString HelpPageAddress() {
    QString file = HelpPageFile();
    if (file.isEmpty()) file = QFileInfo(QCoreApplication::applicationDirPath() + kBesideProgram).absoluteFilePath();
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
    if (QDesktopServices::openUrl(url)) return true;
    g.ShowMessage(BrowserFailedText(address), {}, 12);
    return false;
}

bool OpenHelpPage(Game& g) { return OpenWebAddress(g, HelpPageAddress()); }

}  // namespace rm::ui
