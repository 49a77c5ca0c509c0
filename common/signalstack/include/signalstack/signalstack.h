// A stack of its own for the signal handlers of one thread. After a stack
// overflow the thread's own stack has no room left for a fatal-signal
// handler; a handler registered with SA_ONSTACK then runs on this one (and
// can still show the crash report) instead of the process dying silently.
#pragma once

#include <csignal>
#include <cstddef>

/// Installs an alternate signal stack for the calling thread while it lives,
/// and puts back the one it replaced when it goes. Create and destroy it in
/// the same thread.
class AlternateSignalStack
{
public:
    /// Room for the kernel's signal frame (a few KiB with the widest vector
    /// registers) and a handler that only forks, waits and ends.
    static constexpr std::size_t kSize = 64 * 1024;

    AlternateSignalStack();
    ~AlternateSignalStack();
    AlternateSignalStack(const AlternateSignalStack&) = delete;
    AlternateSignalStack& operator=(const AlternateSignalStack&) = delete;

    /// False when the system refused it (the thread then runs without one).
    bool IsInstalled() const { return m_stack != nullptr; }

private:
    void* m_stack = nullptr;
    stack_t m_replaced{};
};
