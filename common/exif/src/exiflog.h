// Errors of the EXIF module are logged under the member's qualified name and
// the module name "exif" (wxLogError would record only the bare
// function name), so a log record says exactly where it came from.
#pragma once

#include <wx/string.h>

void LogExifError(const char* function, const wxString& message);
