// Runs the current test again in a child process of this test binary, as an
// unprivileged user when the tests run as root (as CI does), so that a test
// can show what happens to a user who may not write a file.
#pragma once

#include <string>
#include <utility>
#include <vector>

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
ChildRun RunCurrentTestUnprivileged(const std::vector<std::pair<std::string, std::string>>& extraEnv);
