// Checks made before a file is written, each logging why it refuses.
#pragma once

#include <wx/filename.h>

/// True when fileName may be written: a valid name in an existing folder with
/// write permission, and not an existing file without it. Otherwise logs the
/// reason and returns false; a folder that cannot be written for another
/// reason (a read-only file system) is reported in the system's words. A
/// link to a file (or a dangling one) is judged at its end, where it is
/// written.
bool CanWriteFile(const wxFileName& fileName);

/// True when nothing, or a regular file, is at the name. Its last component
/// is judged itself, never what a link there points to; a folder above it may
/// be reached through a link. Otherwise logs "Error - not a regular file:\n%s"
/// and returns false.
bool CheckRegularFile(const wxFileName& fileName);
