#include "files/ztfilecommon.h"

#include "files/filenamebytes.h"

#include <wx/log.h>

#include <sys/stat.h>

namespace {
// lstat: a link is judged as the link it is, never by what it points to.
bool HoldsOtherThanRegularFile(const char* name)
{
    struct stat info;
    return lstat(name, &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

void ztFileCommon::NotRegularFileMessage(const wxString& path)
{
    wxLogError(wxS("Error - not a regular file:\n%s"), FileNameForMessage(path));
}

bool ztFileCommon::CheckRegularFile(const wxFileName& fileName)
{
    const wxString path = fileName.GetFullPath();
    if (!HoldsOtherThanRegularFile(FileNameBytes(path)))
        return true;
    NotRegularFileMessage(path);
    return false;
}
