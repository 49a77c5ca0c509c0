// Absolute paths and their parts, and where a chooser may start.
#pragma once

#include <wx/string.h>

/// The nearest existing folder at or above path, exactly as given when it
/// exists; the documents folder for an empty or relative path, or when only
/// the root exists.
wxString FindExistingFolder(const wxString& path);
/// The absolute path. Like the three below it resolves "." and ".." but never
/// expands "~" or "$VARIABLES": those may be part of real names.
wxString NormalizedPath(const wxString& path);
/// Folder of the absolute path, without trailing separator ("/" for the root).
wxString NormalizedFolder(const wxString& path);
/// Name with extension of the absolute path.
wxString NormalizedFullName(const wxString& path);
/// Extension of the absolute path, without the dot.
wxString NormalizedExt(const wxString& path);
/// True for an absolute path that normalizing would leave as it is: no
/// empty, "." or ".." part and no trailing "/". Telling so costs a fraction
/// of normalizing, and every input and output name is asked.
bool IsNormalAbsolutePath(const wxString& path);
