// SIGINT, SIGTERM and SIGHUP as a request to stop the run, like the progress
// dialog's Cancel: the run ends after the image in hand with every output
// finished, and the program then ends by the same signal, so that a shell
// loop around it stops too.
#pragma once

/// Catches the three signals while it lives; the handler only records the
/// first one, in a lock-free atomic, and gives every signal back its default
/// action, so that a second one ends the process at once. A signal ignored
/// when it was installed (nohup) stays ignored.
/// @note One at a time per process; create and destroy it in the run's thread.
class InterruptSignals
{
public:
    InterruptSignals();
    /// Puts back the actions it replaced and forgets the signal received.
    ~InterruptSignals();
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    /// The first signal caught, 0 for none; safe in any thread. The run and
    /// its loader threads stop on it.
    static int Received();

    /// Waits until fd has data to read (or its end); false when an interrupt
    /// signal came first. A plain read would go on waiting after the signal,
    /// since the handler lets interrupted calls restart.
    static bool WaitUntilReadable(int fd);

    /// The signal's name, "SIGINT", for messages.
    static const char* Name(int signal);

    /// Ends the process by signal with its default action, as if it had
    /// never been caught.
    [[noreturn]] static void RaiseWithDefaultAction(int signal);
};
