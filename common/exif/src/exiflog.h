// Errors of the EXIF module are logged under the name of the function that
// reports them and the module name "exif", so a log record says where it
// came from.
#pragma once

#include <wx/string.h>

void LogExifError(const char* function, const wxString& message);
