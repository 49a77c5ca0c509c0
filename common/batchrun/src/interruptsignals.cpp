#include "batchrun/interruptsignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = static_cast<int>(std::size(kSignals));

// Read in a signal handler: only lock-free atomics are safe there.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
std::atomic<int> g_received{0};
/// Which of kSignals have the handler; set before it is installed.
std::atomic<bool> g_caught[kSignalCount];
/// The actions replaced; used by the run's thread only.
struct sigaction g_replaced[kSignalCount];

void SetDefaultAction(int signal)
{
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
}

void OnInterrupt(int signal)
{
    const int savedErrno = errno;
    int none = 0;
    const bool first = g_received.compare_exchange_strong(none, signal);
    for (int i = 0; i < kSignalCount; ++i)
        if (g_caught[i])
            SetDefaultAction(kSignals[i]);
    // Another thread may have caught a second signal before the first one's
    // handler reset the actions: it still ends the program, once the handler
    // returns and the signal is no longer blocked.
    if (!first)
        raise(signal);
    errno = savedErrno;
}

}  // namespace

InterruptSignals::InterruptSignals()
{
    g_received = 0;
    struct sigaction catching = {};
    catching.sa_handler = OnInterrupt;
    sigemptyset(&catching.sa_mask);
    for (const int signal : kSignals)
        sigaddset(&catching.sa_mask, signal);
    // Writes to a pipe and file reads go on after the handler instead of
    // failing with EINTR.
    catching.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        g_caught[i] = false;
        if (sigaction(kSignals[i], nullptr, &g_replaced[i]) != 0 ||
            g_replaced[i].sa_handler == SIG_IGN)
            continue;
        g_caught[i] = true;
        if (sigaction(kSignals[i], &catching, nullptr) != 0)
            g_caught[i] = false;
    }
}

InterruptSignals::~InterruptSignals()
{
    for (int i = 0; i < kSignalCount; ++i) {
        if (!g_caught[i])
            continue;
        sigaction(kSignals[i], &g_replaced[i], nullptr);
        g_caught[i] = false;
    }
    g_received = 0;
}

int InterruptSignals::Received()
{
    return g_received;
}

bool InterruptSignals::WaitUntilReadable(int fd)
{
    // Blocked until ppoll waits, so that a signal between the check and the
    // wait still ends the wait.
    sigset_t interrupts, previous;
    sigemptyset(&interrupts);
    for (const int signal : kSignals)
        sigaddset(&interrupts, signal);
    pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
    pollfd readable{fd, POLLIN, 0};
    while (Received() == 0 && ppoll(&readable, 1, nullptr, &previous) < 0 && errno == EINTR) {
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return Received() == 0;
}

const char* InterruptSignals::Name(int signal)
{
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

void InterruptSignals::RaiseWithDefaultAction(int signal)
{
    SetDefaultAction(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Not reached for the signals caught here: their default action ends the process.
    _exit(128 + signal);
}
