#include "ui/versions_window.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/title_rules.h"
#include "ui/centred_caption.h"
#include "ui/fonts.h"
#include "ui/window_places.h"

namespace rm::ui {

namespace {

const QUrl kHomePage(QStringLiteral("https://example.com/rallymoor"));
const QUrl kSparePage(QStringLiteral("https://example.org/rallymoor"));

}  // namespace

LinkLabel::LinkLabel(const QString& heading, const QUrl& url) : url_(url) {
    setText(heading + QLatin1Char('\n') + url.toString());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(DisplayFont(11));
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(p);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) QDesktopServices::openUrl(url_);
    QLabel::mouseReleaseEvent(e);
}

Versions::Versions(SystemData& sys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), sys_(sys) {
    setWindowTitle(QStringLiteral("ゲームについて"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(pal);

    Title = CentredCaption(QStringLiteral("Rallymoor"), 24, QColor(0, 192, 0));
    VersionLabel = CentredCaption(
        QStringLiteral("～Ver.") + QString::fromStdString(VersionText(sys.Versions)) + QStringLiteral("～"), 14.25,
        QColor(255, 128, 0));
    QLabel* credit =
        CentredCaption(QStringLiteral("企画・プログラム・絵\nRallymoor 制作チーム"), 14.25, QColor(0, 0, 255));
    QLabel* contact =
        CentredCaption(QStringLiteral("ご意見・ご感想は rallymoor@example.com まで"), 10, QColor(255, 0, 255));
    HomeLink = new LinkLabel(QStringLiteral("ホームページ　クリック↓"), kHomePage);
    SpareLink = new LinkLabel(QStringLiteral("繋がらないときは　↓"), kSparePage);
    Command1 = new QPushButton(QStringLiteral("閉じる"));
    Command1->setFont(DisplayFont(11));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    for (QWidget* w : {static_cast<QWidget*>(Title), static_cast<QWidget*>(VersionLabel), static_cast<QWidget*>(credit),
                       static_cast<QWidget*>(contact), static_cast<QWidget*>(HomeLink),
                       static_cast<QWidget*>(SpareLink)})
        layout->addWidget(w);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint());
    RestoreFormPosition(this, sys_, kVersions);
}

void Versions::done(int r) {
    StoreFormPosition(this, sys_, kVersions);
    QDialog::done(r);
}

void OpenVersions(AppContext& app, QWidget* parent) {
    Versions box(app.game.SystemSaves, parent);
    box.exec();
}

}  // namespace rm::ui
