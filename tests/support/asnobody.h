// Showing refusals that root would not get: CI runs the tests as root.
#pragma once

#include <functional>
#include <optional>
#include <string>

/// Runs `work` as an unprivileged user and returns the text it produced:
/// in a child process that drops to "nobody" when the tests run as root,
/// directly otherwise. Nothing when the machine cannot drop privileges.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work);

/// Sets the permission bits of a file or folder; false on failure.
bool SetMode(const std::string& path, unsigned mode);
