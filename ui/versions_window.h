// The about box: product, version, credits and two links.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>
#include <functional>

#include "core/records.h"
#include "ui/app_context.h"

class QPushButton;

namespace rm::ui {

// A label that opens its address when clicked.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& heading, const QUrl& url);
    const QUrl& Url() const { return url_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QUrl url_;
};

class Versions : public QDialog {
public:
    Versions(SystemData& sys, QWidget* parent = nullptr);

    QLabel* Title = nullptr;
    QLabel* VersionLabel = nullptr;
    LinkLabel* HomeLink = nullptr;
    LinkLabel* SpareLink = nullptr;
    QPushButton* Command1 = nullptr;  // "閉じる"

    void done(int r) override;

private:
    SystemData& sys_;
};

void OpenVersions(AppContext& app, QWidget* parent);

}  // namespace rm::ui
