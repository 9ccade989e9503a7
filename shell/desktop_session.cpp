#include "shell/desktop_session.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "shell/shell.h"

namespace rm::ui {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = 3;

// What the handler may touch: written before the handlers go in, read only
// inside them.
int g_writeEnd = -1;
volatile sig_atomic_t g_handled[kSignalCount] = {};

void OnSignal(int sig) {
    const int saved = errno;
    // From now on the default action ends the program: a second signal while
    // the game is being saved does not wait for the save.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        if (g_handled[i]) sigaction(kSignals[i], &dfl, nullptr);
    const unsigned char byte = static_cast<unsigned char>(sig);
    if (write(g_writeEnd, &byte, 1) < 0) {
        // A full pipe already holds a signal to act on.
    }
    errno = saved;
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        case SIGINT: return "SIGINT";
    }
    return "a signal";
}

int g_pipe[2] = {-1, -1};

}  // namespace

ShutdownWatch::ShutdownWatch(Shell& shell, QObject* parent) : QObject(parent), shell_(shell) {
    if (pipe(g_pipe) == 0) {
        for (int fd : g_pipe) {
            fcntl(fd, F_SETFD, FD_CLOEXEC);
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
        g_writeEnd = g_pipe[1];
        notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ShutdownWatch::SignalArrived);
        struct sigaction on {};
        on.sa_handler = OnSignal;
        sigemptyset(&on.sa_mask);
        on.sa_flags = SA_RESTART;
        for (int i = 0; i < kSignalCount; ++i) {
            struct sigaction old {};
            sigaction(kSignals[i], nullptr, &old);
            if (old.sa_handler == SIG_IGN) continue;
            g_handled[i] = 1;
            sigaction(kSignals[i], &on, nullptr);
        }
    }
#ifndef QT_NO_SESSIONMANAGER
    // A logout: the session manager asks for the data, then ends the session.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveAndEnd("the session's end"); },
        Qt::DirectConnection);
    // A request for the state comes right after start-up with some session
    // managers, and at checkpoints: the game is kept, and goes on.
    connect(
        qApp, &QGuiApplication::saveStateRequest, this, [this](QSessionManager&) { shell_.SaveUnasked(); },
        Qt::DirectConnection);
#endif
}

ShutdownWatch::~ShutdownWatch() {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        if (g_handled[i]) {
            sigaction(kSignals[i], &dfl, nullptr);
            g_handled[i] = 0;
        }
    delete notifier_;
    g_writeEnd = -1;
    for (int& fd : g_pipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

void ShutdownWatch::SignalArrived() {
    unsigned char byte = 0;
    int first = 0;
    while (read(g_pipe[0], &byte, 1) == 1)
        if (!first) first = byte;
    if (first) SaveAndEnd(SignalName(first));
}

void ShutdownWatch::SaveAndEnd(const char* why) {
    if (ending_) return;
    ending_ = true;
    const bool saved = shell_.SaveUnasked();
    if (saved)
        std::fprintf(stderr, "rallymoor: %s: the game was saved\n", why);
    else
        std::fprintf(stderr, "rallymoor: %s: the game could not be saved\n", why);
    // Every event loop ends, a modal window's too, and none starts again.
    QCoreApplication::exit(saved ? 0 : 1);
}

// ---- one copy per data folder ----

namespace {

constexpr char kComeForward[] = "come-forward\n";
constexpr char kComing[] = "coming\n";

}  // namespace

QString RunningCopyName(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::canonical(dataDir, ec);
    if (ec) folder = std::filesystem::absolute(dataDir, ec).lexically_normal();
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha256).toHex().left(16);
    const QString leaf = QStringLiteral("rallymoor-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
    // The runtime folder is the user's alone, so no other user can stand in
    // for the running copy; without one, Qt's temporary folder.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? leaf : runtime + QLatin1Char('/') + leaf;
}

bool HandOverToRunningCopy(const std::filesystem::path& dataDir, int waitMs) {
    QLocalSocket socket;
    socket.connectToServer(RunningCopyName(dataDir));
    if (!socket.waitForConnected(waitMs)) return false;
    // Connected, a copy is there and listening; one busy with a long step
    // answers once it is done with it.
    const int answerMs = 10 * waitMs;
    socket.write(kComeForward);
    if (!socket.waitForBytesWritten(answerMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(answerMs)) return false;
    return socket.readLine() == kComing;
}

RunningCopyDoor::RunningCopyDoor(const std::filesystem::path& dataDir, std::function<void()> comeForward,
                                 QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), comeForward_(std::move(comeForward)) {
    const QString name = RunningCopyName(dataDir);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    connect(server_, &QLocalServer::newConnection, this, &RunningCopyDoor::Answer);
}

RunningCopyDoor::~RunningCopyDoor() = default;

bool RunningCopyDoor::IsOpen() const { return server_->isListening(); }

void RunningCopyDoor::Answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // Whatever this is, it is not a second start of ours.
                if (socket->bytesAvailable() > 64) socket->disconnectFromServer();
                return;
            }
            if (socket->readLine() != kComeForward) {
                socket->disconnectFromServer();
                return;
            }
            if (comeForward_) comeForward_();
            socket->write(kComing);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

}  // namespace rm::ui
