#include "app/terminationsignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
constexpr int Watched[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int WatchedCount = int(sizeof Watched / sizeof Watched[0]);
// The handler may only write, and never waits: the byte is read in the event
// loop, and a burst of signals that fills the socket needs only one of them.
int signalSockets[2] = {-1, -1};
struct sigaction before[WatchedCount];
bool installed[WatchedCount] = {};

void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}
#endif
} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (signalSockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < WatchedCount; ++i) {
        // A signal the editor was started to ignore (nohup) stays ignored.
        struct sigaction current = {};
        if (::sigaction(Watched[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        installed[i] = ::sigaction(Watched[i], &action, &before[i]) == 0;
    }
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    if (!notifier)
        return;
    for (int i = 0; i < WatchedCount; ++i)
        if (installed[i])
            ::sigaction(Watched[i], &before[i], nullptr);
    for (bool &one : installed)
        one = false;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
#endif
}

void TerminationSignals::readSignal()
{
#ifdef Q_OS_UNIX
    unsigned char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1)
        emit terminationRequested(int(byte));
#endif
}
