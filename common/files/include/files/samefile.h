// Whether two paths lead to one file. A file has many names: spellings with
// "." and "..", hard links, symbolic links and folders reached through links;
// whoever must not write over a file has to know it under each of them.
#pragma once

#include <wx/string.h>

#include <set>
#include <sys/types.h>
#include <utility>

/// True when a and b name the same file: the same absolute path once "." and
/// ".." are resolved ("~" and "$NAME" kept as names), or, for files that
/// exist, the same device and inode (links followed).
bool IsSameFile(const wxString& a, const wxString& b);

/// Files told apart as IsSameFile tells them, for looking a path up among
/// many without examining each of them again.
class FileSet
{
public:
    /// Adds path; its device and inode are taken now, if it exists.
    void Add(const wxString& path);
    /// True when path is the same file as one added.
    bool Contains(const wxString& path) const;

private:
    using FileId = std::pair<dev_t, ino_t>;

    std::set<wxString> m_paths;
    std::set<FileId> m_ids;
};
