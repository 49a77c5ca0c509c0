#include "files/filemessages.h"

#include "files/filenamebytes.h"

#include <wx/log.h>

void LogOpenFailed(const wxString& fileName)
{
    wxLogError(wxS("Error - Failed to open file:\n%s"), FileNameForMessage(fileName));
}

void LogOpenFailed(const wxString& fileName, int error)
{
    wxLogSysError(error, "can't open file '%s'", FileNameForMessage(fileName));
    LogOpenFailed(fileName);
}

void LogFileNotFound(const wxString& fileName)
{
    wxLogError(wxS("Error - File not found:\n%s"), FileNameForMessage(fileName));
}

void LogNotRegularFile(const wxString& fileName)
{
    wxLogError(wxS("Error - not a regular file:\n%s"), FileNameForMessage(fileName));
}
