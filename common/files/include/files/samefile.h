// Whether two paths lead to one file. A file has many names: spellings with
// "." and "..", hard links, symbolic links and folders reached through links;
// whoever must not write over a file has to know it under each of them.
#pragma once

#include <wx/string.h>

#include <optional>
#include <set>
#include <sys/types.h>
#include <utility>

/// True when a and b name the same file: the same absolute path once "." and
/// ".." are resolved ("~" and "$NAME" kept as names), or, for files that
/// exist, the same device and inode (links followed).
bool IsSameFile(const wxString& a, const wxString& b);

/// A file's device and inode.
using FileId = std::pair<dev_t, ino_t>;

/// The identity of what path leads to (links followed); none when nothing is there.
std::optional<FileId> FileIdOf(const wxString& path);

/// A path as FileSet compares it, for a caller that has both parts at hand.
struct FileKey
{
    wxString normalizedPath;   ///< as NormalizedPath gives it
    std::optional<FileId> id;  ///< as FileIdOf gives it
};

/// Files told apart as IsSameFile tells them, for looking a path up among
/// many without examining each of them again.
class FileSet
{
public:
    /// Adds path; its device and inode are taken now, if it exists.
    void Add(const wxString& path);
    void Add(const FileKey& key);
    /// True when path is the same file as one added.
    bool Contains(const wxString& path) const;
    bool Contains(const FileKey& key) const;

private:
    std::set<wxString> m_paths;
    std::set<FileId> m_ids;
};
