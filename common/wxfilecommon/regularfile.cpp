#include "ztfilecommon.h"

#include "filenamebytes.h"

#include <wx/ffile.h>
#include <wx/log.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool ztFileCommon::OpenRegularFileForWriting(wxFFile& file, const wxString& path)
{
    const wxCharBuffer name = FileNameBytes(path);
    // Without O_NOFOLLOW a dangling link would create its target wherever it
    // points; without O_NONBLOCK a FIFO would wait for a reader for ever.
    // No O_TRUNC: nothing is emptied before it is known to be a regular file.
    const int fd = open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (HoldsOtherThanRegularFile(name))
            NotRegularFileMessage(path);
        else
            OpenFailedMessage(path, error);
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        NotRegularFileMessage(path);
        return false;
    }
    if (ftruncate(fd, 0) != 0) {
        OpenFailedMessage(path, errno);
        close(fd);
        return false;
    }
    FILE* stream = fdopen(fd, "w");
    if (!stream) {
        OpenFailedMessage(path, errno);
        close(fd);
        return false;
    }
    file.Attach(stream, path);
    return true;
}
