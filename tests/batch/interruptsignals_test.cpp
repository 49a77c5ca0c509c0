// The interrupt signals' handler on its own: what it records, what it leaves
// to a second signal, and what it puts back. (Whole runs interrupted from
// outside are in the command line's tests.)
#include "batchrun/interruptsignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

/// The handler of a signal as it stands.
void (*ActionOf(int signal))(int)
{
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

/// Sets an action for a signal while it lives, then puts back the one before.
class ActionFor
{
public:
    ActionFor(int signal, void (*handler)(int)) : m_signal(signal)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &m_previous);
    }
    ~ActionFor() { sigaction(m_signal, &m_previous, nullptr); }

private:
    int m_signal;
    struct sigaction m_previous;
};

volatile sig_atomic_t g_before = 0;
void HandlerBefore(int)
{
    g_before = 1;
}

TEST(InterruptSignals, RecordsTheFirstSignalAndLeavesEveryFurtherOneItsDefaultAction)
{
    const ActionFor before(SIGTERM, HandlerBefore);
    {
        const InterruptSignals interrupts;
        EXPECT_EQ(0, InterruptSignals::Received());
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            EXPECT_NE(SIG_DFL, ActionOf(signal)) << signal;

        raise(SIGTERM);

        EXPECT_EQ(SIGTERM, InterruptSignals::Received());
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            EXPECT_EQ(SIG_DFL, ActionOf(signal)) << signal;
    }
    // What was there before is back, and the next run starts afresh.
    EXPECT_EQ(HandlerBefore, ActionOf(SIGTERM));
    EXPECT_EQ(0, InterruptSignals::Received());
    EXPECT_EQ(0, g_before);
}

TEST(InterruptSignals, SignalIgnoredBeforeStaysIgnored)
{
    const ActionFor nohup(SIGHUP, SIG_IGN);
    const InterruptSignals interrupts;
    EXPECT_EQ(SIG_IGN, ActionOf(SIGHUP));

    raise(SIGHUP);

    EXPECT_EQ(0, InterruptSignals::Received());
}

}  // namespace
