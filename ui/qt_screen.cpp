#include "ui/qt_screen.h"

#include <QApplication>

#include "core/message_settings.h"
#include "ui/game_sound.h"
#include "ui/language.h"
#include "ui/window_registry.h"

namespace rm::ui {

namespace {

// Modal windows stand over the window the player is looking at.
QWidget* ActiveParent(const QWidget* leaving = nullptr) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    if (w && w == leaving) w = w->parentWidget();
    return w;
}

}  // namespace

void QtScreen::ShowMessage(const Text& text, const Text& caption, int fontSize) {
    Show(text, caption, fontSize, autoCloseMs_);
}

void QtScreen::ShowMessageUntilClosed(const Text& text, const Text& caption, int fontSize) {
    Show(text, caption, fontSize, 0);
}

void QtScreen::Show(const Text& text, const Text& caption, int fontSize, int autoCloseMs) {
    // A new message replaces the one on the screen; the older caller goes on
    // as if its message had been closed.
    QPointer<MeSForm> older = showing_;
    QWidget* parent = ActiveParent(older);
    if (older) older->reject();

    // A player who reads slowly (or through a screen reader) may keep every
    // message until it is closed.
    const bool waits = app_ && app_->prefs && MessagesWait(*app_->prefs);
    QPointer<MeSForm> form = new MeSForm(Shown(text), Shown(caption), fontSize, waits ? 0 : autoCloseMs, parent);
    showing_ = form;
    PlaySound(SoundCue::kMessageChime);
    form->exec();
    delete form.data();
}

bool QtScreen::AskYesNo(const Text& text, const Text& caption, int fontSize) {
    return Ask(text, caption, fontSize, MesQWin::Default::kYes);
}

bool QtScreen::AskBeforeDestroying(const Text& text, const Text& caption, int fontSize) {
    return Ask(text, caption, fontSize, MesQWin::Default::kNo);
}

bool QtScreen::Ask(const Text& text, const Text& caption, int fontSize, MesQWin::Default answer) {
    // A second question stands over the first: each waits for its own answer.
    QPointer<MesQWin> form = new MesQWin(Shown(text), Shown(caption), fontSize, ActiveParent(), answer);
    PlaySound(SoundCue::kMessageChime);
    form->exec();
    const bool yes = form ? form->Answer() : false;
    delete form.data();
    return yes;
}

void QtScreen::OpenWindow(WindowId id) {
    if (!app_) return;
    app_->windows.Open(id, *app_, ActiveParent());
}

bool QtScreen::HasWindow(WindowId id) const { return app_ && app_->windows.Has(id); }

void QtScreen::PlaySound(SoundCue cue) {
    if (sound_) sound_->Play(cue);
}

}  // namespace rm::ui
