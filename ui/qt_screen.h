// The screen of the real game: messages, questions and the registered windows.
#pragma once

#include <QPointer>

#include "core/screen.h"
#include "ui/app_context.h"
#include "ui/message_windows.h"

class QWidget;

namespace rm::ui {

class GameSound;

class QtScreen : public Screen {
public:
    // Tests pass a short auto-close time; the game keeps ten seconds.
    explicit QtScreen(int messageAutoCloseMs = kMessageAutoCloseMs) : autoCloseMs_(messageAutoCloseMs) {}

    // The windows opened through OpenWindow receive this context.
    void SetApp(AppContext* app) { app_ = app; }
    // Messages and questions chime, and the rules' sounds play, through it.
    void SetSound(GameSound* sound) { sound_ = sound; }

    void ShowMessage(const Text& text, const Text& caption, int fontSize) override;
    bool AskYesNo(const Text& text, const Text& caption, int fontSize) override;
    bool AskBeforeDestroying(const Text& text, const Text& caption, int fontSize) override;
    void ShowMessageUntilClosed(const Text& text, const Text& caption, int fontSize) override;
    void OpenWindow(WindowId id) override;
    bool HasWindow(WindowId id) const override;
    void PlaySound(SoundCue cue) override;

    // The message window on the screen, if any.
    MeSForm* ShowingMessage() const { return showing_; }

private:
    void Show(const Text& text, const Text& caption, int fontSize, int autoCloseMs);
    bool Ask(const Text& text, const Text& caption, int fontSize, MesQWin::Default answer);

    int autoCloseMs_;
    AppContext* app_ = nullptr;
    GameSound* sound_ = nullptr;
    QPointer<MeSForm> showing_;
};

}  // namespace rm::ui
