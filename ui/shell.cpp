/*
 * Starts the program's windows and keeps a pointer to the latest of each kind. Construction ties
 * the screen, game, files and AppContext together in member order, then connects the rules to the
 * game. The frame deletes itself on close, after writing the settings and the current slot, and
 * then reopens the title. RefreshAll reaches the frame only through refreshFrame_, and only while
 * frame_ is set.
 */
#include "ui/shell.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "core/calendar.h"
#include "core/money.h"
#include "core/windows/new_game_window.h"
#include "core/windows/title_window.h"
#include "season/rules_wiring.h"
#include "ui/fonts.h"

namespace rm::ui {

namespace {

// Stands where the frame of a running game goes until the frame itself is
// connected: it shows the game's caption and saves into the slot on close.
class StandInFrame : public QMainWindow {
public:
    // The save-and-quit item only closes the window; the saving is in closeEvent, so any way of
    // closing saves.
    StandInFrame(AppContext& app, std::function<void()> showTitle) : app_(app), showTitle_(std::move(showTitle)) {
        auto* file = menuBar()->addMenu(QStringLiteral("ファイル"));
        file->addAction(QStringLiteral("セーブして終了する"), this, &QWidget::close);
        file->addAction(QStringLiteral("設定"), this, [this] { app_.game.OpenWindow(WindowId::SetWIn); });
        auto* info = menuBar()->addMenu(QStringLiteral("情報"));
        info->addAction(QStringLiteral("バージョン"), this, [this] { app_.game.OpenWindow(WindowId::Versions); });
        auto* label = new QLabel(QStringLiteral("Rallymoor"));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(DisplayFont(24));
        setCentralWidget(label);
        resize(800, 600);
    }

    // Rebuilt from the save on each refresh: team, manager, then year, month and week all split
    // out of one date value, then the funds as FormatMoney writes them.
    void RefreshAll() {
        const SaveData& s = app_.game.Saves;
        const int d = s.Wilds.DateData;
        setWindowTitle(QString::fromStdString("チーム名 " + s.TeamName + "　監督名 " + s.YourName + "　" +
                                              std::to_string(YearOf(d)) + "年目 " + std::to_string(MonthOf(d)) +
                                              "月 " + std::to_string(WeekOf(d)) + "週　資金 " +
                                              FormatMoney(s.Shikin)));
    }

protected:
    // Settings are written before the slot numbered GameNumber, and the title comes back only
    // after both.
    void closeEvent(QCloseEvent* e) override {
        Game& g = app_.game;
        app_.files.WriteSettings(g.SystemSaves);
        app_.files.WriteSlot(g.SystemSaves.GameNumber, g.Saves);
        e->accept();
        showTitle_();
    }

private:
    AppContext& app_;
    std::function<void()> showTitle_;
};

}  // namespace

// Member order matters: game_ is built on screen_, and app_ holds game_ and files_; the screen is
// told of app_ only once it exists.
Shell::Shell(std::filesystem::path dataDir, int messageAutoCloseMs, uint64_t seed)
    : screen_(messageAutoCloseMs), game_(screen_, seed), files_(std::move(dataDir)), app_{game_, files_} {
    screen_.SetApp(&app_);
    ConnectRules(game_);
}

// Deleting a null pointer does nothing, so a window never shown is fine here.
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

// The refresh closure holds the frame by raw pointer; RefreshAll checks frame_ before calling it,
// since the frame deletes itself on close.
void Shell::ShowFrame() {
    auto* frame = new StandInFrame(app_, [this] { ShowTitle(); });
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame_ = frame;
    refreshFrame_ = [frame] { frame->RefreshAll(); };
    frame->RefreshAll();
    frame->show();
}

void Shell::RefreshAll() {
    if (frame_ && refreshFrame_) refreshFrame_();
}

BeginForm* Shell::TitleWindow() const { return title_; }
NewGameWin* Shell::NewGameWindow() const { return newGame_; }
QWidget* Shell::FrameWindow() const { return frame_; }

void Shell::WriteSettings() { files_.WriteSettings(game_.SystemSaves); }

}  // namespace rm::ui
