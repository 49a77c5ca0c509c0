/*
 * Logs errors about files, passing each name through FileNameForMessage so that a line feed in it
 * shows as \012.
 */
#include "files/filemessages.h"

#include "files/filenamebytes.h"

#include <wx/log.h>
#include <wx/translation.h>

void LogOpenFailed(const wxString& fileName)
{
    wxLogError(_("Error - Failed to open file:\n%s"), FileNameForMessage(fileName));
}

void LogOpenFailed(const wxString& fileName, int error)
{
    // The reason comes from the error passed in, since errno may have changed since the failure.
    wxLogSysError(error, "can't open file '%s'", FileNameForMessage(fileName));
    LogOpenFailed(fileName);
}

void LogFileNotFound(const wxString& fileName)
{
    wxLogError(_("Error - File not found:\n%s"), FileNameForMessage(fileName));
}

void LogNotRegularFile(const wxString& fileName)
{
    wxLogError(_("Error - not a regular file:\n%s"), FileNameForMessage(fileName));
}
