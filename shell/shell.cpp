#include "shell/shell.h"

#include <QApplication>

#include "game/leave_game.h"
#include "game/rules_wiring.h"
#include "game/settings_write.h"
#include "game/title_rules.h"
#include "season/season_history.h"
#include "season/week_save.h"
#include "shell/new_game_window.h"
#include "shell/title_window.h"
#include "shell/window_catalogue.h"
#include "ui/main_window.h"

namespace rm::ui {

Shell::Shell(std::filesystem::path dataDir, int messageAutoCloseMs, uint64_t seed, bool soundDevice)
    // The results of a finished game go beside the program, next to Data/.
    : screen_(messageAutoCloseMs),
      game_(MakeGame(screen_, seed, dataDir.parent_path())),
      files_(std::move(dataDir), SlotIsPlayable),
      // The difficulty is set only while the writer is settled (a new game,
      // a game loaded), so reading it on the writer's thread is safe.
      slotWriter_([this](int slot, const SaveData& s) { return files_.WriteSlot(slot, s, game_.difficulty); },
                  // A failure is told when it is known, not at the next hour:
                  // the clock stops on the morning the week is saved.
                  [this] {
                      QMetaObject::invokeMethod(&weekSaveNews_, [this] { TellWeekSaves(game_); }, Qt::QueuedConnection);
                  }),
      prefs_(ReadPreferences(PreferencesPath(files_.Dir()))),
      sound_(SoundSettingsFrom(prefs_), soundDevice),
      windows_(WindowCatalogue()),
      app_{game_, files_, windows_, {}, &prefs_, &sound_} {
    screen_.SetApp(&app_);
    game_.slotWriter = &slotWriter_;
    screen_.SetSound(&sound_);
}

Shell::~Shell() {
    delete title_.data();
    delete newGame_.data();
    delete frame_.data();
}

void Shell::ShowTitle() {
    auto* title = new BeginForm(*this);
    title_ = title;
    title->show();
}

void Shell::ShowNewGame() {
    auto* win = new NewGameWin(*this);
    newGame_ = win;
    win->show();
}

void Shell::ShowFrame() {
    // Loaded or new, the game in Saves now plays in its slot.
    OpenSeasonHistory(game_, files_.HistoryPath(game_.SystemSaves.GameNumber));
    auto* frame = new MainGameWIn(app_, [this] { ShowTitle(); });
    frame_ = frame;
    frame->show();
}

void Shell::RefreshAll() {
    if (frame_) frame_->RefreshAll();
}

BeginForm* Shell::TitleWindow() const { return title_; }
NewGameWin* Shell::NewGameWindow() const { return newGame_; }
MainGameWIn* Shell::FrameWindow() const { return frame_; }

bool Shell::SaveUnasked() {
    if (frame_) return frame_->SaveUnasked();
    return ::rm::SaveUnasked(game_, files_, /*inPlay=*/false);
}

void Shell::BringToFront() {
    QWidget* front = frame_ ? static_cast<QWidget*>(frame_.data())
                     : newGame_ ? static_cast<QWidget*>(newGame_.data())
                                : static_cast<QWidget*>(title_.data());
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w : {front, modal}) {
        if (!w) continue;
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void Shell::WriteSettings() { ::rm::WriteSettings(game_, files_); }

}  // namespace rm::ui
