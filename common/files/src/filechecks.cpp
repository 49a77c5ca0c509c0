#include "files/filechecks.h"

#include "files/filenamebytes.h"
#include "files/linkend.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {
/// CanWriteFile for a valid name that is no link to a file.
bool CanWriteAt(const wxFileName& fileName)
{
    const wxString path = fileName.GetFullPath();
    const wxString shown = FileNameForMessage(path);
    const wxString folder = fileName.GetPath(wxPATH_GET_VOLUME);
    if (!wxFileName::DirExists(folder)) {
        wxLogError(_("Error - folder does not exist:\n%s\n"), shown);
        return false;
    }
    // access(W_OK) neither creates nor truncates, and says why it refuses:
    // a read-only file system is no matter of permission.
    if (access(FileNameBytes(folder), W_OK) != 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            wxLogError(_("Error - no write permission on this folder:\n%s\n"), shown);
        else
            wxLogError(_("Error - cannot write in this folder (%s):\n%s\n"),
                       wxSysErrorMsgStr(error), shown);
        return false;
    }
    if (fileName.FileExists() && !wxIsWritable(path)) {
        wxLogError(_("Error - File is in use, or you do not have write permission:\n%s\n"), shown);
        return false;
    }
    return true;
}
}  // namespace

bool CanWriteFile(const wxFileName& fileName)
{
    if (!fileName.IsOk()) {
        wxLogError(_("Error - invalid filename:\n%s\n"),
                   FileNameForMessage(fileName.GetFullPath()));
        return false;
    }
    // A link to a file is written where it ends (AtomicOutputFile): that
    // file and its folder are the ones to judge.
    const std::optional<LinkEnd> end = FollowLinkToFile(fileName.GetFullPath());
    return CanWriteAt(end ? wxFileName(end->name) : fileName);
}
