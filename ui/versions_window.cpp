/*
 * LinkLabel is a plain-text label that emits clicked on a left release inside it, or on Return,
 * Enter or Space pressed with no modifier. Versions builds the about dialog: coloured captions,
 * both links and a close button, stacked in one vertical layout. Both links open their address
 * through OpenWebAddress. Once every widget is in place, the dialog fixes its size to the layout's
 * hint.
 */
#include "ui/versions_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "game/title_rules.h"
#include "ui/centred_caption.h"
#include "ui/fonts.h"
#include "ui/web_address.h"

namespace rm::ui {

LinkLabel::LinkLabel(const QString& heading, const QString& address, const QString& shown) : address_(address) {
    // The second line is the shown text when given, else the address itself; plain text keeps
    // characters in a path from being read as markup.
    setText(heading + QLatin1Char('\n') + (shown.isEmpty() ? address : shown));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(DisplayFont(11));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(p);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A release after the pointer has left the label does not count; the base handler runs either
    // way.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void LinkLabel::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // Only unmodified keys follow the link; everything else, including Tab, goes to QLabel.
    if (e->modifiers() == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

Versions::Versions(AppContext& app, QWidget* parent)
    : PlacedDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(tr("ゲームについて"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(pal);

    Title = CentredCaption(QStringLiteral("Rallymoor"), 24, QColor(0, 192, 0));
    VersionLabel = CentredCaption(tr("～Ver.%1～").arg(QString::fromStdString(VersionText(app.game.SystemSaves.Versions))),
                                  14.25, QColor(255, 128, 0));
    QLabel* credit = CentredCaption(tr("企画・プログラム・絵\nRallymoor 制作チーム"), 14.25, QColor(0, 0, 255));
    SavesLabel = CentredCaption(tr("セーブデータの場所\n%1").arg(QString::fromStdString(app.files.Dir().string())), 10,
                                QColor(255, 0, 255));
    // Selectable so the player can copy the save folder path.
    SavesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both links lead to the help page installed with the game: the first by
    // name, the second by its file, for a player whose browser wants the path.
    const QString help = HelpPageAddress();
    HomeLink = new LinkLabel(tr("ホームページ　クリック↓"), help, tr("遊び方（ヘルプ）のページ"));
    // The same address again, with its local file path shown as the second line.
    SpareLink = new LinkLabel(tr("繋がらないときは　↓"), help, QUrl(help).toLocalFile());
    for (LinkLabel* link : {HomeLink, SpareLink})
        connect(link, &LinkLabel::clicked, this, [&app, link] { OpenWebAddress(app.game, link->Address()); });
    Command1 = new QPushButton(tr("閉じる"));
    Command1->setFont(DisplayFont(11));
    // Enter closes the dialog unless a focused link takes the key first.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    for (QWidget* w : {static_cast<QWidget*>(Title), static_cast<QWidget*>(VersionLabel), static_cast<QWidget*>(credit),
                       static_cast<QWidget*>(SavesLabel), static_cast<QWidget*>(HomeLink),
                       static_cast<QWidget*>(SpareLink)})
        layout->addWidget(w);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    // The size hint is taken only after every widget is in the layout; taken earlier, it would
    // leave later widgets out.
    setFixedSize(sizeHint());
}

}  // namespace rm::ui
