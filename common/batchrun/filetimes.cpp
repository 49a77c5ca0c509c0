#include "filetimes.h"

#include <filenamebytes.h>

#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>

std::optional<timespec> ReadModificationTime(const wxString& path)
{
    struct stat info;
    if (stat(FileNameBytes(path), &info) != 0)
        return std::nullopt;
    return info.st_mtim;
}

bool SetModificationTime(const wxString& path, const timespec& modified)
{
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    // A link at the path keeps what it points to unchanged: only the file
    // the run wrote gets the time.
    if (utimensat(AT_FDCWD, FileNameBytes(path), times, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    wxLogSysError("Failed to modify file times for '%s'", FileNameForMessage(path));
    return false;
}
