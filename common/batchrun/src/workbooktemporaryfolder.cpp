/*
 * Makes a private folder for the workbook library's files, empties and removes it, and tells how
 * much a folder can still take. A non-empty m_path means that there is a folder to remove; Make
 * sets it last, and Remove clears it, so Remove may be called again or after a failed Make. The
 * two free functions ask the file system anew at each call.
 */
#include "workbooktemporaryfolder.h"

#include "files/filenamebytes.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

wxString ForMessage(const std::string& path)
{
    return FileNameForMessage(FileNameFromBytes(path.c_str()));
}

/// Where temporary files go, as mktemp and the other command-line tools
/// decide it: $TMPDIR when set, else /tmp.
std::string TemporaryFilesFolder()
{
    const char* configured = std::getenv("TMPDIR");
    return configured && *configured ? configured : "/tmp";
}

}  // namespace

WorkbookTemporaryFolder::~WorkbookTemporaryFolder()
{
    Remove();
}

bool WorkbookTemporaryFolder::Make()
{
    const std::string parent = TemporaryFilesFolder();
    // mkdtemp replaces the X's in place, so afterwards name is the real path.
    std::string name = parent + "/vantrell-workbook-XXXXXX";
    if (!mkdtemp(name.data())) {
        wxLogSysError(_("Cannot create a temporary folder in '%s'"), ForMessage(parent));
        return false;
    }
    m_descriptor = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        wxLogSysError(_("Cannot create a temporary folder in '%s'"), ForMessage(parent));
        rmdir(name.c_str());
        return false;
    }
    m_path = name;
    return true;
}

bool WorkbookTemporaryFolder::Remove()
{
    if (m_path.empty())
        return true;
    // Emptied through the descriptor kept since it was made: a run that has
    // no descriptor left (a likely reason for files left) can still do it.
    int firstError = 0;
    const auto noteError = [&firstError] {
        if (firstError == 0)
            firstError = errno;
    };
    // The directory stream takes over the descriptor and closedir closes it, hence the -1 left in
    // the member.
    if (DIR* entries = fdopendir(std::exchange(m_descriptor, -1))) {
        errno = 0;
        while (const dirent* entry = readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != ".." && unlinkat(dirfd(entries), entry->d_name, 0) != 0)
                noteError();
            // readdir returns null both at the end and on an error; only errno tells them apart,
            // and unlinkat may have set it.
            errno = 0;
        }
        if (errno != 0)
            noteError();
        closedir(entries);
    } else {
        noteError();
    }
    // Fails while anything is left inside; the first error noted above then says more than "not
    // empty".
    const bool removed = rmdir(m_path.c_str()) == 0;
    if (!removed)
        wxLogSysError(firstError != 0 ? firstError : errno,
                      _("Cannot remove the temporary folder '%s'"), ForMessage(m_path));
    // Cleared even after a failure, so the destructor does not try and report again.
    m_path.clear();
    return removed;
}

int FolderWriteProblem(const std::string& folder)
{
    struct statvfs space;
    if (statvfs(folder.c_str(), &space) != 0)
        return errno;
    if (space.f_flag & ST_RDONLY)
        return EROFS;
    // Some file systems report no file count at all: a total of 0 does not mean full.
    if (space.f_bavail == 0 || (space.f_files > 0 && space.f_favail == 0))
        return ENOSPC;
    return access(folder.c_str(), W_OK) == 0 ? 0 : errno;
}

uint64_t FolderFreeBytes(const std::string& folder)
{
    struct statvfs space;
    // Blocks are counted in units of f_frsize: 1000 of 4096 bytes give 4096000. A failed query
    // gives 0, the same as a full disk.
    return statvfs(folder.c_str(), &space) == 0 ? uint64_t{space.f_bavail} * space.f_frsize : 0;
}
