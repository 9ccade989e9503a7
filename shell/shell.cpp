#include "shell/shell.h"

#include "shell/new_game_window.h"
#include "game/rules_wiring.h"
#include "game/title_rules.h"
#include "shell/title_window.h"
#include "ui/main_game_win.h"

namespace rm::ui {

Shell::Shell(std::filesystem::path dataDir, int messageAutoCloseMs, uint64_t seed)
    : screen_(messageAutoCloseMs), game_(screen_, seed), files_(std::move(dataDir), SlotIsPlayable), app_{game_, files_} {
    screen_.SetApp(&app_);
    // The results of a finished game go beside the program, next to Data/.
    ConnectRules(game_, files_.Dir().parent_path());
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

void Shell::WriteSettings() { files_.WriteSettings(game_.SystemSaves); }

}  // namespace rm::ui
