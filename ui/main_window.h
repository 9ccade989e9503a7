// The frame of a running game: caption, toolbar, menus, the status windows
// inside it, when the game may be left, and pausing the clock while another
// window of the game is in front.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include "ui/app_context.h"
#include "ui/child_window.h"
#include "ui/toolbar.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace rm::ui {

class HomeWin;

// "チーム名 X　監督名 Y　1年目 4月 1週　資金 3000万円".
Text FrameCaption(const SaveData& s);

// A menu caption without its mnemonic: "翌週(&N)" and "&Next week" give
// "翌週" and "Next week".
QString PlainCaption(const QString& caption);

// What the toolbar button opens (button 0, 翌週, starts the clock instead).
WindowId ToolbarWindow(int button);

// Whether the frame's size at a close is the player's to keep: only on a
// screen that holds the frame at its full first size (with the window
// manager's decorations), and not while it is still the size a smaller
// screen forced on it at opening (`forced`, empty when none was).
bool KeepsFrameSize(QSize frame, QSize forced, QSize decorations, QSize available);

// The menu items under their own names.
struct GameMenus {
    QAction* FErase = nullptr;
    QAction* FSave = nullptr;
    QAction* FSet = nullptr;
    QAction* Gsele = nullptr;
    QAction* GNext = nullptr;  // 翌週, the toolbar's first button
    QAction* GShousai = nullptr;
    QAction* GIti = nullptr;
    QAction* GShiai = nullptr;
    QAction* GPra = nullptr;
    QAction* GItem = nullptr;
    QAction* TShousai = nullptr;
    QAction* Tkanri = nullptr;
    QAction* Titi = nullptr;
    QAction* TTenant = nullptr;
    QAction* WZimu = nullptr;
    QAction* WPraHou = nullptr;
    QAction* WHS = nullptr;
    QAction* WSS = nullptr;
    QAction* WNendo = nullptr;  // 年度成績
    QAction* WYotei = nullptr;
    QAction* Iver = nullptr;
    QAction* IHP = nullptr;
    QAction* IHelp = nullptr;  // ヘルプ (F1): the page of ＨＰ
};

class MainGameWIn : public QMainWindow, public ChildHost {
    Q_OBJECT

public:
    // Deletes itself when it has closed; showTitle runs after the game has
    // been saved into its slot.
    MainGameWIn(AppContext& app, std::function<void()> showTitle, QWidget* parent = nullptr);
    ~MainGameWIn() override;

    // The whole status: map, caption, open status windows, toolbar, court counts.
    void RefreshAll() override;
    void RefreshStatus();

    void DrawToolbar();
    void PressToolbarButton(int button);
    void ReleaseToolbarButton(int button);
    void RunToolbarCommand(int button);

    // Opens a modal window of the game over the frame and re-reads the game
    // when it has closed: what every menu item, toolbar button and window
    // button that opens a modal window does. Nothing for a window the game
    // does not have yet.
    void OpenModalAndRefresh(WindowId id) override;

    ChildWindow* Child(int number) const override;
    ChildWindow* OpenChild(int number) override;
    void ActivateChild(int number) override;
    void CloseFrame() override { close(); }
    QWidget* FrameWidget() override { return this; }
    QMdiSubWindow* ChildFrameOf(int number) const;
    HomeWin* Home() const;

    // The clock's interval is above 0 (the date window is open and time runs).
    bool ClockRunning() const;
    // Not paused by another window of the game in front of the frame.
    bool ClockEnabled() const { return clockEnabled_; }
    bool IsClosing() const { return closed_; }
    // The desktop is going away: the frame's size and the status windows'
    // places go into the settings as a close would put them, and the game is
    // saved without a question. The frame stays as it is. True when written.
    bool SaveUnasked();

    const GameMenus& Menus() const { return menus_; }
    // The menu item each toolbar button is, left to right.
    QAction* ToolbarAction(int button) const { return toolbarActions_[static_cast<size_t>(button)]; }
    // F10: the menu bar, open at its first menu.
    void OpenMenuBar();
    ToolbarStrip* Toolbar() const { return toolbar_; }
    QMdiArea* ClientArea() const { return area_; }

    static constexpr int kDefaultWidth = 1024;
    static constexpr int kDefaultHeight = 720;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class ChildFrame;

    void BuildMenus();
    // Menu captions in the screen's language, and the toolbar's tips.
    void SetCaptions();
    void NextWeek();
    void WatchAlt(QEvent* e);
    // Menus, toolbar, caption and status windows in the screen's language.
    void Retranslate();
    void UpdateMenuStates();
    void PlaceOnScreen();
    void StoreFrameSize();
    void StoreChildPlaces();
    void CloseStep();
    void EraseTeam();
    void ShowChild(int number);
    void ForgetChild(int number);
    bool ToolbarButtonEnabled(int button) const;

    bool OurWindowInFront() const;
    void UpdateClockGate();
    void Activation();
    void Deactivation();

    AppContext& app_;
    std::function<void()> showTitle_;
    ToolbarStrip* toolbar_ = nullptr;
    QMdiArea* area_ = nullptr;
    GameMenus menus_;
    std::array<QAction*, kToolbarButtons> toolbarActions_{};
    // Alt pressed with no other key yet: its release opens the menu bar.
    bool altAlone_ = false;
    std::vector<std::pair<QAction*, WindowId>> modalItems_;
    std::vector<std::pair<QAction*, int>> childItems_;
    // Every menu and item with the source of its caption.
    std::vector<std::pair<QAction*, const char*>> captions_;
    // The open status windows by number.
    std::map<int, QPointer<QMdiSubWindow>> children_;
    bool clockEnabled_ = false;
    bool placedOnShow_ = false;
    // The size a screen smaller than the kept size gave the frame at opening.
    QSize forcedSize_;
    bool closed_ = false;
};

}  // namespace rm::ui
