/*
 * Asks stat, which follows a symbolic link, so the target's time is returned.
 */
#include "filetimes.h"

#include "files/filenamebytes.h"

#include <fcntl.h>
#include <sys/stat.h>

std::optional<timespec> ReadModificationTime(const wxString& path)
{
    struct stat info;
    if (stat(FileNameBytes(path), &info) != 0)
        return std::nullopt;
    return info.st_mtim;
}
