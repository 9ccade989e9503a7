#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "core/calendar.h"
#include "core/money.h"
#include "core/text.h"
#include "game/leave_game.h"
#include "ui/date_window.h"
#include "ui/focus_ring.h"
#include "ui/language.h"
#include "ui/screen_scale.h"
#include "ui/toolbar.h"
#include "ui/web_address.h"
#include "ui/window_places.h"
#include "ui/window_registry.h"

namespace rm::ui {

namespace {

QIcon FrameIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 230, 40));
    p.setPen(QPen(QColor(90, 120, 10), 1.5));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2.2));
    QPainterPath seam;
    seam.moveTo(7, 6);
    seam.cubicTo(16, 12, 16, 20, 7, 26);
    seam.moveTo(25, 6);
    seam.cubicTo(16, 12, 16, 20, 25, 26);
    p.drawPath(seam);
    return QIcon(pm);
}

}  // namespace

Text FrameCaption(const SaveData& s) {
    return Text(RM_TEXT("ui", "チーム名 %1　監督名 %2　%3　資金 %4"), Verbatim{s.TeamName}, Verbatim{s.YourName},
                Date{s.Wilds.DateData, DateForm::kSpaced}, Money{s.Shikin});
}

WindowId ToolbarWindow(int button) {
    static constexpr std::array<WindowId, kToolbarButtons> kWindows{
        WindowId::MatchDay,  // unused: 翌週 starts the clock
        WindowId::PracMenuWin, WindowId::GameSetWin, WindowId::ItemsWin, WindowId::SetWIn,
        WindowId::ZimuWin,     WindowId::PlayerSetWin, WindowId::WholeTochiWin,
    };
    return kWindows[static_cast<size_t>(button)];
}

// The sub-window around a status window. A close by the user stores the place
// and clears the open flag; when the frame itself goes, nothing is closed this
// way and the flag stays, so the window comes back with the next game.
class ChildFrame : public QMdiSubWindow {
public:
    ChildFrame(MainGameWIn& frame, int number) : frame_(frame), number_(number) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowIcon(frame.windowIcon());
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        QMdiSubWindow::closeEvent(e);
        if (!e->isAccepted() || frame_.IsClosing()) return;
        SystemData& sys = frame_.app_.game.SystemSaves;
        StoreFormPosition(this, sys, number_);
        FormVisibleOf(sys, number_) = kFalse;
        frame_.ForgetChild(number_);
    }

private:
    MainGameWIn& frame_;
    int number_;
};

MainGameWIn::MainGameWIn(AppContext& app, std::function<void()> showTitle, QWidget* parent)
    : QMainWindow(parent), app_(app), showTitle_(std::move(showTitle)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(FrameIcon());

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new ToolbarStrip(client);
    area_ = new QMdiArea(client);
    // A frame smaller than the status windows' places scrolls to them.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(toolbar_);
    layout->addWidget(area_, 1);
    setCentralWidget(client);
    connect(toolbar_, &ToolbarStrip::Pressed, this, &MainGameWIn::PressToolbarButton);
    connect(toolbar_, &ToolbarStrip::Released, this, &MainGameWIn::ReleaseToolbarButton);

    BuildMenus();
    PlaceOnScreen();
    qApp->installEventFilter(this);
    ShowFocusRings();

    ResultsCategory = 5;
    RefreshAll();
}

MainGameWIn::~MainGameWIn() { qApp->removeEventFilter(this); }

void MainGameWIn::BuildMenus() {
    auto item = [this](QMenu* menu, const char* caption) {
        QAction* a = menu->addAction(QString());
        captions_.emplace_back(a, caption);
        return a;
    };
    auto submenu = [this](QMenu* parent, const char* caption) {
        QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        captions_.emplace_back(menu->menuAction(), caption);
        return menu;
    };
    auto modal = [this, item](QMenu* menu, const char* caption, WindowId id) {
        QAction* a = item(menu, caption);
        connect(a, &QAction::triggered, this, [this, id] { OpenModalAndRefresh(id); });
        modalItems_.emplace_back(a, id);
        return a;
    };
    auto child = [this, item](QMenu* menu, const char* caption, int number) {
        QAction* a = item(menu, caption);
        connect(a, &QAction::triggered, this, [this, number] { ShowChild(number); });
        childItems_.emplace_back(a, number);
        return a;
    };
    GameMenus& m = menus_;

    QMenu* file = submenu(nullptr, QT_TR_NOOP("ファイル(&F)"));
    m.FErase = item(file, QT_TR_NOOP("このチームを消す(&E)"));
    connect(m.FErase, &QAction::triggered, this, &MainGameWIn::EraseTeam);
    m.FSave = item(file, QT_TR_NOOP("セーブして終了する(&Q)"));
    m.FSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m.FSave, &QAction::triggered, this, &QWidget::close);
    file->addSeparator();
    m.FSet = modal(file, QT_TR_NOOP("設定(&S)"), WindowId::SetWIn);

    QMenu* game = submenu(nullptr, QT_TR_NOOP("ゲーム(&G)"));
    m.GNext = item(game, QT_TR_NOOP("翌週(&N)"));
    connect(m.GNext, &QAction::triggered, this, &MainGameWIn::NextWeek);
    game->addSeparator();
    QMenu* players = submenu(game, QT_TR_NOOP("選手(&P)"));
    m.Gsele = child(players, QT_TR_NOOP("選手選択(&G)"), kSensyuShosaiWin);
    m.GShousai = child(players, QT_TR_NOOP("選手詳細(&D)"), kSensyuWin);
    m.GIti = modal(players, QT_TR_NOOP("選手一覧(&L)"), WindowId::PlayerSetWin);
    m.GShiai = modal(game, QT_TR_NOOP("試合申込み(&M)"), WindowId::GameSetWin);
    m.GPra = modal(game, QT_TR_NOOP("練習設定(&R)"), WindowId::PracMenuWin);
    m.GItem = modal(game, QT_TR_NOOP("アイテム一覧(&I)"), WindowId::ItemsWin);
    QMenu* land = submenu(game, QT_TR_NOOP("土地(&L)"));
    m.TShousai = child(land, QT_TR_NOOP("土地詳細(&D)"), kTochiInfoWin);
    m.Tkanri = modal(land, QT_TR_NOOP("土地管理(&M)"), WindowId::TochiWin);
    m.Titi = modal(land, QT_TR_NOOP("土地一覧(&O)"), WindowId::WholeTochiWin);
    m.TTenant = modal(land, QT_TR_NOOP("テナント(&T)"), WindowId::TennantBuilt);
    QMenu* other = submenu(game, QT_TR_NOOP("その他(&O)"));
    m.WZimu = modal(other, QT_TR_NOOP("事務(&O)"), WindowId::ZimuWin);
    m.WPraHou = child(other, QT_TR_NOOP("練習報告(&R)"), kPrahoukokuWin);
    m.WHS = child(other, QT_TR_NOOP("日付・資金(&D)"), kHomeWin);
    m.WSS = child(other, QT_TR_NOOP("試合成績(&M)"), kGameSeisekiWin);
    m.WNendo = modal(other, QT_TR_NOOP("年度成績(&S)"), WindowId::SeasonHistory);
    m.WYotei = child(other, QT_TR_NOOP("予定(&P)"), kThisWeekWin);

    QMenu* info = submenu(nullptr, QT_TR_NOOP("情報(&I)"));
    m.Iver = modal(info, QT_TR_NOOP("バージョン(&A)"), WindowId::Versions);
    m.IHP = item(info, QT_TR_NOOP("ＨＰ(&P)"));
    connect(m.IHP, &QAction::triggered, this, [this] { OpenHelpPage(app_.game); });
    // The same page under the name players look for, on the key they press.
    m.IHelp = item(info, QT_TR_NOOP("ヘルプ(&H)"));
    m.IHelp->setShortcut(QKeySequence(Qt::Key_F1));
    connect(m.IHelp, &QAction::triggered, m.IHP, &QAction::trigger);

    // The toolbar's buttons are these items: the same name, key, tip and
    // greying in the menu, on the strip and on the keyboard. The function
    // keys follow the faces from the left, F1 being help.
    toolbarActions_ = {m.GNext, m.GPra, m.GShiai, m.GItem, m.FSet, m.WZimu, m.GIti, m.Titi};
    for (int i = 0; i < kToolbarButtons; ++i)
        toolbarActions_[static_cast<size_t>(i)]->setShortcut(QKeySequence(Qt::Key_F2 + i));
    toolbar_->SetActions(toolbarActions_);

    // F10, and Alt alone where the style does not already do it, open the
    // menu bar at its first menu.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, &MainGameWIn::OpenMenuBar);
    addAction(menuKey);

    for (QMenu* menu : {file, game, players, land, other, info})
        connect(menu, &QMenu::aboutToShow, this, &MainGameWIn::UpdateMenuStates);
    SetCaptions();
    UpdateMenuStates();
}

void MainGameWIn::SetCaptions() {
    for (auto& [action, caption] : captions_) action->setText(tr(caption));
    for (QAction* a : toolbarActions_)
        a->setToolTip(tr("%1 (%2)").arg(PlainCaption(a->text()), a->shortcut().toString(QKeySequence::NativeText)));
}

void MainGameWIn::OpenMenuBar() {
    if (QAction* first = menuBar()->actions().value(0)) menuBar()->setActiveAction(first);
}

void MainGameWIn::NextWeek() {
    if (OpenChild(kHomeWin)) Home()->SetInterval(kDaySpeedMs);
}

QString PlainCaption(const QString& caption) {
    QString plain = caption;
    // A Japanese caption carries its letter in brackets after the words.
    static const QRegularExpression kBracketed(QStringLiteral("\\(&.\\)$"));
    plain.remove(kBracketed);
    return QString(plain).remove(QRegularExpression(QStringLiteral("&(?=.)")));
}

void MainGameWIn::Retranslate() {
    SetCaptions();
    toolbar_->Retranslate();
    RefreshStatus();
    // A status window that cannot put its own texts into the new language
    // is opened again in it, at its place.
    std::vector<int> reopen;
    for (const auto& [number, sub] : children_)
        if (ChildWindow* w = Child(number); w && !w->Retranslate()) reopen.push_back(number);
    for (int number : reopen) {
        if (QMdiSubWindow* sub = ChildFrameOf(number)) {
            StoreFormPosition(sub, app_.game.SystemSaves, number);
            ForgetChild(number);
            delete sub;
        }
        OpenChild(number);
    }
}

void MainGameWIn::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Told once for the frame when the language changes; the status windows
    // are redone from here, after the event has reached every widget.
    if (e->type() == QEvent::LanguageChange && !closed_)
        QMetaObject::invokeMethod(this, &MainGameWIn::Retranslate, Qt::QueuedConnection);
}

// Windows that later parts of the game bring are listed but greyed out until
// they exist.
void MainGameWIn::UpdateMenuStates() {
    const Screen& screen = app_.game.screen();
    for (auto& [action, id] : modalItems_) action->setEnabled(screen.HasWindow(id));
    for (auto& [action, number] : childItems_) action->setEnabled(app_.windows.HasChild(number));
}

bool KeepsFrameSize(QSize frame, QSize forced, QSize decorations, QSize available) {
    const QSize fullSize = QSize(MainGameWIn::kDefaultWidth, MainGameWIn::kDefaultHeight) + decorations;
    const bool fullSizeFits = fullSize.width() <= available.width() && fullSize.height() <= available.height();
    return fullSizeFits && frame != forced;
}

void MainGameWIn::PlaceOnScreen() {
    const auto& size = app_.game.SystemSaves.FormSize;
    QSize wanted(size[0] / kTwipsPerPixel, size[1] / kTwipsPerPixel);
    if (wanted.width() <= 0 || wanted.height() <= 0) wanted = {kDefaultWidth, kDefaultHeight};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), wanted);
    // A screen smaller than the size kept, with room left for the window
    // manager's caption and borders, shrinks the frame for this run only; the
    // status area scrolls to what no longer shows.
    const QSize decorations = RoomForFrame() - QSize(kDefaultWidth, kDefaultHeight);
    const QSize fitted = wanted.boundedTo(avail.size() - decorations);
    if (fitted != wanted) forcedSize_ = fitted;
    resize(fitted);
    move(avail.center() - QPoint(fitted.width() / 2, fitted.height() / 2));
    // A frame left minimized opens normal: a game that starts out of sight
    // looks as if it never started.
    if (size[2] == 2) setWindowState(Qt::WindowMaximized);
}

void MainGameWIn::StoreFrameSize() {
    auto& size = app_.game.SystemSaves.FormSize;
    const QScreen* screen = this->screen();
    const QSize decorations = frameGeometry().size() - geometry().size();
    if (!screen || KeepsFrameSize(this->size(), forcedSize_, decorations, screen->availableGeometry().size())) {
        size[0] = width() * kTwipsPerPixel;
        size[1] = height() * kTwipsPerPixel;
    }
    size[2] = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

// ---- refresh ----

void MainGameWIn::RefreshAll() {
    if (closed_) return;
    // DrawGroundsMap and DrawTenants: the map is present whenever the frame is.
    if (ChildWindow* map = OpenChild(kVisualWindow)) map->Refresh();
    RefreshStatus();
    // RefreshCourtCounts, which likewise keeps the land information window open.
    if (ChildWindow* info = OpenChild(kTochiInfoWin)) info->RefillCourtCounts();
}

void MainGameWIn::RefreshStatus() {
    if (closed_) return;
    const SystemData& sys = app_.game.SystemSaves;
    setWindowTitle(Shown(FrameCaption(app_.game.Saves)));
    static constexpr std::array<int, 7> kOrder{kHomeWin,         kThisWeekWin, kPrahoukokuWin, kGameSeisekiWin,
                                               kSensyuShosaiWin, kSensyuWin,   kTochiInfoWin};
    for (int number : kOrder) {
        if (!FormVisibleOf(sys, number)) continue;
        if (ChildWindow* w = OpenChild(number)) w->Refresh();
    }
    DrawToolbar();
}

// ---- toolbar ----

bool MainGameWIn::ToolbarButtonEnabled(int button) const {
    return button >= 0 && button < kToolbarButtons && toolbarActions_[static_cast<size_t>(button)]->isEnabled();
}

void MainGameWIn::DrawToolbar() {
    UpdateMenuStates();
    for (int i = 0; i < kToolbarButtons; ++i)
        toolbar_->DrawButton(i, ToolbarButtonEnabled(i) ? ToolbarFace::Released : ToolbarFace::Disabled);
}

void MainGameWIn::PressToolbarButton(int button) {
    if (ToolbarButtonEnabled(button)) toolbar_->DrawButton(button, ToolbarFace::Pressed);
}

void MainGameWIn::ReleaseToolbarButton(int button) {
    if (!ToolbarButtonEnabled(button)) return;
    toolbar_->DrawButton(button, ToolbarFace::Released);
    RunToolbarCommand(button);
}

void MainGameWIn::RunToolbarCommand(int button) {
    if (button >= 0 && button < kToolbarButtons) toolbarActions_[static_cast<size_t>(button)]->trigger();
}

void MainGameWIn::OpenModalAndRefresh(WindowId id) {
    if (!app_.game.screen().HasWindow(id)) return;
    app_.game.OpenWindow(id);
    RefreshAll();
}

// ---- child windows ----

void MainGameWIn::ActivateChild(int number) {
    if (QMdiSubWindow* sub = ChildFrameOf(number)) area_->setActiveSubWindow(sub);
}

ChildWindow* MainGameWIn::Child(int number) const {
    const QMdiSubWindow* sub = ChildFrameOf(number);
    return sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
}

QMdiSubWindow* MainGameWIn::ChildFrameOf(int number) const {
    const auto it = children_.find(number);
    return it == children_.end() ? nullptr : it->second.data();
}

HomeWin* MainGameWIn::Home() const { return qobject_cast<HomeWin*>(Child(kHomeWin)); }

ChildWindow* MainGameWIn::OpenChild(int number) {
    if (closed_) return nullptr;
    if (ChildWindow* open = Child(number)) return open;
    const WindowDescription* row = app_.windows.FindChild(number);
    ChildWindow* content = app_.windows.MakeChild(number, app_, *this);
    if (!content) return nullptr;
    auto* sub = new ChildFrame(*this, number);
    sub->setWidget(content);
    area_->addSubWindow(sub);
    content->SizeFrame(*sub);
    SystemData& sys = app_.game.SystemSaves;
    if (sys.FormPosition[0][number] == 0 && sys.FormPosition[1][number] == 0) {
        // Never placed: lay the status windows out side by side rather than
        // piling every one of them on the top-left corner.
        sys.FormPosition[0][number] = row->firstPlace.x() * kTwipsPerPixel;
        sys.FormPosition[1][number] = row->firstPlace.y() * kTwipsPerPixel;
    }
    RestoreFormPosition(sub, sys, number);
    FormVisibleOf(sys, number) = kTrue;
    children_[number] = sub;
    if (number == kHomeWin) Home()->SetClockEnabled(clockEnabled_);
    sub->show();
    content->Refresh();
    return content;
}

void MainGameWIn::ShowChild(int number) {
    OpenChild(number);
    if (QMdiSubWindow* sub = ChildFrameOf(number)) area_->setActiveSubWindow(sub);
}

void MainGameWIn::ForgetChild(int number) { children_.erase(number); }

bool MainGameWIn::ClockRunning() const {
    const HomeWin* home = Home();
    return home && home->ClockRunning();
}

// ---- activation: the clock runs only while no other window of the game is
// in front of the frame; another program in front does not stop it ----

bool MainGameWIn::OurWindowInFront() const {
    if (QApplication::activeModalWidget()) return true;
    const QWidget* active = QApplication::activeWindow();
    return active && active != this;
}

void MainGameWIn::Activation() {
    clockEnabled_ = true;
    if (OpenChild(kHomeWin)) Home()->SetClockEnabled(true);
    RefreshAll();
    DrawToolbar();
}

void MainGameWIn::Deactivation() {
    clockEnabled_ = false;
    if (HomeWin* home = Home()) home->SetClockEnabled(false);
}

void MainGameWIn::UpdateClockGate() {
    if (closed_) return;
    if (OurWindowInFront()) {
        if (clockEnabled_) Deactivation();
    } else if (!clockEnabled_) {
        Activation();
    }
}

bool MainGameWIn::event(QEvent* e) {
    if (!closed_) {
        if (e->type() == QEvent::WindowActivate && !OurWindowInFront()) Activation();
        if (e->type() == QEvent::WindowDeactivate) UpdateClockGate();
    }
    return QMainWindow::event(e);
}

// Window systems differ in whether the frame is activated again when a dialog
// in front of it closes (without a window manager it never is), so the frame
// also watches the game's other top-level windows come and go.
bool MainGameWIn::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseButtonPress) WatchAlt(e);
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this && watched->isWidgetType()) {
        const auto* w = static_cast<const QWidget*>(watched);
        const Qt::WindowType kind = w->windowType();
        if (w->isWindow() && kind != Qt::Popup && kind != Qt::ToolTip && !closed_) {
            // Pause at once, before the dialog's first event: no tick may run behind it.
            if (type == QEvent::Show && w->isModal() && clockEnabled_) Deactivation();
            QMetaObject::invokeMethod(this, &MainGameWIn::UpdateClockGate, Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// Alt pressed and let go with no other key between opens the menu bar, as
// desktops do, where the style leaves that undone.
void MainGameWIn::WatchAlt(QEvent* e) {
    if (style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, menuBar())) return;
    if (e->type() == QEvent::MouseButtonPress) {
        altAlone_ = false;
        return;
    }
    const auto* k = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::KeyPress) {
        altAlone_ = k->key() == Qt::Key_Alt;
    } else if (k->key() == Qt::Key_Alt && altAlone_) {
        altAlone_ = false;
        if (isActiveWindow() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            OpenMenuBar();
    }
}

void MainGameWIn::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!placedOnShow_) {
        // The status windows opened while the frame was being built could not
        // be measured against its client area yet; now they can.
        placedOnShow_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (const auto& [number, sub] : children_)
                    if (sub) RestoreFormPosition(sub, app_.game.SystemSaves, number);
            },
            Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(this, &MainGameWIn::UpdateClockGate, Qt::QueuedConnection);
}

// ---- leaving the game ----

void MainGameWIn::closeEvent(QCloseEvent* e) {
    if (closed_) {
        e->accept();
        return;
    }
    StoreFrameSize();
    if (!LeaveGame(app_.game, app_.files, ClockRunning())) {
        e->ignore();
        return;
    }
    e->accept();
    CloseStep();
}

void MainGameWIn::StoreChildPlaces() {
    // The status windows go with the frame: their places are kept, their open
    // flags stay as they are.
    SystemData& sys = app_.game.SystemSaves;
    for (const auto& [number, sub] : children_)
        if (sub) StoreFormPosition(sub, sys, number);
}

void MainGameWIn::CloseStep() {
    closed_ = true;
    qApp->removeEventFilter(this);
    if (HomeWin* home = Home()) home->SetInterval(kClockStopped);
    StoreChildPlaces();
    if (showTitle_) showTitle_();
}

bool MainGameWIn::SaveUnasked() {
    // A frame that has closed has saved already; the title is in front.
    if (closed_) return ::rm::SaveUnasked(app_.game, app_.files, /*inPlay=*/false);
    StoreFrameSize();
    StoreChildPlaces();
    return ::rm::SaveUnasked(app_.game, app_.files, /*inPlay=*/true);
}

void MainGameWIn::EraseTeam() {
    if (::rm::EraseTeam(app_.game)) close();
}

}  // namespace rm::ui
