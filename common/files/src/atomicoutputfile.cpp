#include "files/atomicoutputfile.h"

#include "files/crlftextfile.h"
#include "files/filechecks.h"
#include "files/filemessages.h"
#include "files/filenamebytes.h"
#include "files/linkend.h"

#include "pathparts.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<bool> namedTemporaryFiles{false};

/// A hidden name of a fixed pattern, unique within this process; O_EXCL (or
/// linkat) refuses it where another process has it.
std::string NextHiddenName()
{
    static std::atomic<unsigned> counter{0};
    return ".vantrell-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

void CannotOpenMessages(int error, const wxString& path)
{
    wxLogSysError(error, "can't open file '%s'", FileNameForMessage(path));
    LogOpenFailed(path);
}

}  // namespace

void AtomicOutputFile::UseNamedTemporaryFiles(bool named)
{
    namedTemporaryFiles = named;
}

bool AtomicOutputFile::Open(const wxString& path, OtherEntry otherEntry, Existing existing)
{
    Abandon();
    m_path = path;
    m_finished = false;
    m_replaces = false;
    m_inPlace = false;

    struct stat info;
    const bool exists = lstat(FileNameBytes(path), &info) == 0;
    if (exists && S_ISLNK(info.st_mode) && otherEntry != OtherEntry::Refuse) {
        // Replaced at the link's end like any file, so that a stopped run
        // leaves the old or the whole new output there too.
        if (const std::optional<LinkEnd> end = FollowLinkToFile(path)) {
            m_replaces = end->exists && existing == Existing::Replace;
            return OpenTemporary(end->name);
        }
    }
    if (exists && !S_ISREG(info.st_mode)) {
        if (otherEntry != OtherEntry::WriteInPlace) {
            CheckRegularFile(wxFileName(path));  // logs why
            return false;
        }
        // A device, a pipe or a link the user named: there is no folder
        // entry of the output's own to replace.
        m_inPlace = true;
        if (m_file.Open(path, "wb"))
            return true;
        LogOpenFailed(path);
        return false;
    }
    m_replaces = exists && existing == Existing::Replace;
    return OpenTemporary(path);
}

bool AtomicOutputFile::OpenTemporary(const wxString& target)
{
    const wxString& path = m_path;  // what messages name
    m_name = NamePart(target);
    const wxCharBuffer folder = FileNameBytes(FolderPart(target));
    m_folder = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not listed can still take the file;
    // only its own sync needs it open for reading.
    m_folderSyncable = m_folder >= 0;
    if (m_folder < 0 && errno == EACCES)
        m_folder = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        CannotOpenMessages(errno, path);
        return false;
    }

    int fd = -1;
    if (!namedTemporaryFiles) {
        fd = openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Without O_TMPFILE the file system says EOPNOTSUPP; a kernel that
        // does not know the flag takes it for O_DIRECTORY and says EISDIR.
        m_anonymous = fd >= 0;
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR) {
            CannotOpenMessages(errno, path);
            Abandon();
            return false;
        }
    }
    if (fd < 0) {
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            m_hidden = NextHiddenName();
            fd = openat(m_folder, m_hidden.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            m_hidden.clear();
            CannotOpenMessages(errno, path);
            Abandon();
            return false;
        }
    }

    FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        CannotOpenMessages(errno, path);
        close(fd);
        Abandon();
        return false;
    }
    m_file.Attach(stream, path);
    return true;
}

AtomicOutputFile::Placed AtomicOutputFile::Commit(Durability durability)
{
    if (m_inPlace) {
        m_inPlace = false;
        return FlushAndClose(m_file) ? Placed::Done : Placed::Failed;
    }
    if (m_folder < 0)
        return Placed::Failed;
    if (!m_finished && !Finish(durability)) {
        Abandon();
        return Placed::Failed;
    }
    m_finished = true;
    const Placed placed = PlaceUnderName(durability);
    if (placed == Placed::Failed)
        Abandon();
    return placed;
}

bool AtomicOutputFile::Finish(Durability durability)
{
    if (m_file.Error() || !m_file.Flush())
        return false;
    const int fd = fileno(m_file.fp());
    if (m_modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, *m_modified};
        // As when it was set on the named file: reported, and the summary kept.
        if (futimens(fd, times) != 0)
            wxLogSysError("Failed to modify file times for '%s'", FileNameForMessage(m_path));
    }
    if (m_replaces) {
        // The replaced file's permission bits, not the new file's defaults.
        struct stat old;
        if (fstatat(m_folder, FileNameBytes(m_name), &old, AT_SYMLINK_NOFOLLOW) != 0)
            m_replaces = false;  // gone meanwhile: the name is new again
        else if (!S_ISREG(old.st_mode) || fchmod(fd, old.st_mode & 07777) != 0)
            return false;
    }
    if (durability == Durability::Synced && fdatasync(fd) != 0)
        return false;
    if (m_anonymous && !LinkAnonymousFile())
        return false;
    if (!m_file.Close()) {
        m_file.Detach();
        return false;
    }
    return true;
}

bool AtomicOutputFile::LinkAnonymousFile()
{
    // linkat with AT_EMPTY_PATH needs a capability; through /proc any owner may.
    const std::string self = "/proc/self/fd/" + std::to_string(fileno(m_file.fp()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_hidden = NextHiddenName();
        if (linkat(AT_FDCWD, self.c_str(), m_folder, m_hidden.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_anonymous = false;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    m_hidden.clear();
    return false;
}

AtomicOutputFile::Placed AtomicOutputFile::PlaceUnderName(Durability durability)
{
    const wxCharBuffer name = FileNameBytes(m_name);
    if (m_replaces) {
        if (renameat(m_folder, m_hidden.c_str(), m_folder, name) != 0)
            return Placed::Failed;
    } else if (renameat2(m_folder, m_hidden.c_str(), m_folder, name, RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return Placed::NameTaken;
        // A file system without RENAME_NOREPLACE: a link is never made over a name either.
        if (errno != EINVAL)
            return Placed::Failed;
        if (linkat(m_folder, m_hidden.c_str(), m_folder, name, 0) != 0)
            return errno == EEXIST ? Placed::NameTaken : Placed::Failed;
        unlinkat(m_folder, m_hidden.c_str(), 0);
    }
    m_hidden.clear();
    const bool stored =
        durability == Durability::Cached || !m_folderSyncable || fsync(m_folder) == 0;
    close(m_folder);
    m_folder = -1;
    return stored ? Placed::Done : Placed::Failed;
}

void AtomicOutputFile::TakeOtherName(const wxString& fullName)
{
    m_name = NamePart(fullName);
    m_path = fullName;
    m_replaces = false;
}

void AtomicOutputFile::Abandon()
{
    if (m_file.IsOpened())
        fclose(m_file.Detach());  // what it held is dropped: no message about it
    if (m_folder >= 0) {
        if (!m_hidden.empty())
            unlinkat(m_folder, m_hidden.c_str(), 0);
        close(m_folder);
    }
    m_folder = -1;
    m_hidden.clear();
    m_anonymous = false;
    m_finished = false;
    m_inPlace = false;
}
