#include "files/samefile.h"

#include "files/filenamebytes.h"
#include "files/paths.h"

#include <optional>
#include <sys/stat.h>

namespace {

std::optional<std::pair<dev_t, ino_t>> FileIdOf(const wxString& path)
{
    struct stat info;
    if (stat(FileNameBytes(path), &info) != 0)
        return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}

}  // namespace

bool IsSameFile(const wxString& a, const wxString& b)
{
    FileSet files;
    files.Add(a);
    return files.Contains(b);
}

void FileSet::Add(const wxString& path)
{
    m_paths.insert(NormalizedPath(path));
    if (const auto id = FileIdOf(path))
        m_ids.insert(*id);
}

bool FileSet::Contains(const wxString& path) const
{
    if (m_paths.count(NormalizedPath(path)))
        return true;
    const auto id = FileIdOf(path);
    return id && m_ids.count(*id);
}
