#include "files/linkend.h"

#include "files/filenamebytes.h"

#include "pathparts.h"

#include <cerrno>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace {

/// Whether the entry at path is on /proc, whose links (/dev/stdout leads to
/// /proc/self/fd/1) name open files rather than paths.
bool IsOnProcFileSystem(const wxString& path)
{
    struct statfs info;
    return statfs(FileNameBytes(FolderPart(path)), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

}  // namespace

std::optional<LinkEnd> FollowLinkToFile(const wxString& path)
{
    // The kernel's own limit on links followed in one path.
    constexpr int kMostLinks = 40;
    wxString current = path;
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat info;
        if (lstat(FileNameBytes(current), &info) != 0)
            return errno == ENOENT ? std::optional<LinkEnd>({current, false}) : std::nullopt;
        if (S_ISREG(info.st_mode))
            return LinkEnd{current, true};
        if (!S_ISLNK(info.st_mode) || IsOnProcFileSystem(current))
            return std::nullopt;
        std::vector<char> target(static_cast<size_t>(info.st_size) + 1);
        const ssize_t length = readlink(FileNameBytes(current), target.data(), target.size());
        if (length < 0 || static_cast<size_t>(length) >= target.size())
            return std::nullopt;  // changed meanwhile
        target[length] = '\0';
        const wxString next = FileNameFromBytes(target.data());
        current = next.StartsWith("/") ? next : FolderPart(current) + "/" + next;
    }
    return std::nullopt;
}
