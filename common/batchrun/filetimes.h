// Copies an input's modification time to its output exactly (nanoseconds
// included) and leaves the output's access time alone, which
// wxFileName::SetTimes does not do on Linux.
#pragma once

#include <wx/string.h>

#include <ctime>
#include <optional>

/// The file's modification time; none when the file cannot be examined.
std::optional<timespec> ReadModificationTime(const wxString& path);

/// Sets the file's modification time only; a link at path is not followed.
/// Logs a system error and returns false on failure.
bool SetModificationTime(const wxString& path, const timespec& modified);
