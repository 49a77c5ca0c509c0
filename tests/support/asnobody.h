// Showing refusals that root would not get: CI runs the tests as root.
#pragma once

#include <functional>
#include <optional>
#include <string>

/// Runs `work` as an unprivileged user and returns the text it produced:
/// in a child process that drops to "nobody" when the tests run as root,
/// directly otherwise. Nothing when the machine cannot drop privileges.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work);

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
