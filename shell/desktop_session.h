// How the running game meets its desktop: a logout, a shutdown or a signal
// keeps the game as the close would have kept it, and a second start of the
// game for the same data folder brings the running copy forward instead of
// starting another.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

class QLocalServer;
class QSessionManager;
class QSocketNotifier;

namespace rm::ui {

class Shell;

// On SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal,
// Ctrl+C) and on the session manager's request to commit its data, the game
// is saved without a question and the program ends. A second signal while
// that save runs ends the program at once. A signal the program was started
// with ignored (nohup) stays ignored. One watch at a time.
class ShutdownWatch : public QObject {
public:
    explicit ShutdownWatch(Shell& shell, QObject* parent = nullptr);
    ~ShutdownWatch() override;
    ShutdownWatch(const ShutdownWatch&) = delete;
    ShutdownWatch& operator=(const ShutdownWatch&) = delete;

private:
    void SaveAndEnd(const char* why);
    void SignalArrived();

    Shell& shell_;
    QSocketNotifier* notifier_ = nullptr;
    bool ending_ = false;
};

// The local socket a running copy listens on: one per user and data folder
// (the folder's canonical path), in the user's own runtime folder.
QString RunningCopyName(const std::filesystem::path& dataDir);

// Asks the copy running for this data folder to come forward. True when it
// answered; false when none took the call within `waitMs` (or, having taken
// it, gave no answer within ten times that), and the data folder's lock has
// the last word.
bool HandOverToRunningCopy(const std::filesystem::path& dataDir, int waitMs = 1000);

// The running copy's side: answers a second start by calling `comeForward`.
// Opened once the data folder's lock is held, so a socket left behind by a
// copy that was killed can only be stale and is replaced.
class RunningCopyDoor : public QObject {
public:
    RunningCopyDoor(const std::filesystem::path& dataDir, std::function<void()> comeForward,
                    QObject* parent = nullptr);
    ~RunningCopyDoor() override;
    // False when the socket could not be opened: a second start then meets
    // the lock's message, as before.
    bool IsOpen() const;

private:
    void Answer();

    QLocalServer* server_;
    std::function<void()> comeForward_;
};

}  // namespace rm::ui
