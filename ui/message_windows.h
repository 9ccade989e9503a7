// The two small windows through which the game speaks: a message with one
// button (MeSForm) and a yes/no question (MesQWin).
#pragma once

#include <QDialog>
#include <QTimer>

#include "ui/accessibility.h"

class QLabel;
class QPushButton;

namespace rm::ui {

constexpr int kMessageAutoCloseMs = 10000;

// The common look: white, a framed text in dark blue bold Gothic, buttons below.
// A screen reader hears it as an alert named by its text when it opens.
class MessageLook : public QDialog, public Spoken {
    Q_OBJECT

public:
    MessageLook(const QString& text, const QString& caption, int fontSize, QWidget* parent);

    QLabel* Comment = nullptr;
    // The text as given, CR LF and all.
    const QString& Text() const { return text_; }

    QString SpokenName() const override;
    QAccessible::Role SpokenRole() const override { return QAccessible::AlertMessage; }

protected:
    void showEvent(QShowEvent* e) override;
    // Lays the window out round its buttons and centres it on the screen.
    void Finish(const QList<QPushButton*>& buttons);

private:
    QString text_;
};

class MeSForm : public MessageLook {
    Q_OBJECT

public:
    // An autoCloseMs of 0 keeps the message open until it is closed.
    MeSForm(const QString& text, const QString& caption, int fontSize, int autoCloseMs, QWidget* parent);
    bool ClosesByItself() const { return autoCloseMs_ > 0; }

    QPushButton* Command1 = nullptr;  // "閉じる"

protected:
    void showEvent(QShowEvent* e) override;

private:
    int autoCloseMs_;
    QTimer autoClose_;
};

class MesQWin : public MessageLook {
    Q_OBJECT

public:
    // The button Enter presses: はい, or いいえ in a question whose yes
    // destroys what the player made.
    enum class Default { kYes, kNo };
    MesQWin(const QString& text, const QString& caption, int fontSize, QWidget* parent, Default answer = Default::kYes);

    QPushButton* Yes = nullptr;  // "はい"
    QPushButton* No = nullptr;   // "いいえ", which Escape answers too
    bool Answer() const { return answer_; }

    void reject() override;  // Escape

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Answered(bool yes);

    bool answer_ = false;
    bool answered_ = false;
};

}  // namespace rm::ui
