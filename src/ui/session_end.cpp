#include "ui/session_end.h"

#include "operations/about_and_exit.h"

#include <QApplication>
#include <QLockFile>

#ifdef Q_OS_WIN

SessionEnd::SessionEnd(QLockFile* registerLock) : registerLock_(registerLock) {
    // Qt answers the end of the Windows session with aboutToQuit, and the system ends the
    // process soon after: the window and the lock are seen to here, not after main.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::end);
}

SessionEnd::~SessionEnd() = default;

#else

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The signal handler may only write to a descriptor; the event loop reads the other end.
// Both ends are non-blocking: with the socket full of unread signals, a further one is
// already told, and the handler must not wait for the loop that it interrupted.
int endPipe[2] = {-1, -1};

void onEndSignal(int) {
    // The interrupted code may be about to read errno.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endPipe[0], &byte, 1);
    errno = savedErrno;
}

void setEndSignalHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

SessionEnd::SessionEnd(QLockFile* registerLock) : registerLock_(registerLock) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, endPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(endPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(endPipe[1], &byte, 1);
        end();
    });
    setEndSignalHandler(onEndSignal);
}

SessionEnd::~SessionEnd() {
    if (endPipe[0] < 0)
        return;
    setEndSignalHandler(SIG_DFL);
    ::close(endPipe[0]);
    ::close(endPipe[1]);
    endPipe[0] = endPipe[1] = -1;
}

#endif

void SessionEnd::end() {
    if (QApplication::activeModalWidget())
        endProgram(registerLock_);
    QApplication::closeAllWindows();
    if (registerLock_)
        registerLock_->unlock();
}
