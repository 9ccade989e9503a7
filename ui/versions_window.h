// The about box: product, version, credits, where the saves are, and two
// links to the help page.
#pragma once

#include <QLabel>

#include "ui/app_context.h"
#include "ui/placed_dialog.h"

class QPushButton;

namespace rm::ui {

// A label that takes a click on its address; it shows its heading over a
// second line (the address itself unless told otherwise).
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& heading, const QString& address, const QString& shown = {});
    const QString& Address() const { return address_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Tab reaches the link; Enter or Space follows it.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString address_;
};

class Versions : public PlacedDialog {
    Q_OBJECT

public:
    Versions(AppContext& app, QWidget* parent = nullptr);

    QLabel* Title = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* SavesLabel = nullptr;  // where this run keeps Data/
    LinkLabel* HomeLink = nullptr;
    LinkLabel* SpareLink = nullptr;
    QPushButton* Command1 = nullptr;  // "閉じる"
};

}  // namespace rm::ui
