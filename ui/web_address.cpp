#include "ui/web_address.h"

#include <QDesktopServices>
#include <QUrl>

namespace rm::ui {

std::string BrowserFailedText(const QString& address) {
    return std::string("ブラウザを開けませんでした。") + kCrLf + "次のアドレスをブラウザで開いてください。" + kCrLf +
           address.toStdString();
}

bool OpenWebAddress(Game& g, const QString& address) {
    if (QDesktopServices::openUrl(QUrl(address))) return true;
    g.ShowMessage(BrowserFailedText(address), "", 12);
    return false;
}

}  // namespace rm::ui
