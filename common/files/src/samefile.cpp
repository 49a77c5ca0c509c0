/*
 * Tells whether paths lead to one file, by normalized path or else by device and inode, so links
 * and differently spelled paths match too.
 */
#include "files/samefile.h"

#include "files/filenamebytes.h"
#include "files/paths.h"

#include <sys/stat.h>

std::optional<FileId> FileIdOf(const wxString& path)
{
    struct stat info;
    // stat follows links, so a symbolic link shares its target's id.
    if (stat(FileNameBytes(path), &info) != 0)
        return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}

bool IsSameFile(const wxString& a, const wxString& b)
{
    FileSet files;
    files.Add(a);
    return files.Contains(b);
}

void FileSet::Add(const wxString& path)
{
    Add(FileKey{NormalizedPath(path), FileIdOf(path)});
}

void FileSet::Add(const FileKey& key)
{
    // A file that does not exist has no id and is matched by path alone.
    m_paths.insert(key.normalizedPath);
    if (key.id)
        m_ids.insert(*key.id);
}

bool FileSet::Contains(const wxString& path) const
{
    // The path alone often answers: the file is examined only when it does not.
    if (m_paths.count(NormalizedPath(path)))
        return true;
    const auto id = FileIdOf(path);
    return id && m_ids.count(*id);
}

bool FileSet::Contains(const FileKey& key) const
{
    return m_paths.count(key.normalizedPath) || (key.id && m_ids.count(*key.id));
}
