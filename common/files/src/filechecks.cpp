#include "files/filechecks.h"

#include "files/filenamebytes.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

bool CanWriteFile(const wxFileName& fileName)
{
    const wxString path = fileName.GetFullPath();
    const wxString shown = FileNameForMessage(path);
    if (!fileName.IsOk()) {
        wxLogError(_("Error - invalid filename:\n%s\n"), shown);
        return false;
    }
    const wxString folder = fileName.GetPath(wxPATH_GET_VOLUME);
    if (!wxFileName::DirExists(folder)) {
        wxLogError(_("Error - folder does not exist:\n%s\n"), shown);
        return false;
    }
    // wxIsWritable is access(W_OK) here: it neither creates nor truncates.
    if (!wxIsWritable(folder)) {
        wxLogError(_("Error - no write permission on this folder:\n%s\n"), shown);
        return false;
    }
    if (fileName.FileExists() && !wxIsWritable(path)) {
        wxLogError(_("Error - File is in use, or you do not have write permission:\n%s\n"), shown);
        return false;
    }
    return true;
}
