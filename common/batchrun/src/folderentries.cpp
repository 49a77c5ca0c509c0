/*
 * Reads a folder in one pass into a map from name to kind, taking the kind from the listing itself
 * and making a further system call only for an entry whose type the listing leaves unknown.
 */
#include "folderentries.h"

#include "files/filenamebytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

namespace {
EntryKind KindOf(DIR* listing, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_REG ? EntryKind::RegularFile : EntryKind::Other;
    // Some file systems do not say in the listing.
    struct stat info;
    // An entry that cannot be examined, such as one deleted since it was listed, counts as Other.
    if (fstatat(dirfd(listing), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode))
        return EntryKind::RegularFile;
    return EntryKind::Other;
}
}  // namespace

std::optional<FolderEntries> ListFolder(const wxString& folder)
{
    DIR* listing = opendir(FileNameBytes(folder));
    if (!listing)
        return std::nullopt;
    FolderEntries entries;
    while (const dirent* entry = readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries.emplace(entry->d_name, KindOf(listing, *entry));
    closedir(listing);
    return entries;
}
