// Showing refusals that root would not get: CI runs the tests as root. The
// one place that drops to the user "nobody", in two ways:
// - RunUnprivileged forks and runs a piece of the test in the child, which
//   may use everything the test prepared. Headless code only.
// - RunCurrentTestUnprivileged starts this test binary afresh with only the
//   current test selected. A GUI test needs that: a forked child would share
//   the parent's connection to the display, and GTK's worker threads do not
//   survive a fork.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Runs `work` as an unprivileged user and returns the text it produced:
/// in a child process that drops to "nobody" when the tests run as root,
/// directly otherwise. Nothing when the machine cannot drop privileges.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work);

struct ChildRun
{
    std::string skipReason;  ///< not empty when the machine cannot run the child
    int exitCode = -1;       ///< the child's exit code; -1 when it did not exit normally
    std::string output;      ///< everything the child wrote to stdout and stderr
};

/// True inside the child started by RunCurrentTestUnprivileged.
bool IsUnprivilegedChild();

/// Starts this binary with only the current test selected, as user "nobody"
/// when running as root, with the extra environment variables, on the same
/// display. Waits at most a minute.
ChildRun
RunCurrentTestUnprivileged(const std::vector<std::pair<std::string, std::string>>& extraEnv);

/// A program that a child can still start after dropping to "nobody": it is
/// opened at construction and started through the open file, because a
/// clone in a private folder (mode 0700, as root's home or `mktemp -d`)
/// keeps the program's path from that user.
class StartableProgram
{
public:
    explicit StartableProgram(const std::string& path);
    ~StartableProgram();
    StartableProgram(const StartableProgram&) = delete;
    StartableProgram& operator=(const StartableProgram&) = delete;

    explicit operator bool() const { return m_fd >= 0; }

    /// Replaces the calling process (a child after fork) with the program;
    /// returns only on failure. Async-signal-safe.
    void Exec(char* const argv[], char* const envp[]) const;

private:
    int m_fd;
};

/// Sets the permission bits of a file or folder; false on failure.
bool SetMode(const std::string& path, unsigned mode);
