// The logged messages about a file that could not be used, in the words
// both front ends show.
#pragma once

#include <wx/string.h>

/// "Error - Failed to open file:\n%s".
void LogOpenFailed(const wxString& fileName);
/// The system's reason for the error ("can't open file '%s'" with it), then
/// LogOpenFailed.
void LogOpenFailed(const wxString& fileName, int error);
/// "Error - File not found:\n%s".
void LogFileNotFound(const wxString& fileName);
/// "Error - not a regular file:\n%s": a folder, FIFO, device or socket where
/// a file was expected.
void LogNotRegularFile(const wxString& fileName);
