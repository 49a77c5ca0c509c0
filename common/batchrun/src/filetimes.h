// An input's modification time, exactly (nanoseconds included), for its
// output: wxFileName's times drop the fraction of a second.
#pragma once

#include <wx/string.h>

#include <ctime>
#include <optional>

/// The file's modification time; none when the file cannot be examined.
std::optional<timespec> ReadModificationTime(const wxString& path);
