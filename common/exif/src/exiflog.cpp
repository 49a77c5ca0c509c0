/*
 * Logs through wxWidgets, passing the message as an argument so its percent signs stay literal.
 */
#include "exiflog.h"

#include <wx/log.h>

void LogExifError(const char* function, const wxString& message)
{
    static const char module[] = "exif";
    if (wxLog::IsLevelEnabled(wxLOG_Error, module))
        wxLogger(wxLOG_Error, __FILE__, __LINE__, function, module).Log(wxS("%s"), message);
}
