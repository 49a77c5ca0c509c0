#include "files/filechecks.h"

#include "files/filemessages.h"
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

bool CheckRegularFile(const wxFileName& fileName)
{
    const wxString path = fileName.GetFullPath();
    if (!HoldsOtherThanRegularFile(FileNameBytes(path)))
        return true;
    LogNotRegularFile(path);
    return false;
}
